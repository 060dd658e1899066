// A booster dropped by a destroyed block, lying on one tile until the hero picks it up or a flame
// burns it.
//
// For now it carries only its booster type; pick-up and display are filled in by the actor code
// that builds on it.
#pragma once

#include "game/actors/booster_type.h"
#include "game/level/entity.h"

namespace game {

class BoosterBlock : public EntityBase<BoosterBlock> {
  public:
    using EntityBase::EntityBase;

    /// Which booster it gives.
    BoosterType Type() const { return _type; }
    void SetType(BoosterType type) { _type = type; }

  private:
    BoosterType _type = BoosterType::Fire;
};

}  // namespace game
