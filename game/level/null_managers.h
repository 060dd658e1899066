// Inert stand-ins for the level's actor managers and the hero's controller, used by the level
// assembly until the actors' real ones are plugged in. They keep what they are told and act on
// nothing: there is never a hero, no booster has an effect and every monster is a plain one.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "framework/core/observer_manager.h"
#include "game/level/booster_manager.h"
#include "game/level/character_manager.h"
#include "game/level/controller.h"
#include "game/level/monster_manager.h"

namespace game {

/// Keeps booster counts (uncapped) and announces their changes; applying a booster only announces it.
class NullBoosterManager : public IBoosterManager {
  public:
    int32_t AddObserver(const BoosterObserver& observer) override { return _observers.AddObserver(observer); }
    bool RemoveObserver(int32_t id) override { return _observers.RemoveObserver(id); }
    void DispatchEvent(const std::function<void(const BoosterObserver&)>& dispatcher) override {
        _observers.DispatchEvent(dispatcher);
    }

    std::optional<BoosterType> SkullBooster() const override { return std::nullopt; }
    int32_t GetStackableBooster(BoosterType type) const override;
    void SetStackableBooster(BoosterType type, int32_t value) override;
    void ApplyBooster(BoosterType type) override;
    std::optional<BoosterType> GenerateBooster() override { return std::nullopt; }

  private:
    std::map<BoosterType, int32_t> _stacks;
    brenvik::ObserverManager<BoosterObserver> _observers;
};

/// Remembers the hero's state but never has a hero: Push and Pop do nothing, hero operations
/// return false.
class NullCharacterManager : public ICharacterManager {
  public:
    IBoosterManager& BoosterManager() const override { return _boosterManager; }
    CharacterSkin Skin() const override { return _skin; }
    void SetSkin(CharacterSkin skin) override { _skin = skin; }
    game::BombSkin BombSkin() const override { return _bombSkin; }
    void SetBombSkin(game::BombSkin skin) override { _bombSkin = skin; }
    bool IsShieldActive() const override { return _shieldActive; }
    void SetIsShieldActive(bool active) override { _shieldActive = active; }
    bool IsInvincible() const override { return _invincible; }
    void SetIsInvincible(bool invincible) override { _invincible = invincible; }
    bool IsGhosting() const override { return _ghosting; }
    void SetIsGhosting(bool ghosting) override { _ghosting = ghosting; }
    bool IsStunning() const override { return false; }
    bool IsMoving() const override { return _moving; }
    void SetIsMoving(bool moving) override { _moving = moving; }
    engine::Vec2 Position() const override { return _position; }
    void SetPosition(engine::Vec2 position) override { _position = position; }
    engine::Vec2 Direction() const override { return _direction; }
    void SetDirection(engine::Vec2 direction) override { _direction = direction; }
    bool CanMoveThroughSoftBlock() const override { return _canMoveThroughSoftBlock; }
    void SetCanMoveThroughSoftBlock(bool canMove) override { _canMoveThroughSoftBlock = canMove; }
    bool CanMoveThroughBomb() const override { return _canMoveThroughBomb; }
    void SetCanMoveThroughBomb(bool canMove) override { _canMoveThroughBomb = canMove; }
    game::Character* Character() const override { return nullptr; }
    void Push() override {}
    void Pop() override {}
    /// The stacks of Fire, Bomb and Skate; std::invalid_argument "Invalid stats" otherwise.
    int32_t GetStats(CharacterStats stats) const override;
    bool Plant() override { return false; }
    bool EnableShield(float) override { return false; }
    bool EnableInvincible(float) override { return false; }
    bool Stun() override { return false; }
    bool Jump() override { return false; }

  private:
    mutable NullBoosterManager _boosterManager;
    CharacterSkin _skin{};
    game::BombSkin _bombSkin{};
    bool _shieldActive = false;
    bool _invincible = false;
    bool _ghosting = false;
    bool _moving = false;
    engine::Vec2 _position;
    engine::Vec2 _direction;
    bool _canMoveThroughSoftBlock = false;
    bool _canMoveThroughBomb = false;
};

/// Makes a configuration holding only the skin and 1 health, with no behaviour, and no monsters.
class NullMonsterManager : public IMonsterManager {
  public:
    int32_t AddObserver(const MonsterObserver& observer) override { return _observers.AddObserver(observer); }
    bool RemoveObserver(int32_t id) override { return _observers.RemoveObserver(id); }
    void DispatchEvent(const std::function<void(const MonsterObserver&)>& dispatcher) override {
        _observers.DispatchEvent(dispatcher);
    }
    /// std::out_of_range "skin" outside 0 to 17.
    std::shared_ptr<IMonsterConfig> CreateConfig(MonsterSkin skin) override;
    Entity* CreateMonster(MonsterSkin skin, engine::Vec2) override {
        CreateConfig(skin);  // the same range check
        return nullptr;
    }

  private:
    brenvik::ObserverManager<MonsterObserver> _observers;
};

/// Reads no input.
class NullController : public IController {
  public:
    bool IsEnabled() const override { return _enabled; }
    void SetIsEnabled(bool enabled) override { _enabled = enabled; }
    void Process(ICharacterManager&, float) override {}

  private:
    bool _enabled = true;
};

}  // namespace game
