/*
 * Keeps scale and colour in public fields that the setters write directly, so a test can set a
 * start value before a tween runs and read the result afterwards.
 */
#pragma once

#include "platform/engine/tween/tween_target.h"

namespace engine::testing {

/// A drawable stand-in that just stores what tweens write.
class FakeTweenTarget final : public ITweenTarget {
  public:
    TweenScale GetScale() const override { return scale; }
    void SetScale(TweenScale value) override { scale = value; }
    // Alpha has no field of its own: it is color.a, so fades and colour tweens on one target write
    // the same value.
    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }
    TweenColor GetColor() const override { return color; }
    void SetColor(TweenColor value) override { color = value; }

    TweenScale scale;
    TweenColor color;
};

}  // namespace engine::testing
