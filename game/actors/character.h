// The hero on the grid: the entity the character manager pushes at the start position and moves.
//
// For now it carries only what the level world needs to make and place it; the actors' own
// behaviour (animation, colliders, timers) is filled in by the actor code that builds on it.
#pragma once

#include "game/level/entity.h"

namespace game {

class Character : public EntityBase<Character> {
  public:
    using EntityBase::EntityBase;
};

}  // namespace game
