// One recorded undo step. A subscriber's handle keeps these so that everything it registered can be
// taken back in one go when it goes away.
#pragma once

#include <functional>

namespace brenvik {

/// Runs its undo action at most once, when disposed. It does not dispose itself on destruction:
/// whoever holds it decides when the undo happens (see ObserverHandle::Clear).
class ScopeGuard {
  public:
    /// Keeps `undoFunction` until Dispose().
    explicit ScopeGuard(std::function<void()> undoFunction);

    /// Runs the undo action unless it already ran; then marks the guard disposed. If the action
    /// throws, the guard stays undisposed (the undo did not happen) and the exception propagates.
    void Dispose();

    /// True once the undo action has run to its end.
    bool IsDisposed() const { return _disposed; }

  private:
    bool _disposed = false;
    std::function<void()> _undoFunction;
};

}  // namespace brenvik
