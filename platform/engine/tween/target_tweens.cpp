/*
 * Moves a target's scale, alpha or color from a start value to an end value. The three tweens
 * share one pattern: the start is either given through From or read from the target in OnStart,
 * and Render blends from it by the eased progress and sets the result on the target.
 */
#include "platform/engine/tween/target_tweens.h"

namespace engine {

namespace {

// t is not clamped, so an overshooting curve goes past the end: from 0 to 2 at t 1.1 gives 2.2.
float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

ScaleTween::ScaleTween(ITweenTarget& target, TweenScale to, float duration)
    : Tween(duration, &target), _target(target), _to(to) {}

ScaleTween& ScaleTween::From(TweenScale from) {
    _from = from;
    return *this;
}

// Reading this late picks up what earlier tweens left on the target. A start that is already set
// is kept, so Render has a value to dereference.
void ScaleTween::OnStart() {
    if (!_from) {
        _from = _target.GetScale();
    }
}

void ScaleTween::Render(double cycleTime, bool backwards) {
    const float t = EasedProgress(cycleTime, backwards);
    _target.SetScale({Lerp(_from->x, _to.x, t), Lerp(_from->y, _to.y, t)});
}

FadeTween::FadeTween(ITweenTarget& target, float to, float duration)
    : Tween(duration, &target), _target(target), _to(to) {}

FadeTween& FadeTween::From(float from) {
    _from = from;
    return *this;
}

void FadeTween::OnStart() {
    if (!_from) {
        _from = _target.GetAlpha();
    }
}

void FadeTween::Render(double cycleTime, bool backwards) {
    _target.SetAlpha(Lerp(*_from, _to, EasedProgress(cycleTime, backwards)));
}

ColorTween::ColorTween(ITweenTarget& target, TweenColor to, float duration)
    : Tween(duration, &target), _target(target), _to(to) {}

ColorTween& ColorTween::From(TweenColor from) {
    _from = from;
    return *this;
}

void ColorTween::OnStart() {
    if (!_from) {
        _from = _target.GetColor();
    }
}

// All four channels, alpha included, share one progress value.
void ColorTween::Render(double cycleTime, bool backwards) {
    const float t = EasedProgress(cycleTime, backwards);
    _target.SetColor({Lerp(_from->r, _to.r, t), Lerp(_from->g, _to.g, t), Lerp(_from->b, _to.b, t),
                      Lerp(_from->a, _to.a, t)});
}

}  // namespace engine
