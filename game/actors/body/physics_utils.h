// How actors meet the physics: which collision layer an actor's abilities and its contact with a
// fresh bomb put it on, which layers block a layer, and which entity a collider belongs to.
#pragma once

#include "game/level/entity.h"
#include "game/level/entity_component.h"
#include "game/level/trigger_entity.h"
#include "platform/engine/physics/contact_owner.h"
#include "platform/engine/physics/physics_body.h"
#include "platform/engine/physics/physics_collider.h"
#include "platform/engine/physics/physics_layers.h"

namespace game {

struct PhysicsUtils {
    /// The layer number for an actor (hero, monster or boss):
    /// - through bombs: "Ignore Bomb", or "Ignore Bomb and Soft Block" with the soft-block pass;
    /// - else touching a new bomb: "Ignore New Bomb", or "Ignore New Bomb and Soft Block";
    /// - else "Normal", or "Ignore Soft Block" with the soft-block pass.
    /// std::invalid_argument "Unknown physics layer: <name>" when `layers` lacks the name.
    static int ComputeLayerMask(const engine::PhysicsLayers& layers, bool touchNewBomb,
                                bool moveThroughSoftBlock, bool moveThroughBomb);
    /// The layers whose solid colliders block a solid collider on `layer`.
    /// std::out_of_range "layer" for an unknown number.
    static engine::LayerMask GetCollisionMask(const engine::PhysicsLayers& layers, int layer);

    /// The entity of type T that owns `owner`: the owner itself, the entity a trigger relay speaks
    /// for, or else the entity of the node an owning component sits on. Null when there is none or
    /// it is another kind of entity.
    template <class T>
    static T* GetEntity(engine::IContactOwner* owner) {
        if (auto* entity = dynamic_cast<Entity*>(owner)) {
            return dynamic_cast<T*>(entity);
        }
        if (auto* trigger = dynamic_cast<TriggerEntity*>(owner);
            trigger != nullptr && trigger->Owner() != nullptr) {
            return dynamic_cast<T*>(trigger->Owner());
        }
        if (auto* component = dynamic_cast<EntityComponent*>(owner)) {
            return dynamic_cast<T*>(component->Entity());
        }
        return nullptr;
    }

    /// The entity of type T attached to the body of `collider`: the first of the body's colliders
    /// whose owner leads to one. Null for an invalid collider or a body without such an owner. On a
    /// shared body only the collider's own owner counts: its siblings belong to other entities.
    template <class T>
    static T* GetEntity(const engine::PhysicsCollider& collider) {
        if (!collider.IsValid()) {
            return nullptr;
        }
        if (T* found = GetEntity<T>(collider.Owner())) {
            return found;
        }
        const engine::PhysicsBody body = collider.Body();
        if (body.IsShared()) {
            return nullptr;
        }
        for (int i = 0; i < body.ColliderCount(); ++i) {
            if (T* found = GetEntity<T>(body.ColliderAt(i).Owner())) {
                return found;
            }
        }
        return nullptr;
    }

    /// The entity of type T that the other side of a relayed contact belongs to. The other
    /// collider may already be gone (its end was caused by destroying it); its owner is then used.
    template <class T>
    static T* GetEntity(const engine::Contact& contact) {
        if (contact.other.IsValid()) {
            return GetEntity<T>(contact.other);
        }
        return GetEntity<T>(contact.otherOwner);
    }
};

}  // namespace game
