// The settings of one monster or boss, made by the monster manager from its skin: health, speed,
// what it may pass or eat, and its own behaviour object (never shared between monsters).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "game/level/monster_skin.h"

namespace game {

class IBehaviorStrategy;

class IMonsterConfig {
  public:
    virtual ~IMonsterConfig() = default;

    virtual MonsterSkin Skin() const = 0;
    virtual int32_t Health() const = 0;
    /// A multiplier of the configured monster speed.
    virtual float Speed() const = 0;
    virtual bool CanMoveThroughSoftBlock() const = 0;
    virtual bool CanMoveThroughBomb() const = 0;
    virtual bool CanConsumeBomb() const = 0;
    virtual bool CanExplode() const = 0;
    /// The monster's behaviour, run once per step; may be null.
    virtual std::shared_ptr<IBehaviorStrategy> BehaviorStrategy() const = 0;
};

/// A plain record; every field starts false, 0 or empty (Skin: Skin0).
class DefaultMonsterConfig : public IMonsterConfig {
  public:
    MonsterSkin Skin() const override { return _skin; }
    int32_t Health() const override { return _health; }
    float Speed() const override { return _speed; }
    bool CanMoveThroughSoftBlock() const override { return _canMoveThroughSoftBlock; }
    bool CanMoveThroughBomb() const override { return _canMoveThroughBomb; }
    bool CanConsumeBomb() const override { return _canConsumeBomb; }
    bool CanExplode() const override { return _canExplode; }
    std::shared_ptr<IBehaviorStrategy> BehaviorStrategy() const override { return _behaviorStrategy; }

    void SetSkin(MonsterSkin value) { _skin = value; }
    void SetHealth(int32_t value) { _health = value; }
    void SetSpeed(float value) { _speed = value; }
    void SetCanMoveThroughSoftBlock(bool value) { _canMoveThroughSoftBlock = value; }
    void SetCanMoveThroughBomb(bool value) { _canMoveThroughBomb = value; }
    void SetCanConsumeBomb(bool value) { _canConsumeBomb = value; }
    void SetCanExplode(bool value) { _canExplode = value; }
    void SetBehaviorStrategy(std::shared_ptr<IBehaviorStrategy> value) {
        _behaviorStrategy = std::move(value);
    }

  private:
    MonsterSkin _skin = MonsterSkin::Skin0;
    int32_t _health = 0;
    float _speed = 0.0f;
    bool _canMoveThroughSoftBlock = false;
    bool _canMoveThroughBomb = false;
    bool _canConsumeBomb = false;
    bool _canExplode = false;
    std::shared_ptr<IBehaviorStrategy> _behaviorStrategy;
};

}  // namespace game
