// Plays a skeletal animation at its node: owns the actor's SkeletonAnimation, advances it with the
// frame's seconds, and draws its Pose() part by part through the sprite atlases. The skeleton's
// origin sits at the node's world position; the node's world scale scales and (when negative)
// mirrors it, on top of the animation's own ScaleX mirroring. Every part is drawn at the node's
// depth, submitted back to front, so the parts keep their draw order among themselves.
//
// On the UI layer one skeleton unit is the atlas' pixels per tile, so the sprites keep their pixel
// size there as well.
#pragma once

#include <memory>

#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/view/sprite_lookup.h"
#include "platform/engine/view/view_context.h"

namespace engine {

class SkeletonRenderer : public Behaviour {
  public:
    /// Throws std::invalid_argument("data") for null data.
    SkeletonRenderer(Node& node, const ViewContext& view, std::shared_ptr<const SkeletonData> data);

    /// The actor's animation state: play animations, pick skins and mirror (SetScaleX(-1)) here.
    SkeletonAnimation& Animation() { return _animation; }
    const SkeletonAnimation& Animation() const { return _animation; }

    /// Seconds of animation per second of frame time: 0 freezes the pose. Negative counts as 0.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0.0f ? speed : 0.0f; }

    DrawLayer Layer() const { return _layer; }
    void SetLayer(DrawLayer layer) { _layer = layer; }
    /// Multiplied with the node's world tint and each part's own colour.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    void Update(float dt) override;
    void Draw(DrawQueue& queue) override;

  private:
    ViewContext _view;
    SkeletonAnimation _animation;
    float _speed = 1.0f;
    DrawLayer _layer = DrawLayer::World;
    Color _tint = Color::White();
    SpriteLookup _lookup;
};

}  // namespace engine
