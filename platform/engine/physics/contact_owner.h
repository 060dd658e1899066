// The interface through which the world tells a collider's owner about its contacts.
#pragma once

#include "platform/engine/physics/physics_collider.h"

namespace engine {

/// One relayed contact, seen from the collider whose owner is being told.
struct Contact {
    /// The owner's own collider.
    PhysicsCollider self;
    /// The collider it touched. In the end call caused by destroying that collider, this handle is
    /// already invalid; `otherOwner` still says who it belonged to.
    PhysicsCollider other;
    /// The owner of `other` when the contact was relayed; may be null.
    IContactOwner* otherOwner = nullptr;
};

/// Owns colliders and hears their contacts. Calls never come from inside Box2D: they are made after
/// PhysicsWorld::Step returns (or after the world call that ended the contact, such as disabling or
/// destroying a body), so an owner may change the world freely from them.
class IContactOwner {
  public:
    virtual ~IContactOwner() = default;

    /// An overlap in which at least one of the two colliders is a sensor has begun.
    virtual void OnTriggerBegin(const Contact& contact) = 0;
    /// That overlap has ended.
    virtual void OnTriggerEnd(const Contact& contact) = 0;
    /// Two solid colliders started touching (one is pushing against the other). Most owners only
    /// care about triggers, so this does nothing unless overridden.
    virtual void OnCollisionBegin(const Contact& contact) { (void)contact; }
    /// Two solid colliders stopped touching.
    virtual void OnCollisionEnd(const Contact& contact) { (void)contact; }
};

}  // namespace engine
