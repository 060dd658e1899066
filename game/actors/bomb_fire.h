// One flame of an exploding bomb, on one tile. Flames are never recorded in the map's occupancy.
//
// For now it carries only what the map manager sets when it spreads flames; the flame's life and
// picture are filled in by the actor code that builds on it.
#pragma once

#include "game/actors/bomb.h"
#include "game/actors/character_manager.h"
#include "game/level/entity.h"

namespace game {

class BombFire : public EntityBase<BombFire> {
  public:
    using EntityBase::EntityBase;

    /// The bomb whose explosion made it; null until set.
    game::Bomb* Owner() const { return _owner; }
    void SetOwner(game::Bomb* owner) { _owner = owner; }
    /// Its look: the owner bomb's skin.
    game::BombSkin Skin() const { return _skin; }
    void SetSkin(game::BombSkin skin) { _skin = skin; }

  private:
    game::Bomb* _owner = nullptr;
    game::BombSkin _skin = static_cast<game::BombSkin>(0);
};

}  // namespace game
