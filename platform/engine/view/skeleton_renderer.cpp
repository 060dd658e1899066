/*
 * Advances a skeletal animation and submits one sprite item for each part of its pose whose sprite
 * is found. Node position, scale and tint are read once per draw and combined with each part's own
 * values, with units and the y direction adapted to the layer.
 */
#include "platform/engine/view/skeleton_renderer.h"

#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_item.h"

namespace engine {

SkeletonRenderer::SkeletonRenderer(Node& node, const ViewContext& view,
                                   std::shared_ptr<const SkeletonData> data)
    : Behaviour(node), _view(view), _animation(std::move(data)) {}

void SkeletonRenderer::Update(float dt) {
    _animation.Update(dt * _speed);
}

void SkeletonRenderer::Draw(DrawQueue& queue) {
    const Node& node = GetNode();
    const Vec3 origin = node.WorldPosition();
    const Vec2 scale = node.WorldScale();
    const Color tint = node.WorldTint() * _tint;
    // Mirroring the whole skeleton on one axis turns every part the other way round.
    const float turn = (scale.x < 0.0f) != (scale.y < 0.0f) ? -1.0f : 1.0f;
    const bool world = _layer == DrawLayer::World;

    for (const SkeletonDrawItem& part : _animation.Pose()) {
        const std::optional<SpriteRef> sprite =
            _lookup.Find(_view.Sprites(), part.sprite, "SkeletonRenderer", node.Name());
        // A part without a sprite is left out alone; the rest of the skeleton still draws.
        if (!sprite) {
            continue;
        }
        // Skeleton space is y up in world units; the UI canvas is y down in pixels.
        const float unit = world ? 1.0f : static_cast<float>(sprite->atlas->PixelsPerTile());
        const float up = world ? 1.0f : -1.0f;
        SpritePlacement placement;
        // On the UI layer with 64 pixels per tile and scale 1, a part at (1, 2) lands 64 pixels
        // right of the origin and 128 above it.
        placement.position = {origin.x + part.x * scale.x * unit, origin.y + up * part.y * scale.y * unit};
        placement.scale = {part.scaleX * scale.x, part.scaleY * scale.y};
        placement.rotation = part.rotation * turn;
        placement.tint = tint * Color{part.tint.r, part.tint.g, part.tint.b, part.tint.a};
        placement.depth = origin.z;
        queue.Submit(_layer, MakeSpriteItem(_view, _layer, *sprite, placement));
    }
}

}  // namespace engine
