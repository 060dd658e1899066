// The level's 2-D physics: one Box2D world with no gravity, stepped only by hand, in tile units.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/physics/contact_owner.h"
#include "platform/engine/physics/debug_collider.h"
#include "platform/engine/physics/physics_body.h"
#include "platform/engine/physics/physics_collider.h"
#include "platform/engine/physics/physics_layers.h"
#include "platform/engine/physics/physics_types.h"
#include "platform/engine/physics/physics_vec2.h"

namespace engine {

/// Owns the bodies and colliders of one level and relays their contacts to the colliders' owners.
///
/// Contact delivery: Box2D reports contacts while it is stepping, when the world must not change.
/// The world therefore queues every begin and end in the order Box2D reports them (for one contact,
/// the first collider's owner before the second's) and delivers them right after Step returns.
/// Ends caused by a call outside Step (disabling or destroying a body or collider) are delivered
/// right after that call. Owners may change the world from inside these calls, except Step it.
/// Calls for a collider destroyed before its turn are dropped; a begin that was dropped that way
/// is never followed by a lone end.
///
/// Sleeping is off: actors moved by setting positions must keep reporting contacts. The one
/// exception is a BodyType::Placed body, which sleeps for good (see BodyType).
/// Not thread-safe: main thread only.
class PhysicsWorld {
  public:
    /// Box2D solver iterations of every step.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(PhysicsLayers layers);
    /// Destroys everything without delivering anything.
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The collision layers it was made with.
    const PhysicsLayers& Layers() const;

    /// Advances the simulation by `seconds`, then delivers the contacts it reported.
    /// std::invalid_argument "seconds" if negative or not finite; std::runtime_error if called from
    /// a contact call.
    void Step(float seconds);

    /// Makes a body. std::invalid_argument "position" if not finite.
    PhysicsBody CreateBody(const BodyDef& def);
    /// Number of live bodies.
    int BodyCount() const;
    /// The world's one shared body of `type` (Static, Kinematic or Dynamic), at the origin and
    /// never turning, made on first use. It is for the many things of a level that stay where they
    /// are put (blocks, flames): each adds its colliders to it, offset to its place, and destroys
    /// them when it goes. Box2D walks every body several times a step and solves every awake one
    /// as an island of its own, so one body with many colliders costs far less than many bodies;
    /// contacts stay per collider, with their own owners. Colliders on one body never touch each
    /// other. Do not move, disable or destroy it. std::invalid_argument "type" for Placed.
    PhysicsBody SharedBody(BodyType type);

    /// Colliders on the given layers whose outline overlaps the box (edges within Box2D's skin of
    /// about 0.01 tiles count as touching, so ask about a tile with a box a little smaller than it).
    std::vector<PhysicsCollider> OverlapBox(PhysicsVec2 center, PhysicsVec2 size,
                                            const OverlapQuery& query = {}) const;
    /// Whether OverlapBox would find anything; stops at the first hit and allocates nothing.
    bool AnyOverlapBox(PhysicsVec2 center, PhysicsVec2 size, const OverlapQuery& query = {}) const;
    /// Colliders on the given layers that contain the point.
    std::vector<PhysicsCollider> OverlapPoint(PhysicsVec2 point, const OverlapQuery& query = {}) const;

    /// Calls `visit` once for every collider of every body, disabled ones included, for drawing.
    /// `visit` must not change the world.
    void ForEachCollider(const std::function<void(const DebugCollider&)>& visit) const;

  private:
    friend class PhysicsBody;
    friend class PhysicsCollider;
    class Impl;

    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
