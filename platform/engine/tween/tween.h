#pragma once

// The base of every tween: a timeline of one cycle that may repeat (restart or yoyo), driven by
// Advance(dt) from the frame, with a completion callback that runs once when the last cycle ends.
// Concrete tweens say what a moment of the cycle looks like (Render); sequences put tweens, waits and
// callbacks on one timeline.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "platform/engine/tween/easing.h"
#include "platform/engine/tween/tween_target.h"

namespace engine {

enum class LoopType {
    /// Every cycle plays from the start values to the end values again.
    Restart,
    /// Cycles alternate forwards and backwards.
    Yoyo,
};

/// Loop count of a tween that repeats until stopped.
inline constexpr int32_t kInfiniteLoops = -1;

class Tween {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Moves the tween on by dt seconds (negative dt counts as 0). Returns the part of dt left over
    /// after the tween ended, 0 while it is still playing. A stopped or finished tween ignores it.
    float Advance(float dt);

    /// Stops the tween. With complete, it first jumps to the state its last cycle ends in (a sequence
    /// runs everything left in its current cycle, callbacks included) and then runs the completion
    /// callback; an endless loop ends with its current cycle. Without complete, nothing more happens
    /// and the completion callback never runs. Does nothing on a tween that is no longer playing.
    void Stop(bool complete = false);

    /// True from creation until the tween finishes or is stopped.
    bool IsPlaying() const { return _state == State::Playing; }
    /// True once the tween has run to its end (or was stopped with complete).
    bool IsComplete() const { return _state == State::Completed; }

    /// The easing of every cycle. Linear by default.
    Tween& SetEase(Ease ease);
    /// Plays `loops` cycles (at least 1), or endlessly for kInfiniteLoops.
    /// Throws std::invalid_argument("loops") for any other count.
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    /// Runs once, when the last cycle ends (or on Stop(true)). Replaces any earlier callback.
    Tween& OnComplete(std::function<void()> callback);
    /// Names what the tween touches, for TweenRunner::KillTarget. Tweens on an ITweenTarget use the
    /// target's address unless told otherwise.
    Tween& SetTargetId(TweenTargetId id);

    Ease GetEase() const { return _ease; }
    int32_t Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    TweenTargetId TargetId() const { return _targetId; }
    /// Seconds of one cycle.
    double Duration() const { return _duration; }
    /// Seconds of all cycles; infinity for an endless loop.
    double TotalDuration() const;

    /// True when stopping the tweens of `id` must stop this one.
    virtual bool AffectsTarget(TweenTargetId id) const;

  protected:
    /// duration: seconds of one cycle. Throws std::invalid_argument("duration") if negative or not finite.
    explicit Tween(double duration, TweenTargetId targetId = nullptr);

    /// Called once, just before the first moment is rendered: reads the start values.
    virtual void OnStart() {}
    /// Shows the moment cycleTime seconds into the current cycle (0 <= cycleTime <= Duration()).
    /// A backwards cycle of a yoyo plays the same moments in reverse.
    virtual void Render(double cycleTime, bool backwards) = 0;
    /// Called when a restart loop begins a new cycle.
    virtual void OnRestartCycle() {}
    /// Whether LoopType::Yoyo makes sense for this kind of tween.
    virtual bool CanYoyo() const { return true; }

    /// The eased progress in [0, 1] (back curves overshoot) for a moment of the cycle.
    float EasedProgress(double cycleTime, bool backwards) const;
    void SetDuration(double duration) { _duration = duration; }

  private:
    friend class Sequence;
    friend class TweenRunner;

    enum class State { Playing, Completed, Stopped };

    double AdvanceSeconds(double seconds);
    /// Plays the cycles that `seconds` reach. Returns the time left over when the last cycle ended,
    /// nothing while the tween goes on (or was stopped meanwhile).
    std::optional<double> RunCycles(double seconds);
    bool IsBackwardsCycle() const { return _loopType == LoopType::Yoyo && _cycle % 2 == 1; }
    bool FinalCycleIsBackwards() const;
    void BeginIfNeeded();
    void Finish();
    /// Puts a finished child back to its first cycle so its sequence can play it again.
    void Rewind();

    double _duration;
    TweenTargetId _targetId;
    Ease _ease = Ease::Linear;
    int32_t _loops = 1;
    LoopType _loopType = LoopType::Restart;
    std::function<void()> _onComplete;
    State _state = State::Playing;
    bool _started = false;
    /// Set when a sequence or a runner has taken the tween, so nobody plays it twice.
    bool _owned = false;
    bool _advancing = false;
    int32_t _cycle = 0;
    double _cycleTime = 0.0;
};

/// Time differences below this count as "reached": frame times summed in floating point land a hair
/// short of the moment they add up to, and a callback must not slip a whole frame because of it.
inline constexpr double kTweenTimeEpsilon = 1e-6;

}  // namespace engine
