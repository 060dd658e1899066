// The exit door, made where the block hiding it was destroyed. It opens once every monster is
// dead; the hero walking into the open door completes the level.
//
// For now it carries only its open state; drawing the door and the hero's contact are filled in by
// the actor code that builds on it.
#pragma once

#include "game/level/entity.h"

namespace game {

class LevelExit : public EntityBase<LevelExit> {
  public:
    using EntityBase::EntityBase;

    /// True while the door is open.
    bool IsTriggered() const { return _triggered; }
    void SetIsTriggered(bool triggered) { _triggered = triggered; }

  private:
    bool _triggered = false;
};

}  // namespace game
