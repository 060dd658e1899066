/*
 * Turns each collider of the physics world into one draw item per frame while switched on. Circles
 * use the queue's own circle item; other shapes become a custom item whose function projects the
 * corners through the camera and builds the outline from quads. Everything that function needs is
 * captured by value, except the camera, which it reaches through a pointer.
 */
#include "platform/engine/view/physics_debug_draw.h"

#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

// In front of every world object, whatever its depth.
constexpr float kFrontDepth = std::numeric_limits<float>::lowest();

// Draws a closed outline `thickness` pixels wide, as one quad per edge.
void DrawOutline(SDL_Renderer* renderer, const std::vector<SDL_FPoint>& points, SDL_Color color,
                 float thickness) {
    // Each edge adds four corners and two triangles, hence the four vertices and six indices
    // reserved per point.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(points.size() * 4);
    indices.reserve(points.size() * 6);
    const float half = thickness * 0.5f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SDL_FPoint a = points[i];
        // The remainder wraps the last point back to the first: with four points, edge 3 runs from
        // point 3 to point 0.
        const SDL_FPoint b = points[(i + 1) % points.size()];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::hypot(dx, dy);
        // Two equal neighbouring points have no direction, and the divisions by length below would
        // fail on them.
        if (length <= 0.0f) {
            continue;
        }
        // Out along the edge's normal, and a little past each end so that the corners close.
        const float nx = -dy / length * half;
        const float ny = dx / length * half;
        const float ex = dx / length * half;
        const float ey = dy / length * half;
        const int first = static_cast<int>(vertices.size());
        // For an edge from (0, 0) to (10, 0) with thickness 3, the corners are (-1.5, 1.5), (11.5,
        // 1.5), (11.5, -1.5) and (-1.5, -1.5).
        vertices.push_back({{a.x - ex + nx, a.y - ey + ny}, color, {0.0f, 0.0f}});
        vertices.push_back({{b.x + ex + nx, b.y + ey + ny}, color, {0.0f, 0.0f}});
        vertices.push_back({{b.x + ex - nx, b.y + ey - ny}, color, {0.0f, 0.0f}});
        vertices.push_back({{a.x - ex - nx, a.y - ey - ny}, color, {0.0f, 0.0f}});
        // Both triangles share the diagonal from the first corner to the third.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (!indices.empty()) {
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }
}

}  // namespace

PhysicsDebugDraw::PhysicsDebugDraw(Node& node, const ViewContext& view, const PhysicsWorld& world,
                                   const InputState& input, bool enabled, SDL_Scancode toggleKey)
    : Behaviour(node), _view(view), _world(world), _input(input), _enabled(enabled), _toggleKey(toggleKey) {}

void PhysicsDebugDraw::Update(float /*dt*/) {
    // Read even while drawing is off, since the key could not switch it on again otherwise.
    if (_input.IsKeyPressed(_toggleKey)) {
        _enabled = !_enabled;
    }
}

void PhysicsDebugDraw::Draw(DrawQueue& queue) {
    if (!_enabled) {
        return;
    }
    const WorldCamera* camera = &_view.Camera();
    const float lineWidth = _lineWidth;
    _world.ForEachCollider([&](const DebugCollider& collider) {
        Color color = collider.sensor ? SensorColor : SolidColor;
        if (!collider.enabled) {
            // Only alpha is lowered, so a disabled sensor keeps its sensor colour: 1.0 becomes
            // 0.35.
            color.a *= DisabledAlpha;
        }
        DrawItem item;
        if (collider.kind == ColliderShapeKind::Circle) {
            item = DrawItem::Circle({collider.center.x, collider.center.y}, collider.radius, color, false);
            item.lineWidth = lineWidth;
        } else {
            // The item gets its own copy of the corners, in world units, so its function does not
            // depend on the collider reference handed to this callback.
            std::vector<Vec2> outline;
            outline.reserve(collider.Outline().size());
            for (const PhysicsVec2& vertex : collider.Outline()) {
                outline.push_back({vertex.x, vertex.y});
            }
            const SDL_Color sdlColor{ColorByte(color.r), ColorByte(color.g), ColorByte(color.b),
                                     ColorByte(color.a)};
            item = DrawItem::Custom(
                [camera, outline = std::move(outline), sdlColor, lineWidth](SDL_Renderer* renderer) {
                    std::vector<SDL_FPoint> points;
                    points.reserve(outline.size());
                    for (const Vec2& vertex : outline) {
                        // Projecting before the outline is built keeps the line width in screen
                        // pixels, whatever the camera's zoom.
                        const Vec2 screen = camera->WorldToScreen(vertex);
                        points.push_back({screen.x, screen.y});
                    }
                    DrawOutline(renderer, points, sdlColor, lineWidth);
                });
            item.center = {collider.center.x, collider.center.y};
            item.tint = color;
            item.lineWidth = lineWidth;
        }
        item.depth = kFrontDepth;
        queue.Submit(DrawLayer::World, std::move(item));
    });
}

}  // namespace engine
