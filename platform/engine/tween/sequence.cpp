/*
 * Plays child tweens on one timeline by turning the sequence's own cycle time into a separate step
 * for each child. Waits and callbacks are children too, so a single loop drives everything. Adding
 * a child marks it as owned and stretches the sequence to fit; this is allowed only until the
 * sequence starts.
 */
#include "platform/engine/tween/sequence.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

/// A pure wait on a sequence's timeline.
class IntervalTween final : public Tween {
  public:
    explicit IntervalTween(double seconds) : Tween(seconds) {}

  protected:
    void Render(double, bool) override {}
};

/// A callback at one moment of a sequence's timeline: an empty cycle that calls back as it ends.
class CallbackTween final : public Tween {
  public:
    explicit CallbackTween(std::function<void()> callback) : Tween(0.0), _callback(std::move(callback)) {}

  protected:
    void Render(double, bool) override {
        if (_callback) {
            _callback();
        }
    }

  private:
    std::function<void()> _callback;
};

}  // namespace

Sequence::Sequence() : Tween(0.0) {}

// The start is read before Add lengthens the sequence, and _lastStart changes only once Add has
// accepted the tween.
Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    const double start = Duration();
    Add(std::move(tween), start);
    _lastStart = start;
    return *this;
}

// _lastStart stays put, so several joins share one start. After appending 2 s and joining 5 s, the
// next append starts at 5.
Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    Add(std::move(tween), _lastStart);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Append(std::make_shared<IntervalTween>(seconds));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Append(std::make_shared<CallbackTween>(std::move(callback)));
}

// An endless tween has no finite total to place later items after, so it is refused.
void Sequence::Add(std::shared_ptr<Tween> tween, double start) {
    if (!tween || tween.get() == this || tween->_owned || tween->Loops() == kInfiniteLoops) {
        throw std::invalid_argument("tween");
    }
    if (_started) {
        throw std::runtime_error("A sequence cannot change once it has started");
    }
    tween->_owned = true;
    // The maximum keeps a short joined tween from shrinking the timeline.
    SetDuration(std::max(Duration(), start + tween->TotalDuration()));
    _entries.push_back({std::move(tween), start, 0.0});
}

bool Sequence::AffectsTarget(TweenTargetId id) const {
    if (Tween::AffectsTarget(id)) {
        return true;
    }
    return std::any_of(_entries.begin(), _entries.end(),
                       [id](const Entry& entry) { return entry.tween->AffectsTarget(id); });
}

void Sequence::Render(double cycleTime, bool) {
    // Index loop: a callback may stop or complete this sequence, which walks the entries again.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        // The epsilon lets an entry begin when rounding leaves the time just short of its start;
        // `reached` is then slightly negative and the step becomes 0.
        if (!entry.tween->IsPlaying() || cycleTime + kTweenTimeEpsilon < entry.start) {
            continue;
        }
        const double reached = cycleTime - entry.start;
        const double step = std::max(0.0, reached - entry.advanced);
        // Recorded before the child runs, so a callback that walks the entries again does not
        // count this time twice. With start 2, times 2.5 and 2.75 give steps of 0.5 and 0.25.
        entry.advanced = std::max(entry.advanced, reached);
        entry.tween->AdvanceSeconds(step);
        // A child's callback may have ended the sequence, and the later entries must then not
        // move.
        if (!IsPlaying()) {
            return;
        }
    }
}

// Both resets belong together: with an old `advanced`, a rewound child would get zero steps until
// the time passed it.
void Sequence::OnRestartCycle() {
    for (Entry& entry : _entries) {
        entry.advanced = 0.0;
        entry.tween->Rewind();
    }
}

}  // namespace engine
