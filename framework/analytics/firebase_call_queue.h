// What the Firebase back-ends (analytics and the crash log) share: they are given calls from the
// start, before Firebase is ready, and keep them to be performed in order once the core has started.
// A core that never starts would otherwise keep every event and breadcrumb of the run, so at most
// Capacity calls are kept: past that the oldest is dropped, with one warning.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

#include "platform/engine/async/task.h"

namespace brenvik {

class FirebaseCallQueue {
  public:
    static constexpr std::size_t Capacity = 10000;
    static constexpr int StartLimitMilliseconds = 1000;

    /// `owner` names the back-end in the warning.
    explicit FirebaseCallQueue(std::string owner) : _owner(std::move(owner)) {}

    /// The back-end's start, made on the first call: waits for the Firebase core at most 1 second
    /// and then completes with true, whatever became of the core. Once the core has answered true
    /// (within the second or later), the kept calls are performed, oldest first, and later calls act
    /// at once; a core that answers false or fails leaves them kept. Needs the main thread's
    /// scheduler while the core is not ready. The queue must outlive the core's start.
    engine::Task<bool> Initialize();

    /// Performs `action` now when the core has started, else keeps it (dropping the oldest kept one
    /// when Capacity are kept already).
    void Perform(std::function<void()> action);

    bool IsInitialized() const { return _initialized; }
    /// Calls kept for the core.
    std::size_t PendingCount() const { return _pendingActions.size(); }

  private:
    engine::Task<bool> InitializeImpl();
    engine::Task<void> InitializeFirebase();

    std::string _owner;
    std::deque<std::function<void()>> _pendingActions;
    engine::Task<bool> _initializer;
    bool _initialized = false;
    bool _warned = false;
};

}  // namespace brenvik
