/*
 * Reads an actor's physics from its template and puts it into or takes it out of a physics world.
 * FromTemplate only fills in the specs; handles are made by Attach, which needs the world to turn
 * layer names into indices. An actor with its own body keeps it between Detach and the next Attach
 * in the same world and only has it switched off and on. A shared actor instead adds fresh
 * colliders to the world's common body at each Attach and destroys them at Detach.
 */
#include "game/actors/body/actor_body.h"

#include "platform/engine/physics/physics_world.h"

namespace game {

namespace {

// The field must exist, since at() throws for a missing key; ReadOptionalVector checks that first.
// The size is tested before the elements are read, so an array such as [0.84] ends in Fail.
engine::PhysicsVec2 ReadVector(const JsonReader& data, std::string_view field) {
    const nlohmann::json& value = data.Json().at(std::string(field));
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        data.Fail(field, "must be an array of two numbers");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

engine::PhysicsVec2 ReadOptionalVector(const JsonReader& data, std::string_view field,
                                       engine::PhysicsVec2 fallback) {
    return data.Has(field) ? ReadVector(data, field) : fallback;
}

/// The shape moved by `by`, for a collider put on a shared body at the origin.
engine::ColliderShape Shifted(engine::ColliderShape shape, engine::Vec2 by) {
    // Each outline type in the variant has its own offset, hence the visit. An offset of (0.5, 0)
    // for position (3, 4) becomes (3.5, 4). The shape is a copy, so the spec stays relative to the
    // actor and can be shifted afresh at the next Attach.
    std::visit(
        [by](auto& outline) {
            outline.offset.x += by.x;
            outline.offset.y += by.y;
        },
        shape);
    return shape;
}

}  // namespace

ActorBody::ColliderSpec ActorBody::ReadCollider(const JsonReader& collider) {
    const std::string shape = collider.Has("shape") ? collider.String("shape") : "Box";
    const engine::PhysicsVec2 offset = ReadOptionalVector(collider, "offset", {0.0f, 0.0f});
    ColliderSpec spec;
    // Kept as a name because the index belongs to a particular world and is looked up when the
    // collider is made.
    spec.layer = collider.String("layer");
    if (shape == "Box") {
        spec.shape =
            engine::BoxShape{.size = ReadOptionalVector(collider, "size", {1.0f, 1.0f}), .offset = offset};
    } else if (shape == "Circle") {
        spec.shape = engine::CircleShape{.radius = collider.Has("radius") ? collider.Float("radius") : 0.5f,
                                         .offset = offset};
    } else if (shape == "BevelledBox") {
        spec.shape = engine::BevelledBoxShape{.size = ReadOptionalVector(collider, "size", {1.0f, 1.0f}),
                                              .bevel = collider.Has("bevel") ? collider.Float("bevel") : 0.1f,
                                              .offset = offset};
    } else {
        collider.Fail("shape", "must be \"Box\", \"Circle\" or \"BevelledBox\"");
    }
    return spec;
}

ActorBody ActorBody::FromTemplate(const JsonReader& data, engine::BodyType defaultType, bool withTrigger) {
    ActorBody body;
    body._type = defaultType;
    if (data.Has("body")) {
        const JsonReader bodyData = data.Object("body");
        if (bodyData.Has("type")) {
            const std::string type = bodyData.String("type");
            if (type == "Static") {
                body._type = engine::BodyType::Static;
            } else if (type == "Kinematic") {
                body._type = engine::BodyType::Kinematic;
            } else if (type == "Dynamic") {
                body._type = engine::BodyType::Dynamic;
            } else if (type == "Placed") {
                body._type = engine::BodyType::Placed;
            } else {
                bodyData.Fail("type", "must be \"Static\", \"Kinematic\", \"Dynamic\" or \"Placed\"");
            }
        }
        if (bodyData.Has("shared")) {
            body._shared = bodyData.Bool("shared");
            // Tested after the type is settled, so a Placed type that came from the caller's
            // default is refused too.
            if (body._shared && body._type == engine::BodyType::Placed) {
                bodyData.Fail("shared", "cannot be true for a \"Placed\" body, which moves");
            }
        }
    }
    if (data.Has("collider")) {
        body._colliderSpec = ReadCollider(data.Object("collider"));
    }
    if (withTrigger && data.Has("trigger")) {
        body._triggerSpec = ReadCollider(data.Object("trigger"));
    }
    return body;
}

void ActorBody::Attach(engine::PhysicsWorld& world, engine::Vec2 position,
                       engine::IContactOwner* colliderOwner, engine::IContactOwner* triggerOwner) {
    // With neither outline no body is made, and the handles stay invalid.
    if (!_colliderSpec && !_triggerSpec) {
        return;
    }
    if (_shared) {
        AttachShared(world, position, colliderOwner, triggerOwner);
        return;
    }
    // True for the first Attach and for a change of world. Only here are colliders made and owners
    // recorded; a later Attach in the same world ignores the owners passed to it, so they must
    // stay the same and outlive the colliders.
    if (_world != &world) {
        // Handles into another level's world are forgotten, never used: that world may be gone.
        _world = &world;
        _body = world.CreateBody({.type = _type, .position = {position.x, position.y}});
        _collider = {};
        _trigger = {};
        if (_colliderSpec) {
            _collider = _body.AddCollider({.shape = _colliderSpec->shape,
                                           .layer = world.Layers().IndexOf(_colliderSpec->layer),
                                           .owner = colliderOwner});
        }
        if (_triggerSpec) {
            _trigger = _body.AddCollider({.shape = _triggerSpec->shape,
                                          .layer = world.Layers().IndexOf(_triggerSpec->layer),
                                          .sensor = true,
                                          .owner = triggerOwner});
        }
        return;
    }
    // Any leftover speed is cleared and the body is moved before it is switched on, so a body
    // coming back from its pool does not become active at its old cell.
    _body.SetLinearVelocity({0.0f, 0.0f});
    _body.SetPosition({position.x, position.y});
    _body.SetEnabled(true);
}

void ActorBody::AttachShared(engine::PhysicsWorld& world, engine::Vec2 position,
                             engine::IContactOwner* colliderOwner, engine::IContactOwner* triggerOwner) {
    // A second Attach in the same world must first remove the colliders of the previous one;
    // overwriting their handles would leave them on the shared body with nothing to destroy them
    // by.
    if (_world == &world) {
        Detach();
    }
    // Handles into another level's world are forgotten, never used: that world may be gone.
    _world = &world;
    // This handle refers to a body that other actors use as well, so it must not be moved or
    // disabled on behalf of one of them.
    _body = world.SharedBody(_type);
    _collider = {};
    _trigger = {};
    if (_colliderSpec) {
        _collider = _body.AddCollider({.shape = Shifted(_colliderSpec->shape, position),
                                       .layer = world.Layers().IndexOf(_colliderSpec->layer),
                                       .owner = colliderOwner});
    }
    if (_triggerSpec) {
        _trigger = _body.AddCollider({.shape = Shifted(_triggerSpec->shape, position),
                                      .layer = world.Layers().IndexOf(_triggerSpec->layer),
                                      .sensor = true,
                                      .owner = triggerOwner});
    }
}

void ActorBody::Detach() {
    if (_shared) {
        // Off the shared body: its colliders go, and their contacts end at once.
        for (engine::PhysicsCollider* collider : {&_collider, &_trigger}) {
            // Either handle may be empty, as both outlines are optional. Resetting the handles
            // afterwards makes a repeated Detach do nothing.
            if (collider->IsValid()) {
                collider->Destroy();
            }
            *collider = {};
        }
        return;
    }
    // Covers a Detach before the first Attach and a second one in a row; both leave the body
    // alone.
    if (_body.IsValid() && _body.IsEnabled()) {
        _body.SetLinearVelocity({0.0f, 0.0f});
        _body.SetEnabled(false);
    }
}

}  // namespace game
