// Moves the hero one simulation step along its input direction. The speed is the base speed plus
// the bonus for every speed level above 1. The hero is a dynamic physics body, so the move is given
// to the physics as a velocity and walls, blocks and bombs stop it by its collision layer; without
// a body the position is simply advanced.
//
// Corner assist. Turning into a corridor exactly on its centre line is hard with a stick or keys,
// and a hero a little off the line catches on the corridor's corner. So when the hero is no more
// than `cornerReach` off the centre line of the nearest row (moving sideways) or column (moving up
// or down), the tile it is about to enter on the side it leans to is solid and the one on its own
// line is free, it slides towards the line (never past it) with what is left of its speed going
// forward; once on the line it walks straight on. The same keeps it centred along a corridor.
// The tuning: a reach of 0.35 tile lets a player who is visibly "mostly in line" turn, while a hero
// nearly halfway between two corridors is left alone rather than pulled into the one it did not
// aim at. The authored collider (0.84 tile, corners bevelled by 0.2) already slides past a corner
// it only grazes; the assist covers the rest of the reach and centres the hero, so it does not
// scrape along the corridor wall. A hero running into a dead end is not slid anywhere.
//
// Each step, in the character stage: FollowBody (the physics step has just moved the body), then
// the controller, then Move.
#pragma once

#include "platform/engine/physics/physics_body.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/render/geometry.h"

namespace game {

class ICharacterManager;
class IConfigManager;

class HeroMovement {
  public:
    struct Tuning {
        /// Half the width (and height) of the hero's collider, in tiles, as authored; it tells
        /// which tile the hero's front is about to enter.
        float halfSize = 0.42f;
        /// Furthest off a centre line the hero is steered onto it.
        float cornerReach = 0.35f;
        /// Closer than this to a centre line counts as on it.
        float alignedTolerance = 0.002f;
        /// How far beyond its front face the hero looks for the tile it is about to enter.
        float probeDepth = 0.05f;
    };

    /// `configManager` and `physics` must outlive the movement.
    HeroMovement(const IConfigManager& configManager, const engine::PhysicsWorld& physics);
    HeroMovement(const IConfigManager& configManager, const engine::PhysicsWorld& physics, Tuning tuning);

    /// Tiles per second: BaseMovementSpeed + BonusMovementSpeed × (speed level − 1).
    float ComputeSpeed(const ICharacterManager& manager) const;
    /// Puts the hero where the physics left its body. Nothing for an invalid body.
    void FollowBody(ICharacterManager& manager, const engine::PhysicsBody& body) const;
    /// One step of `delta` seconds along the manager's Direction: IsMoving false and the body
    /// stopped when there is no input; otherwise IsMoving true and the body's velocity set (or,
    /// without a valid body, the position advanced by direction × speed × delta).
    void Move(ICharacterManager& manager, const engine::PhysicsBody& body, float delta) const;

  private:
    engine::Vec2 Steer(const engine::PhysicsBody& body, engine::Vec2 direction, float speed,
                       float delta) const;
    /// Whether something the hero collides with stands on the tile at (`along`, `lateral`) of the
    /// movement's axes.
    bool IsTileBlocked(const engine::PhysicsBody& body, bool horizontal, float along, float lateral) const;

    const IConfigManager& _configManager;
    const engine::PhysicsWorld& _physics;
    Tuning _tuning;
};

}  // namespace game
