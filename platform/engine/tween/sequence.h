#pragma once

// A timeline of tweens, waits and callbacks: "grow in, hold 1.5 s, shrink out, then carry on".
// Append puts an item after everything so far; Join runs a tween alongside the item appended last
// (the same start). Items run in the order they were added; when one frame crosses several items,
// each gets exactly its share of the time, so callbacks fire in order and in the right frame.
//
// A sequence loops only by restarting (playing a timeline of callbacks backwards has no sensible
// meaning). The children's start values are read once, when each first begins, so every loop plays
// the same animation again.

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/tween/tween.h"

namespace engine {

class Sequence final : public Tween {
  public:
    Sequence();

    /// Adds `tween` after everything added so far. The tween must be set up (loops, ease) before it is
    /// added, must not loop endlessly, and must not belong to another sequence or a runner: otherwise
    /// throws std::invalid_argument("tween"). Throws std::runtime_error once the sequence has started.
    Sequence& Append(std::shared_ptr<Tween> tween);
    /// Adds `tween` to start together with the item appended last (at 0 when there is none).
    /// Same rules as Append.
    Sequence& Join(std::shared_ptr<Tween> tween);
    /// Adds a wait of `seconds` after everything so far.
    Sequence& AppendInterval(float seconds);
    /// Adds a callback that runs when the timeline reaches the end of everything so far.
    Sequence& AppendCallback(std::function<void()> callback);

    /// True for the sequence's own target id and for any target one of its tweens touches.
    bool AffectsTarget(TweenTargetId id) const override;

  protected:
    void Render(double cycleTime, bool backwards) override;
    void OnRestartCycle() override;
    bool CanYoyo() const override { return false; }

  private:
    struct Entry {
        std::shared_ptr<Tween> tween;
        double start = 0.0;
        /// How far into this entry the timeline has already moved it.
        double advanced = 0.0;
    };

    void Add(std::shared_ptr<Tween> tween, double start);

    std::vector<Entry> _entries;
    /// Where the item appended last starts: Join puts its tween there.
    double _lastStart = 0.0;
};

}  // namespace engine
