/*
 * Each handle call goes through the world's collider slots, where the handle's slot and generation
 * must still match a living collider, so a handle kept after its collider is gone never reaches a
 * later one in the same slot.
 */
#include "platform/engine/physics/physics_collider.h"

#include <stdexcept>

#include "platform/engine/physics/physics_body.h"
#include "platform/engine/physics/physics_world_impl.h"

namespace engine {

bool PhysicsCollider::IsValid() const {
    return _world != nullptr && _world->_impl->IsLiveCollider({_slot, _generation});
}

PhysicsBody PhysicsCollider::Body() const {
    // A default handle has no world to ask, so it is refused here with the same error LiveCollider
    // gives for a stale one.
    if (_world == nullptr) {
        throw std::invalid_argument("collider");
    }
    return _world->_impl->BodyHandle(_world->_impl->LiveCollider({_slot, _generation}).body);
}

int PhysicsCollider::Layer() const {
    if (_world == nullptr) {
        throw std::invalid_argument("collider");
    }
    return _world->_impl->LiveCollider({_slot, _generation}).layer;
}

void PhysicsCollider::SetLayer(int layer) const {
    if (_world == nullptr) {
        throw std::invalid_argument("collider");
    }
    // Called just for its throw: Impl::SetLayer takes a bare slot and would otherwise relabel
    // whichever collider holds that slot now.
    _world->_impl->LiveCollider({_slot, _generation});
    _world->_impl->SetLayer(_slot, layer);
}

bool PhysicsCollider::IsSensor() const {
    if (_world == nullptr) {
        throw std::invalid_argument("collider");
    }
    return _world->_impl->LiveCollider({_slot, _generation}).fixture->IsSensor();
}

ColliderShapeKind PhysicsCollider::ShapeKind() const {
    if (_world == nullptr) {
        throw std::invalid_argument("collider");
    }
    return _world->_impl->LiveCollider({_slot, _generation}).kind;
}

IContactOwner* PhysicsCollider::Owner() const {
    if (_world == nullptr) {
        throw std::invalid_argument("collider");
    }
    return _world->_impl->LiveCollider({_slot, _generation}).owner;
}

void PhysicsCollider::SetOwner(IContactOwner* owner) const {
    if (_world == nullptr) {
        throw std::invalid_argument("collider");
    }
    _world->_impl->LiveCollider({_slot, _generation}).owner = owner;
}

void PhysicsCollider::Destroy() const {
    // Makes a second Destroy harmless, even when the slot has since been reused.
    if (!IsValid()) {
        return;
    }
    _world->_impl->DestroyCollider(_slot);
}

}  // namespace engine
