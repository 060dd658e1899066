// A bomb on one tile: planted by a character manager, it burns for a fuse and then spreads flames
// of its fire length along its row and column.
//
// For now it carries only the state the level world sets when the map manager plants it; the fuse,
// the explosion and the touch rules are filled in by the actor code that builds on it.
#pragma once

#include <cstdint>
#include <set>

#include "game/actors/character_manager.h"
#include "game/level/entity.h"

namespace game {

class Bomb : public EntityBase<Bomb> {
  public:
    using EntityBase::EntityBase;

    /// Who planted it; null until the map manager sets it.
    ICharacterManager* CharacterManager() const { return _characterManager; }
    void SetCharacterManager(ICharacterManager* owner) { _characterManager = owner; }
    /// How many tiles its flames reach in each direction.
    int32_t FireLength() const { return _fireLength; }
    void SetFireLength(int32_t length) { _fireLength = length; }
    /// Whether its explosion makes flames (a bomb swallowed by a monster makes none).
    bool CanSpawnFire() const { return _spawnFire; }
    void SetCanSpawnFire(bool spawnFire) { _spawnFire = spawnFire; }
    /// Its look, which its flames share.
    game::BombSkin Skin() const { return _skin; }
    void SetSkin(game::BombSkin skin) { _skin = skin; }

    /// True the first time it is called with `entity` since the bomb was made or last reused, false
    /// afterwards: one bomb hurts each victim at most once, however many of its flames it touches.
    bool Damage(const Entity& entity);

  private:
    ICharacterManager* _characterManager = nullptr;
    int32_t _fireLength = 0;
    bool _spawnFire = true;
    game::BombSkin _skin = static_cast<game::BombSkin>(0);
    std::set<const Entity*> _damagedEntities;
};

}  // namespace game
