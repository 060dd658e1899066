// The plain records game code fills in to make bodies and colliders and to ask the world questions.
#pragma once

#include <cstdint>
#include <variant>

#include "platform/engine/physics/physics_vec2.h"

namespace engine {

class IContactOwner;

/// A set of collision layers, one bit per layer number (bit n is layer n).
using LayerMask = std::uint32_t;
/// Every layer.
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
/// The mask holding only `layer`.
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

/// How a body moves. Box2D only reports contacts in which at least one body is dynamic.
///
/// Placed: moved only by SetPosition and never simulated, for the many grid walkers of a level
/// (monsters). Every collider on it must be a sensor. It costs a step nothing of its own, where a
/// dynamic body is solved as an island of its own every step; in exchange its contacts are kept up
/// to date only with Kinematic and Dynamic bodies: with a Static body or another Placed one it has
/// no contacts at all, so whatever such a walker must notice (bombs) has to be Kinematic rather
/// than Static.
enum class BodyType { Static, Kinematic, Dynamic, Placed };

/// What kind of outline a collider has.
enum class ColliderShapeKind { Box, Circle, BevelledBox };

/// An axis-aligned box of `size` tiles centred `offset` from the body's position.
struct BoxShape {
    PhysicsVec2 size{1.0f, 1.0f};
    PhysicsVec2 offset{};
};

/// A circle of `radius` tiles centred `offset` from the body's position.
struct CircleShape {
    float radius = 0.5f;
    PhysicsVec2 offset{};
};

/// A box whose four corners are cut off at 45 degrees, `bevel` tiles along each edge: the hero's
/// outline, so that a hero slightly off the centre line of a corridor slides into it instead of
/// catching on the wall's corner. (Box2D polygons hold at most eight vertices, hence a bevel rather
/// than a true arc.) `bevel` must be at least 0 and leave at least 0.01 tiles of straight edge on
/// every side; below 0.01 the box is left square.
struct BevelledBoxShape {
    PhysicsVec2 size{1.0f, 1.0f};
    float bevel = 0.1f;
    PhysicsVec2 offset{};
};

using ColliderShape = std::variant<BoxShape, CircleShape, BevelledBoxShape>;

/// How to make a body.
struct BodyDef {
    BodyType type = BodyType::Static;
    PhysicsVec2 position{};
    /// A disabled body takes no part in the simulation, contacts or queries until enabled.
    bool enabled = true;
    /// Grid actors never spin; set false only for something that should tumble.
    bool fixedRotation = true;
};

/// How to make a collider on a body.
struct ColliderDef {
    ColliderShape shape = BoxShape{};
    /// Layer number from PhysicsLayers.
    int layer = 0;
    /// A sensor (trigger) overlaps and reports contacts but never pushes anything.
    bool sensor = false;
    /// Who hears this collider's contacts; may be null, and may be changed later. It must outlive
    /// the collider, or be replaced with PhysicsCollider::SetOwner(nullptr) before it goes.
    IContactOwner* owner = nullptr;
    float density = 1.0f;
    /// No friction by default, so a hero pressed against a wall still slides along it.
    float friction = 0.0f;
    float restitution = 0.0f;
};

/// Which colliders an overlap query looks at.
struct OverlapQuery {
    LayerMask layers = kAllLayers;
    bool includeSensors = true;
};

}  // namespace engine
