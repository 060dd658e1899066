// How a monster behaves: a strategy object run once per simulation step on the monster's model.
// Strategies keep per-monster state (where they are heading, their spawn timer), so every monster
// configuration gets new ones and they are never shared.
#pragma once

#include "platform/engine/render/geometry.h"

namespace game {

/// The side of a monster (or a boss) that strategies steer.
class IMonster {
  public:
    virtual ~IMonster() = default;

    /// Tiles per second.
    virtual float Speed() const = 0;
    /// Grid units; tile centres are whole numbers.
    virtual engine::Vec2 Position() const = 0;
    virtual void SetPosition(engine::Vec2 position) = 0;
    virtual bool CanMoveThroughSoftBlock() const = 0;
    virtual bool CanMoveThroughBomb() const = 0;
    virtual bool CanConsumeBomb() const = 0;
};

class IBehaviorStrategy {
  public:
    virtual ~IBehaviorStrategy() = default;

    /// Runs one step of `delta` seconds (already time-scaled) for `monster`.
    virtual void Process(IMonster& monster, float delta) = 0;
};

}  // namespace game
