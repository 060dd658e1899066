// The hero's death picture, left where the hero fell.
//
// For now it carries only what the level world needs to make and place it; the actors' own
// behaviour (animation, colliders, timers) is filled in by the actor code that builds on it.
#pragma once

#include "game/level/entity.h"

namespace game {

class CharacterDie : public EntityBase<CharacterDie> {
  public:
    using EntityBase::EntityBase;
};

}  // namespace game
