// Plays a frame-by-frame picture animation (flames, boosters, puffs) at its node: it advances its
// SpriteAnimator with the frame's seconds and draws the current frame the way SpriteRenderer draws
// a sprite (node position, depth, scale and mirroring, tint, World or UI layer).
#pragma once

#include "platform/engine/animation/sprite_animator.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/view/sprite_lookup.h"
#include "platform/engine/view/view_context.h"

namespace engine {

class SpriteAnimatorRenderer : public Behaviour {
  public:
    SpriteAnimatorRenderer(Node& node, const ViewContext& view, SpriteAnimator animator);

    /// The animation being played: restart it, jump in it or set its completion callback here.
    SpriteAnimator& Animator() { return _animator; }
    const SpriteAnimator& Animator() const { return _animator; }
    /// Replaces the animation; the new one starts from its first frame.
    void SetAnimator(SpriteAnimator animator) { _animator = std::move(animator); }

    /// Seconds of animation per second of frame time: 0 holds the current frame. Negative counts as 0.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0.0f ? speed : 0.0f; }

    DrawLayer Layer() const { return _layer; }
    void SetLayer(DrawLayer layer) { _layer = layer; }
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    void Update(float dt) override;
    void Draw(DrawQueue& queue) override;

  private:
    ViewContext _view;
    SpriteAnimator _animator;
    float _speed = 1.0f;
    DrawLayer _layer = DrawLayer::World;
    Color _tint = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    SpriteLookup _lookup;
};

}  // namespace engine
