#pragma once

// The tweens that animate one property of an ITweenTarget: scale, alpha (fade) and colour tint.
// Each moves from a start value to an end value; the start is the target's value when the tween
// begins (its first Advance), unless From() fixes it.
//
// The target is held by reference: it must outlive the tween, or the tween must be stopped first
// (TweenRunner::KillTarget does that for everything touching an object that goes away).

#include <optional>

#include "platform/engine/tween/tween.h"
#include "platform/engine/tween/tween_target.h"

namespace engine {

/// Animates the target's scale.
class ScaleTween final : public Tween {
  public:
    ScaleTween(ITweenTarget& target, TweenScale to, float duration);
    /// Starts from `from` instead of the target's current scale.
    ScaleTween& From(TweenScale from);

  protected:
    void OnStart() override;
    void Render(double cycleTime, bool backwards) override;

  private:
    ITweenTarget& _target;
    std::optional<TweenScale> _from;
    TweenScale _to;
};

/// Animates the target's alpha, leaving its colour channels alone.
class FadeTween final : public Tween {
  public:
    FadeTween(ITweenTarget& target, float to, float duration);
    /// Starts from `from` instead of the target's current alpha.
    FadeTween& From(float from);

  protected:
    void OnStart() override;
    void Render(double cycleTime, bool backwards) override;

  private:
    ITweenTarget& _target;
    std::optional<float> _from;
    float _to;
};

/// Animates the target's whole colour tint, alpha included.
class ColorTween final : public Tween {
  public:
    ColorTween(ITweenTarget& target, TweenColor to, float duration);
    /// Starts from `from` instead of the target's current colour.
    ColorTween& From(TweenColor from);

  protected:
    void OnStart() override;
    void Render(double cycleTime, bool backwards) override;

  private:
    ITweenTarget& _target;
    std::optional<TweenColor> _from;
    TweenColor _to;
};

}  // namespace engine
