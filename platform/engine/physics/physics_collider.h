// A handle to one collider (a Box2D fixture) that game code may keep and copy.
#pragma once

#include <cstdint>

#include "platform/engine/physics/physics_types.h"

namespace engine {

class IContactOwner;
class PhysicsBody;
class PhysicsWorld;

/// Names one collider of a PhysicsWorld; like a pointer, a const handle still changes what it names.
/// It stays cheap to copy and safe to keep: once the collider
/// (or its body) is destroyed the handle turns invalid and is never reused for another collider.
/// Every member but IsValid, Destroy and comparison throws std::invalid_argument "collider" on an
/// invalid handle. The world must outlive every use of the handle.
class PhysicsCollider {
  public:
    /// An invalid handle.
    PhysicsCollider() = default;

    /// Whether the collider still exists.
    bool IsValid() const;
    /// The body the collider belongs to.
    PhysicsBody Body() const;
    /// Its layer number.
    int Layer() const;
    /// Moves it to another layer at once: contacts the new layer forbids end, and ones it allows
    /// begin, at the next Step. std::out_of_range "layer" for an unknown number.
    void SetLayer(int layer) const;
    /// Whether it is a sensor (trigger).
    bool IsSensor() const;
    /// What kind of outline it has.
    ColliderShapeKind ShapeKind() const;
    /// Who hears its contacts (may be null).
    IContactOwner* Owner() const;
    /// Changes who hears its contacts from now on; calls already waiting go to the new owner.
    void SetOwner(IContactOwner* owner) const;
    /// Destroys the collider. Owners of colliders it was touching hear the end of those contacts
    /// at once; its own owner hears nothing more. Does nothing on an invalid handle.
    void Destroy() const;

    friend bool operator==(const PhysicsCollider&, const PhysicsCollider&) = default;

  private:
    friend class PhysicsWorld;
    PhysicsCollider(PhysicsWorld* world, std::uint32_t slot, std::uint32_t generation)
        : _world(world), _slot(slot), _generation(generation) {}

    PhysicsWorld* _world = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace engine
