// A real level world for the parsing and map tests: the level manager with its pools, entity
// manager and map manager over a scene of its own, plus small stand-ins for the hero's character
// manager and the monster manager that record what the level asked of them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/actors/block.h"
#include "game/actors/bomb.h"
#include "game/actors/bomb_fire.h"
#include "game/actors/booster_block.h"
#include "game/actors/boss.h"
#include "game/actors/character_manager.h"
#include "game/actors/level_exit.h"
#include "game/actors/monster.h"
#include "game/actors/monster_manager.h"
#include "game/level/background_tilemap.h"
#include "game/level/config_manager.h"
#include "game/level/entity_creator.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/map_manager.h"
#include "game/level/monster_config.h"
#include "game/level/pool_manager.h"
#include "platform/engine/scene/scene.h"

namespace game::testing {

/// Holds no boosters; enough for the level world, which never reads them.
class StubBoosterManager : public IBoosterManager {
  public:
    int32_t AddObserver(const BoosterObserver&) override { return 0; }
    bool RemoveObserver(int32_t) override { return false; }
    void DispatchEvent(const std::function<void(const BoosterObserver&)>&) override {}
    std::optional<BoosterType> SkullBooster() const override { return std::nullopt; }
    int32_t GetStackableBooster(BoosterType) const override { return 0; }
    void SetStackableBooster(BoosterType, int32_t) override {}
    void ApplyBooster(BoosterType) override {}
    std::optional<BoosterType> GenerateBooster() override { return std::nullopt; }
};

/// Remembers the hero's position and bomb skin; everything else is inert.
class StubCharacterManager : public ICharacterManager {
  public:
    IBoosterManager& BoosterManager() const override { return _boosters; }
    CharacterSkin Skin() const override { return static_cast<CharacterSkin>(0); }
    void SetSkin(CharacterSkin) override {}
    game::BombSkin BombSkin() const override { return bombSkin; }
    void SetBombSkin(game::BombSkin skin) override { bombSkin = skin; }
    bool IsShieldActive() const override { return false; }
    void SetIsShieldActive(bool) override {}
    bool IsInvincible() const override { return false; }
    void SetIsInvincible(bool) override {}
    bool IsGhosting() const override { return false; }
    void SetIsGhosting(bool) override {}
    bool IsStunning() const override { return false; }
    bool IsMoving() const override { return false; }
    void SetIsMoving(bool) override {}
    engine::Vec2 Position() const override { return position.value_or(engine::Vec2{}); }
    void SetPosition(engine::Vec2 value) override { position = value; }
    engine::Vec2 Direction() const override { return {}; }
    void SetDirection(engine::Vec2) override {}
    bool CanMoveThroughSoftBlock() const override { return false; }
    void SetCanMoveThroughSoftBlock(bool) override {}
    bool CanMoveThroughBomb() const override { return false; }
    void SetCanMoveThroughBomb(bool) override {}
    game::Character* Character() const override { return nullptr; }
    void Push() override {}
    void Pop() override {}
    int32_t GetStats(CharacterStats) const override { return 0; }
    bool Plant() override { return false; }
    bool EnableShield(float) override { return false; }
    bool EnableInvincible(float) override { return false; }
    bool Stun() override { return false; }
    bool Jump() override { return false; }

    /// Set by the start tile's handler.
    std::optional<engine::Vec2> position;
    game::BombSkin bombSkin = static_cast<game::BombSkin>(3);

  private:
    mutable StubBoosterManager _boosters;
};

/// Hands out a plain configuration carrying the asked skin, and counts the requests.
class StubMonsterManager : public IMonsterManager {
  public:
    int32_t AddObserver(const MonsterObserver&) override { return 0; }
    bool RemoveObserver(int32_t) override { return false; }
    void DispatchEvent(const std::function<void(const MonsterObserver&)>&) override {}
    std::shared_ptr<IMonsterConfig> CreateConfig(MonsterSkin skin) override {
        auto config = std::make_shared<DefaultMonsterConfig>();
        config->SetSkin(skin);
        requested.push_back(skin);
        return config;
    }

    std::vector<MonsterSkin> requested;
};

class LevelWorld {
  public:
    LevelWorld() : _view(_scene.CreateNode("Level")) {
        std::vector<EntityTemplate> templates;
        for (const char* name : {"BackgroundTilemap", "Block", "Bomb", "BombFire", "BoosterBlock",
                                 "LevelExit", "Monster", "Boss"}) {
            templates.emplace_back(name, JsonReader("test templates", nlohmann::json::object()));
        }
        auto creator = std::make_shared<DefaultEntityCreator>(EntityTemplates(std::move(templates)), _view);
        creator->Register<BackgroundTilemap>();
        creator->Register<Block>();
        creator->Register<Bomb>();
        creator->Register<BombFire>();
        creator->Register<BoosterBlock>();
        creator->Register<LevelExit>();
        creator->Register<Monster>();
        creator->Register<Boss>();

        _level.SetConfigManager(std::make_shared<DefaultConfigManager>(DefaultConfigManager::Data{}));
        _level.SetPoolManager(std::make_shared<DefaultPoolManager>(creator));
        _level.SetEntityManager(std::make_shared<DefaultEntityManager>(
            _level, _view,
            engine::PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json")));
        _level.SetCharacterManager(_hero);
        _map = std::make_shared<DefaultMapManager>(_level);
        _level.SetMapManager(_map);
        _level.SetMonsterManager(_monsters);
    }

    DefaultLevelManager& Level() { return _level; }
    DefaultMapManager& Map() { return *_map; }
    StubCharacterManager& Hero() { return *_hero; }
    StubMonsterManager& Monsters() { return *_monsters; }
    IEntityManager& Entities() { return _level.EntityManager(); }

    /// The registered entities of class T, as a plain list.
    template <class T>
    std::vector<T*> Live() {
        std::vector<T*> live;
        for (T* entity : Entities().FindEntities<T>()) {
            live.push_back(entity);
        }
        return live;
    }

    /// The registered T standing at cell (x, y), or null.
    template <class T>
    T* At(int32_t x, int32_t y) {
        for (T* entity : Live<T>()) {
            const engine::Vec3 position = entity->GetNode().LocalPosition();
            if (position.x == static_cast<float>(x) && position.y == static_cast<float>(y)) {
                return entity;
            }
        }
        return nullptr;
    }

  private:
    engine::Scene _scene{"LevelTest"};
    engine::Node& _view;
    std::shared_ptr<StubCharacterManager> _hero = std::make_shared<StubCharacterManager>();
    std::shared_ptr<StubMonsterManager> _monsters = std::make_shared<StubMonsterManager>();
    DefaultLevelManager _level;
    std::shared_ptr<DefaultMapManager> _map;
};

}  // namespace game::testing
