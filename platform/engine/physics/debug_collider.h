// What the collider debug view needs to draw one collider.
#pragma once

#include <array>
#include <span>

#include "platform/engine/physics/physics_collider.h"
#include "platform/engine/physics/physics_types.h"
#include "platform/engine/physics/physics_vec2.h"

namespace engine {

/// A snapshot of one collider in world coordinates (tiles), handed out by PhysicsWorld::ForEachCollider.
struct DebugCollider {
    PhysicsCollider collider;
    ColliderShapeKind kind = ColliderShapeKind::Box;
    /// Outline of a box or bevelled box, counter-clockwise; unused for circles.
    std::array<PhysicsVec2, 8> vertices{};
    int vertexCount = 0;
    /// Centre of a circle, or of the polygon's outline.
    PhysicsVec2 center{};
    /// Radius of a circle; 0 for polygons.
    float radius = 0.0f;
    bool sensor = false;
    /// False while the collider's body is disabled.
    bool enabled = true;
    int layer = 0;
    BodyType bodyType = BodyType::Static;

    /// The polygon outline (empty for circles).
    std::span<const PhysicsVec2> Outline() const {
        return {vertices.data(), static_cast<std::size_t>(vertexCount)};
    }
};

}  // namespace engine
