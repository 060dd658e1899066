/*
 * Implements a body handle that holds no physics state itself, only a world pointer, a slot and a
 * generation. Each operation resolves these through the world's implementation, then reads or
 * changes the Box2D body or the slot's collider list. That is why even the setters are const: they
 * change the world, not the handle. A handle without a world throws std::invalid_argument("body"),
 * except in IsValid, which returns false, and Destroy, which does nothing.
 */
#include "platform/engine/physics/physics_body.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/physics/physics_world_impl.h"

namespace engine {

bool PhysicsBody::IsValid() const {
    return _world != nullptr && _world->_impl->IsLiveBody({_slot, _generation});
}

BodyType PhysicsBody::Type() const {
    if (_world == nullptr) {
        throw std::invalid_argument("body");
    }
    const BodySlot& slot = _world->_impl->LiveBody({_slot, _generation});
    // Placed is the engine's own kind, unknown to Box2D, so the slot's flag has to be tested
    // before Box2D's type, which would otherwise be reported instead.
    if (slot.placed) {
        return BodyType::Placed;
    }
    switch (slot.body->GetType()) {
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            return BodyType::Dynamic;
        default:
            return BodyType::Static;
    }
}

bool PhysicsBody::IsShared() const {
    if (_world == nullptr) {
        throw std::invalid_argument("body");
    }
    return _world->_impl->LiveBody({_slot, _generation}).shared;
}

PhysicsVec2 PhysicsBody::Position() const {
    if (_world == nullptr) {
        throw std::invalid_argument("body");
    }
    const b2Vec2& p = _world->_impl->LiveBody({_slot, _generation}).body->GetPosition();
    return {p.x, p.y};
}

void PhysicsBody::SetPosition(PhysicsVec2 position) const {
    if (_world == nullptr) {
        throw std::invalid_argument("body");
    }
    b2Body* body = _world->_impl->LiveBody({_slot, _generation}).body;
    // Stops NaN and infinity before they reach Box2D, where they would spread into later
    // calculations.
    if (!IsFinite(position)) {
        throw std::invalid_argument("position");
    }
    // Moves the body at once, without sweeping through the space between, and keeps its current
    // angle.
    body->SetTransform({position.x, position.y}, body->GetAngle());
}

PhysicsVec2 PhysicsBody::LinearVelocity() const {
    if (_world == nullptr) {
        throw std::invalid_argument("body");
    }
    const b2Vec2& v = _world->_impl->LiveBody({_slot, _generation}).body->GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsBody::SetLinearVelocity(PhysicsVec2 velocity) const {
    if (_world == nullptr) {
        throw std::invalid_argument("body");
    }
    const BodySlot& slot = _world->_impl->LiveBody({_slot, _generation});
    // Checked before the placed test, so a non-finite velocity throws for a placed body too,
    // although a finite one is silently ignored there.
    if (!IsFinite(velocity)) {
        throw std::invalid_argument("velocity");
    }
    if (slot.placed) {
        return;  // a velocity would wake it into the solver
    }
    slot.body->SetLinearVelocity({velocity.x, velocity.y});
}

bool PhysicsBody::IsEnabled() const {
    if (_world == nullptr) {
        throw std::invalid_argument("body");
    }
    return _world->_impl->LiveBody({_slot, _generation}).body->IsEnabled();
}

void PhysicsBody::SetEnabled(bool enabled) const {
    if (_world == nullptr) {
        throw std::invalid_argument("body");
    }
    // Called for its check of slot and generation together; SetEnabled below receives the slot
    // alone and could not tell which body the handle meant.
    _world->_impl->LiveBody({_slot, _generation});
    _world->_impl->SetEnabled(_slot, enabled);
}

PhysicsCollider PhysicsBody::AddCollider(const ColliderDef& def) const {
    if (_world == nullptr) {
        throw std::invalid_argument("body");
    }
    _world->_impl->LiveBody({_slot, _generation});
    return _world->_impl->AddCollider(_slot, def);
}

// Returns a new vector of handles, so the caller can add colliders while looping over it without
// disturbing the loop.
std::vector<PhysicsCollider> PhysicsBody::Colliders() const {
    if (_world == nullptr) {
        throw std::invalid_argument("body");
    }
    const BodySlot& body = _world->_impl->LiveBody({_slot, _generation});
    std::vector<PhysicsCollider> colliders;
    colliders.reserve(body.colliders.size());
    for (std::uint32_t slot : body.colliders) {
        colliders.push_back(_world->_impl->ColliderHandle(slot));
    }
    return colliders;
}

int PhysicsBody::ColliderCount() const {
    if (_world == nullptr) {
        throw std::invalid_argument("body");
    }
    return static_cast<int>(_world->_impl->LiveBody({_slot, _generation}).colliders.size());
}

PhysicsCollider PhysicsBody::ColliderAt(int index) const {
    if (_world == nullptr) {
        throw std::invalid_argument("body");
    }
    const BodySlot& body = _world->_impl->LiveBody({_slot, _generation});
    // With three colliders, 0 to 2 are accepted, while -1 and 3 throw.
    if (index < 0 || static_cast<std::size_t>(index) >= body.colliders.size()) {
        throw std::out_of_range("index");
    }
    return _world->_impl->ColliderHandle(body.colliders[static_cast<std::size_t>(index)]);
}

// Goes through the public calls, so the body is looked up again and the count read afresh on every
// pass. A body without colliders is left as it is; the layer is not remembered for colliders added
// later.
void PhysicsBody::SetLayer(int layer) const {
    for (int i = 0; i < ColliderCount(); ++i) {
        ColliderAt(i).SetLayer(layer);
    }
}

void PhysicsBody::Destroy() const {
    // Makes a repeated Destroy harmless, and keeps an outdated handle from passing on its bare
    // slot number, as DestroyBody is given no generation to compare.
    if (!IsValid()) {
        return;
    }
    _world->_impl->DestroyBody(_slot);
}

}  // namespace engine
