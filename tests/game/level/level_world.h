// A real level world for the parsing and map tests: the level manager with its pools, entity
// manager and map manager over a scene of its own, with the inert character and monster managers
// (which remember the hero's start and hand out configurations carrying the asked skin).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/actors/blocks/block.h"
#include "game/actors/blocks/booster_block.h"
#include "game/actors/blocks/level_exit.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/bosses/boss.h"
#include "game/actors/monsters/monster.h"
#include "game/level/background_tilemap.h"
#include "game/level/character_manager.h"
#include "game/level/config_manager.h"
#include "game/level/entity_creator.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/monster_config.h"
#include "game/level/monster_manager.h"
#include "game/level/null_managers.h"
#include "game/level/pool_manager.h"
#include "game/play/default_map_manager.h"
#include "platform/engine/scene/scene.h"
#include "tests/game/level/plain_monster_manager.h"

namespace game::leveltest {

class LevelWorld {
  public:
    /// The hero's bomb skin, something other than the default so that copying it shows.
    static constexpr BombSkin kBombSkin = static_cast<BombSkin>(3);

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
        _hero->SetBombSkin(kBombSkin);
        _level.SetCharacterManager(_hero);
        _map = std::make_shared<DefaultMapManager>(_level);
        _level.SetMapManager(_map);
        _level.SetMonsterManager(_monsters);
    }

    DefaultLevelManager& Level() { return _level; }
    DefaultMapManager& Map() { return *_map; }
    NullCharacterManager& Hero() { return *_hero; }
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
    std::shared_ptr<NullCharacterManager> _hero = std::make_shared<NullCharacterManager>();
    DefaultLevelManager _level;
    std::shared_ptr<PlainMonsterManager> _monsters = std::make_shared<PlainMonsterManager>(_level);
    std::shared_ptr<DefaultMapManager> _map;
};

}  // namespace game::leveltest
