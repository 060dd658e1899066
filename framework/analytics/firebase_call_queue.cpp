/*
 * Holds calls back until the Firebase core has started, then runs them. Initialize limits only how
 * long its caller waits: InitializeFirebase goes on past the limit and empties the queue whenever
 * the core answers true.
 */
#include "framework/analytics/firebase_call_queue.h"

#include <utility>

#include "framework/analytics/firebase_manager.h"
#include "framework/analytics/time_limit.h"
#include "platform/engine/log/platform_log.h"

namespace brenvik {

engine::Task<bool> FirebaseCallQueue::Initialize() {
    if (!_initializer.IsValid()) {
        _initializer = InitializeImpl();
    }
    return _initializer;
}

engine::Task<bool> FirebaseCallQueue::InitializeImpl() {
    co_await WaitAtMost(InitializeFirebase(), StartLimitMilliseconds);
    co_return true;
}

engine::Task<void> FirebaseCallQueue::InitializeFirebase() {
    const bool started = co_await FirebaseManager::Initialize();
    if (!started) {
        co_return;
    }
    _initialized = true;
    while (!_pendingActions.empty()) {
        // The action leaves the queue before it runs, so PendingCount then counts only the calls
        // still waiting.
        std::function<void()> action = std::move(_pendingActions.front());
        _pendingActions.pop_front();
        action();
    }
}

void FirebaseCallQueue::Perform(std::function<void()> action) {
    if (_initialized) {
        action();
        return;
    }
    // With 10000 calls kept, the next one removes the front and joins the back, so the count stays
    // at 10000.
    if (_pendingActions.size() >= Capacity) {
        _pendingActions.pop_front();
        if (!_warned) {
            _warned = true;
            engine::PlatformLog::Warning(_owner + ": Firebase is not ready and " + std::to_string(Capacity) +
                                         " calls are waiting; the oldest are dropped from now on");
        }
    }
    _pendingActions.push_back(std::move(action));
}

}  // namespace brenvik
