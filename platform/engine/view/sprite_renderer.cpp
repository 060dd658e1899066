/*
 * Each draw pass resolves the sprite name, takes the node's placement, applies this behaviour's
 * own tint and flips, and submits a single item.
 */
#include "platform/engine/view/sprite_renderer.h"

#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_item.h"

namespace engine {

SpriteRenderer::SpriteRenderer(Node& node, const ViewContext& view, std::string spriteName)
    : Behaviour(node), _view(view), _spriteName(std::move(spriteName)) {
    // Nothing to animate: only the draw pass needs it.
    SetReceivesUpdates(false);
}

void SpriteRenderer::Draw(DrawQueue& queue) {
    if (_spriteName.empty()) {
        return;
    }
    const std::optional<SpriteRef> sprite =
        _lookup.Find(_view.Sprites(), _spriteName, "SpriteRenderer", GetNode().Name());
    if (!sprite) {
        return;
    }
    SpritePlacement placement = PlacementAt(GetNode());
    placement.tint = placement.tint * _tint;
    // Negating instead of forcing a sign lets a flip undo a mirrored node: a scale.x of -2 becomes
    // 2, and the picture faces its usual way again.
    if (_flipX) {
        placement.scale.x = -placement.scale.x;
    }
    if (_flipY) {
        placement.scale.y = -placement.scale.y;
    }
    queue.Submit(_layer, MakeSpriteItem(_view, _layer, *sprite, placement));
}

}  // namespace engine
