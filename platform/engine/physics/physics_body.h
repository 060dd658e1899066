// A handle to one body (a Box2D body) that game code may keep and copy instead of a raw b2Body*.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/physics/physics_collider.h"
#include "platform/engine/physics/physics_types.h"
#include "platform/engine/physics/physics_vec2.h"

namespace engine {

class PhysicsWorld;

/// Names one body of a PhysicsWorld; like a pointer, a const handle still changes what it names.
/// Cheap to copy and safe to keep: once the body is destroyed the
/// handle turns invalid and is never reused for another body. Every member but IsValid, Destroy and
/// comparison throws std::invalid_argument "body" on an invalid handle. Positions are in tiles.
/// The world must outlive every use of the handle.
class PhysicsBody {
  public:
    /// An invalid handle.
    PhysicsBody() = default;

    /// Whether the body still exists.
    bool IsValid() const;
    /// Static, kinematic, dynamic or placed.
    BodyType Type() const;
    /// Whether it is one of the world's shared bodies (PhysicsWorld::SharedBody), whose colliders
    /// belong to many owners.
    bool IsShared() const;
    /// Position of the body's origin.
    PhysicsVec2 Position() const;
    /// Moves the body there at once (a teleport: nothing is pushed on the way). Contacts at the new
    /// place are found at the next Step. std::invalid_argument "position" if not finite.
    void SetPosition(PhysicsVec2 position) const;
    /// Velocity in tiles per second (always zero for a static or placed body).
    PhysicsVec2 LinearVelocity() const;
    /// Sets the velocity; ignored by static and placed bodies. std::invalid_argument "velocity" if
    /// not finite.
    void SetLinearVelocity(PhysicsVec2 velocity) const;
    /// Whether it takes part in the simulation.
    bool IsEnabled() const;
    /// Disabling ends every contact of the body at once (both owners hear the end right after this
    /// call returns); enabling finds its contacts again at the next Step.
    void SetEnabled(bool enabled) const;
    /// Adds a collider. std::invalid_argument naming the bad field ("size", "radius", "bevel",
    /// "offset") for a shape that is not a proper, finite one, and "sensor" for a solid collider on
    /// a placed body; std::out_of_range "layer".
    PhysicsCollider AddCollider(const ColliderDef& def) const;
    /// Its colliders, oldest first.
    std::vector<PhysicsCollider> Colliders() const;
    /// How many colliders it has, and the one at `index` (oldest first): the same list as
    /// Colliders, read without making a copy. std::out_of_range "index" past the end.
    int ColliderCount() const;
    PhysicsCollider ColliderAt(int index) const;
    /// Puts every collider of the body on `layer` (see PhysicsCollider::SetLayer).
    void SetLayer(int layer) const;
    /// Destroys the body and its colliders. Owners of colliders it was touching hear the end of
    /// those contacts at once; its own owners hear nothing more, and calls still waiting for them
    /// are dropped. Does nothing on an invalid handle.
    void Destroy() const;

    friend bool operator==(const PhysicsBody&, const PhysicsBody&) = default;

  private:
    friend class PhysicsWorld;
    friend class PhysicsCollider;
    PhysicsBody(PhysicsWorld* world, std::uint32_t slot, std::uint32_t generation)
        : _world(world), _slot(slot), _generation(generation) {}

    PhysicsWorld* _world = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace engine
