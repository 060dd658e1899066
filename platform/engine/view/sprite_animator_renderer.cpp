/*
 * Advances a frame animation by scaled time and draws its current frame at the node. The frame's
 * name is resolved to an atlas sprite on each draw, and no item is submitted when there is no name
 * or no sprite.
 */
#include "platform/engine/view/sprite_animator_renderer.h"

#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_item.h"

namespace engine {

SpriteAnimatorRenderer::SpriteAnimatorRenderer(Node& node, const ViewContext& view, SpriteAnimator animator)
    : Behaviour(node), _view(view), _animator(std::move(animator)) {}

void SpriteAnimatorRenderer::Update(float dt) {
    _animator.Update(dt * _speed);
}

void SpriteAnimatorRenderer::Draw(DrawQueue& queue) {
    const std::string* name = _animator.CurrentSprite();
    if (name == nullptr || name->empty()) {
        return;
    }
    const std::optional<SpriteRef> sprite =
        _lookup.Find(_view.Sprites(), *name, "SpriteAnimatorRenderer", GetNode().Name());
    if (!sprite) {
        return;
    }
    SpritePlacement placement = PlacementAt(GetNode());
    placement.tint = placement.tint * _tint;
    // Flips negate the node's scale, so flipping an already mirrored node cancels out: -2 becomes
    // 2.
    if (_flipX) {
        placement.scale.x = -placement.scale.x;
    }
    if (_flipY) {
        placement.scale.y = -placement.scale.y;
    }
    queue.Submit(_layer, MakeSpriteItem(_view, _layer, *sprite, placement));
}

}  // namespace engine
