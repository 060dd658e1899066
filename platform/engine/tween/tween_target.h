#pragma once

// What a tween animates. Tweens never see the scene graph: whoever owns a drawable object (a scene
// node, a widget) adapts it to ITweenTarget, and the tween reads and writes through that.

#include <cstdint>

namespace engine {

/// A horizontal and vertical scale factor.
struct TweenScale {
    float x = 1.0f;
    float y = 1.0f;

    friend bool operator==(const TweenScale&, const TweenScale&) = default;
};

/// A colour with alpha, each channel in [0, 1].
struct TweenColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const TweenColor&, const TweenColor&) = default;
};

/// Identifies what a tween touches, so the runner can stop every tween of an object that goes away.
/// Usually the address of the animated object.
using TweenTargetId = const void*;

/// An object whose scale, alpha and colour tint tweens may animate.
class ITweenTarget {
  public:
    virtual ~ITweenTarget() = default;

    virtual TweenScale GetScale() const = 0;
    virtual void SetScale(TweenScale scale) = 0;
    /// The alpha alone; a fade leaves the colour channels as they are.
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    /// The whole tint, alpha included.
    virtual TweenColor GetColor() const = 0;
    virtual void SetColor(TweenColor color) = 0;
};

}  // namespace engine
