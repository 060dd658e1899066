/*
 * Turns frame time into moments of a repeating cycle. Advance cleans up dt and AdvanceSeconds
 * passes it to RunCycles, which calls the virtual Render for the end of each cycle the time covers
 * and for the point reached in an unfinished one. When the last cycle ends, Finish marks the tween
 * completed and runs the callback. Stop(true) takes a shorter way to Finish by rendering the final
 * moment directly. Callbacks may stop the tween during a Render, so _state is read again before
 * going on.
 */
#include "platform/engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {

Tween::Tween(double duration, TweenTargetId targetId) : _duration(duration), _targetId(targetId) {
    if (!std::isfinite(duration) || duration < 0.0) {
        throw std::invalid_argument("duration");
    }
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int32_t loops, LoopType type) {
    if (loops < 1 && loops != kInfiniteLoops) {
        throw std::invalid_argument("loops");
    }
    if (type == LoopType::Yoyo && !CanYoyo()) {
        throw std::invalid_argument("A sequence can only loop by restarting");
    }
    _loops = loops;
    _loopType = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetTargetId(TweenTargetId id) {
    _targetId = id;
    return *this;
}

double Tween::TotalDuration() const {
    if (_loops == kInfiniteLoops) {
        return std::numeric_limits<double>::infinity();
    }
    return _duration * _loops;
}

// A null id matches nothing, so tweens without a target id are not caught by one another's null.
bool Tween::AffectsTarget(TweenTargetId id) const {
    return id != nullptr && id == _targetId;
}

float Tween::EasedProgress(double cycleTime, bool backwards) const {
    // A cycle of no length counts as finished: progress is 1, or 0 when played backwards.
    double progress = _duration > 0.0 ? std::clamp(cycleTime / _duration, 0.0, 1.0) : 1.0;
    if (backwards) {
        progress = 1.0 - progress;
    }
    return EaseValue(_ease, static_cast<float>(progress));
}

float Tween::Advance(float dt) {
    const double seconds = std::isfinite(dt) ? std::max(0.0, static_cast<double>(dt)) : 0.0;
    return static_cast<float>(AdvanceSeconds(seconds));
}

// _started is set before OnStart runs, so a nested call cannot read the start values a second
// time.
void Tween::BeginIfNeeded() {
    if (!_started) {
        _started = true;
        OnStart();
    }
}

double Tween::AdvanceSeconds(double seconds) {
    // A callback inside this tween may try to advance it again (directly, or by completing the
    // sequence around it); the step already running covers that time.
    if (!IsPlaying() || _advancing) {
        return _advancing ? 0.0 : seconds;
    }
    _advancing = true;
    const std::optional<double> left = RunCycles(seconds);
    _advancing = false;
    if (!left) {
        return 0.0;
    }
    // Last, with nothing touched afterwards: the completion callback may drop the last reference.
    Finish();
    return *left;
}

// With a duration of 1, three loops and 2.5 seconds from the start, this renders the end of two
// cycles, then 0.5 into the third, and returns nothing. With 3.25 seconds it returns 0.25.
std::optional<double> Tween::RunCycles(double seconds) {
    BeginIfNeeded();
    double remaining = seconds;
    while (IsPlaying()) {
        const double left = _duration - _cycleTime;
        if (remaining + kTweenTimeEpsilon < left) {
            _cycleTime += remaining;
            Render(_cycleTime, IsBackwardsCycle());
            return std::nullopt;
        }
        // The epsilon lets a cycle end with slightly too little time, so the difference may be
        // just below zero.
        remaining = std::max(0.0, remaining - left);
        _cycleTime = _duration;
        Render(_duration, IsBackwardsCycle());
        if (!IsPlaying()) {
            // A callback inside the cycle stopped us.
            return std::nullopt;
        }
        ++_cycle;
        if (_loops != kInfiniteLoops && _cycle >= _loops) {
            return remaining;
        }
        _cycleTime = 0.0;
        if (_loopType == LoopType::Restart) {
            OnRestartCycle();
        }
        if (_duration <= 0.0 && _loops == kInfiniteLoops) {
            // An endless loop of empty cycles would never use up any time: one cycle per frame.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool Tween::FinalCycleIsBackwards() const {
    if (_loopType != LoopType::Yoyo) {
        return false;
    }
    if (_loops == kInfiniteLoops) {
        return IsBackwardsCycle();
    }
    // Cycles count from 0: two yoyo loops end on cycle 1, which runs backwards, and three end on
    // cycle 2, forwards.
    return (_loops - 1) % 2 == 1;
}

void Tween::Stop(bool complete) {
    if (!IsPlaying()) {
        return;
    }
    if (!complete) {
        _state = State::Stopped;
        return;
    }
    BeginIfNeeded();
    if (!IsPlaying()) {
        return;
    }
    _cycleTime = _duration;
    Render(_duration, FinalCycleIsBackwards());
    if (IsPlaying()) {
        Finish();
    }
}

void Tween::Finish() {
    // The state changes before the callback, so a Stop called from inside it does nothing.
    _state = State::Completed;
    // Copy first: the callback may drop the last reference to this tween.
    const std::function<void()> callback = _onComplete;
    if (callback) {
        callback();
    }
}

// _started stays set, so a replay keeps the start values read the first time.
void Tween::Rewind() {
    _state = State::Playing;
    _cycle = 0;
    _cycleTime = 0.0;
}

}  // namespace engine
