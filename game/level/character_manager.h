// The only way the level reaches the hero. The character manager keeps the hero's last known
// state (position, direction, skin, protections, pass-through abilities) so that the hero made at
// a revival goes on from where the last one stopped, owns the level's booster manager, turns
// booster counts into the hero's statistics and plants bombs.
#pragma once

#include <cstdint>

#include "game/level/booster_manager.h"
#include "platform/engine/render/geometry.h"

namespace game {

class Character;
// The skins are declared with the skin services; the character manager only passes them on.
enum class CharacterSkin : int32_t;
enum class BombSkin : int32_t;

/// The statistics the hero's booster stacks give.
enum class CharacterStats : int32_t {
    BombFireLength = 0,
    MaxBombCount = 1,
    Speed = 2,
};

/// "The hero" below is the current hero: the last pushed one that is still alive. Reads of the
/// cached state first refresh the cache from the hero; writes store the value and apply it to the
/// hero if there is one. Without a hero, operations return false or do nothing and reads answer
/// the last cached values.
class ICharacterManager {
  public:
    virtual ~ICharacterManager() = default;

    /// The level's booster manager (owned by this manager).
    virtual IBoosterManager& BoosterManager() const = 0;
    virtual CharacterSkin Skin() const = 0;
    /// Also sets the hero's skin.
    virtual void SetSkin(CharacterSkin skin) = 0;
    /// The skin of every bomb this manager plants.
    virtual game::BombSkin BombSkin() const = 0;
    virtual void SetBombSkin(game::BombSkin skin) = 0;
    virtual bool IsShieldActive() const = 0;
    virtual void SetIsShieldActive(bool active) = 0;
    virtual bool IsInvincible() const = 0;
    virtual void SetIsInvincible(bool invincible) = 0;
    virtual bool IsGhosting() const = 0;
    virtual void SetIsGhosting(bool ghosting) = 0;
    /// The hero's own flag; false without a hero.
    virtual bool IsStunning() const = 0;
    virtual bool IsMoving() const = 0;
    virtual void SetIsMoving(bool moving) = 0;
    /// Grid units; tile centres are whole numbers.
    virtual engine::Vec2 Position() const = 0;
    /// Moves the hero's display object to (x, y, y * 0.01 - 0.001).
    virtual void SetPosition(engine::Vec2 position) = 0;
    /// The last movement input.
    virtual engine::Vec2 Direction() const = 0;
    virtual void SetDirection(engine::Vec2 direction) = 0;
    /// Read without refreshing the cache.
    virtual bool CanMoveThroughSoftBlock() const = 0;
    /// Also recomputes the hero's collision layer.
    virtual void SetCanMoveThroughSoftBlock(bool canMove) = 0;
    virtual bool CanMoveThroughBomb() const = 0;
    virtual void SetCanMoveThroughBomb(bool canMove) = 0;
    /// The hero, or null.
    virtual game::Character* Character() const = 0;
    /// Takes a new hero from the level pool and makes it current.
    virtual void Push() = 0;
    /// Removes the current hero.
    virtual void Pop() = 0;
    /// A statistic; std::invalid_argument "Invalid stats" for a value outside CharacterStats.
    virtual int32_t GetStats(CharacterStats stats) const = 0;
    /// Plants a bomb under the hero; true if one was placed.
    virtual bool Plant() = 0;
    /// Raises the shield for `duration` seconds; false without a hero.
    virtual bool EnableShield(float duration) = 0;
    /// Makes the hero invincible for `duration` seconds; false without a hero.
    virtual bool EnableInvincible(float duration) = 0;
    /// Stuns the hero for one second; false without a hero.
    virtual bool Stun() = 0;
    /// Plays the hero's jump animation; false without a hero.
    virtual bool Jump() = 0;
};

}  // namespace game
