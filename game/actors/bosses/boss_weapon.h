// What a boss strikes with. It has no behaviour of its own: it is the owner its weapon triggers
// speak for, so that the contact relay tells "the hero touched the boss's weapon" apart from "the
// hero touched the boss". It lives with its boss's trigger set and is never registered with the
// level's entity manager, so no level list ever counts it.
#pragma once

#include "game/level/entity.h"

namespace game {

class BossWeapon : public EntityBase<BossWeapon> {
  public:
    using EntityBase::EntityBase;
};

}  // namespace game
