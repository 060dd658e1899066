// The physics part of an actor entity, read from its template:
//
//     "body": {"type": "Dynamic"},
//     "collider": {"shape": "BevelledBox", "size": [0.84, 0.84], "bevel": 0.2, "layer": "Normal"},
//     "trigger": {"shape": "Box", "size": [0.9, 0.9], "layer": "Trigger"}
//
// "collider" is the solid outline that walls and bombs push against, "trigger" a sensor that only
// reports overlaps; either may be left out. Shapes are "Box" (size), "Circle" (radius) and
// "BevelledBox" (size, bevel), each with an optional "offset".
//
// With "shared": true in "body", an actor that stays where it is put (a flame) gets no body of its
// own: Attach adds its colliders to the world's shared body of its type (PhysicsWorld::SharedBody),
// offset to its cell, and Detach destroys them. A "Placed" body cannot be shared.
//
// The body is made in the level's physics world the first time the entity joins a level and is
// kept while the entity waits in its pool: Attach moves it to the entity's cell and switches it
// on, Detach switches it off (which ends its contacts at once). A body made in another level's world
// is dropped without being touched, since that world may already be gone.
#pragma once

#include <optional>
#include <string>

#include "game/level/json_reader.h"
#include "platform/engine/physics/physics_body.h"
#include "platform/engine/physics/physics_collider.h"
#include "platform/engine/physics/physics_types.h"
#include "platform/engine/render/geometry.h"

namespace engine {
class IContactOwner;
class PhysicsWorld;
}  // namespace engine

namespace game {

class ActorBody {
  public:
    struct ColliderSpec {
        engine::ColliderShape shape;
        std::string layer;
    };

    /// No body at all (an entity made without a template's physics).
    ActorBody() = default;
    /// Reads "body", "collider" and "trigger" of `data`; errors name the file and the field.
    /// `defaultType` is used when "body" has no "type". Without `withTrigger` the "trigger" member
    /// is not used.
    static ActorBody FromTemplate(const JsonReader& data, engine::BodyType defaultType,
                                  bool withTrigger = true);
    /// Reads one collider object ("shape", "size", "radius", "bevel", "offset", "layer").
    static ColliderSpec ReadCollider(const JsonReader& collider);

    bool HasCollider() const { return _colliderSpec.has_value(); }
    bool HasTrigger() const { return _triggerSpec.has_value(); }

    /// Puts the body at `position` in `world` and switches it on, making it (with its colliders,
    /// whose contacts go to the given owners) the first time. Nothing when there is nothing to make.
    /// std::invalid_argument "Unknown physics layer: <name>" for a layer the world lacks.
    void Attach(engine::PhysicsWorld& world, engine::Vec2 position, engine::IContactOwner* colliderOwner,
                engine::IContactOwner* triggerOwner);
    /// Switches the body off; its contacts end at once.
    void Detach();

    /// The body (invalid before the first Attach).
    const engine::PhysicsBody& Body() const { return _body; }
    /// The solid collider, or an invalid handle.
    const engine::PhysicsCollider& Collider() const { return _collider; }
    /// The sensor, or an invalid handle.
    const engine::PhysicsCollider& Trigger() const { return _trigger; }
    /// The world the body lives in, or null.
    engine::PhysicsWorld* World() const { return _world; }

  private:
    void AttachShared(engine::PhysicsWorld& world, engine::Vec2 position,
                      engine::IContactOwner* colliderOwner, engine::IContactOwner* triggerOwner);

    engine::BodyType _type = engine::BodyType::Static;
    bool _shared = false;
    std::optional<ColliderSpec> _colliderSpec;
    std::optional<ColliderSpec> _triggerSpec;
    engine::PhysicsWorld* _world = nullptr;
    engine::PhysicsBody _body;
    engine::PhysicsCollider _collider;
    engine::PhysicsCollider _trigger;
};

}  // namespace game
