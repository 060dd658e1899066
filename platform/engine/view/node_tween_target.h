// Lets tweens animate a scene node: scale tweens drive the node's local scale, fade tweens the
// alpha of its tint, colour tweens the whole tint. Children follow, since they draw with the
// node's world scale and tint.
//
// It lives on the node it animates, so it goes when the node goes: its OnDestroy stops every tween
// of the runner that still touches it, and no tween writes into a node that no longer exists.
#pragma once

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/tween/tween_runner.h"
#include "platform/engine/tween/tween_target.h"

namespace engine {

class NodeTweenTarget : public Behaviour, public ITweenTarget {
  public:
    /// Animates `node`; `runner` is where its tweens play and must outlive the node.
    NodeTweenTarget(Node& node, TweenRunner& runner);

    /// What the tweens made on this target are known by (the ITweenTarget's address, which the
    /// tweens take by default); KillTweens and the runner's KillTarget use it.
    TweenTargetId TargetId() const { return static_cast<const ITweenTarget*>(this); }
    /// Stops every tween of the runner that touches this node; with complete, each jumps to its end.
    void KillTweens(bool complete = false);
    TweenRunner& Runner() const { return _runner; }

    TweenScale GetScale() const override;
    void SetScale(TweenScale scale) override;
    float GetAlpha() const override;
    void SetAlpha(float alpha) override;
    TweenColor GetColor() const override;
    void SetColor(TweenColor color) override;

    void OnDestroy() override;

  private:
    TweenRunner& _runner;
};

}  // namespace engine
