// The main thread's timers and next-frame callbacks. The app drives it once per frame (BeginFrame,
// then FireDueTimers, after the persistent objects have updated); a test drives it by hand with a
// ManualClock. Delay() and NextFrame() wait on the scheduler installed by ScopedScheduler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/async/clock.h"

namespace engine {

/// Names one pending timer. Ids are never reused; 0 is never handed out.
using TimerId = std::uint64_t;

/// Runs callbacks on later frames and when the clock reaches their due time. One thread only.
class Scheduler {
  public:
    /// The scheduler reads time from `clock`, which must outlive it.
    explicit Scheduler(IClock& clock);
    /// Pending callbacks are released without running; operations waiting on them are abandoned.
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The scheduler installed on this thread by a ScopedScheduler. Throws std::logic_error if none.
    static Scheduler& Current();
    /// The installed scheduler, or null.
    static Scheduler* TryCurrent() noexcept;

    /// The clock this scheduler reads.
    IClock& Clock() const noexcept;
    /// Clock().NowSeconds().
    double Now() const;

    /// Calls `callback` on the first FireDueTimers() pass at which Now() has reached Now() + seconds
    /// (never from inside this call, even for 0). Throws std::invalid_argument("callback") if it is
    /// empty, std::invalid_argument("seconds") if seconds is not finite and
    /// std::out_of_range("seconds") if it is negative.
    TimerId After(double seconds, std::function<void()> callback);
    /// Removes a pending timer; its callback is released without running. True if it was pending.
    bool Cancel(TimerId id);

    /// Calls `callback` at the next BeginFrame(). Throws std::invalid_argument("callback") if empty.
    void OnNextFrame(std::function<void()> callback);

    /// Frame step: runs, in the order they were queued, the next-frame callbacks queued before this
    /// call; callbacks queued while it runs wait for the next frame. If callbacks throw, all the
    /// others still run and the first exception is rethrown at the end.
    void BeginFrame();
    /// Frame step: fires the timers that are due, in order of due time and, for equal due times,
    /// of creation. Timers created during the pass wait for the next pass, even if already due; a
    /// timer cancelled by an earlier callback of the pass does not fire. If callbacks throw, all
    /// the others still fire and the first exception is rethrown at the end.
    void FireDueTimers();

    /// Number of timers waiting to fire.
    std::size_t PendingTimers() const noexcept;
    /// Number of callbacks waiting for the next frame.
    std::size_t PendingFrameCallbacks() const noexcept;

  private:
    /// Timers are kept in firing order: by due time, then by id (ids grow with creation).
    using TimerKey = std::pair<double, TimerId>;

    IClock& _clock;
    TimerId _lastId = 0;
    std::map<TimerKey, std::function<void()>> _timers;
    std::unordered_map<TimerId, double> _dueById;
    std::vector<std::function<void()>> _nextFrame;
};

/// Installs a scheduler as Scheduler::Current() on this thread for the lifetime of this object,
/// then puts the previous one (or none) back. Scopes must end in the reverse order they began.
class ScopedScheduler {
  public:
    explicit ScopedScheduler(Scheduler& scheduler) noexcept;
    ~ScopedScheduler();
    ScopedScheduler(const ScopedScheduler&) = delete;
    ScopedScheduler& operator=(const ScopedScheduler&) = delete;

  private:
    Scheduler* _previous;
};

}  // namespace engine
