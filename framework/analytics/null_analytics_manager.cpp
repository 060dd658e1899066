/*
 * Writes screen changes and events as lines of a log service. Initialize starts one shared
 * coroutine that waits for that service under a time limit, while the flag the other methods check
 * is set by the inner coroutine and not by the end of the wait. The manager can therefore report
 * itself started while calls are still dropped, and begins to write once a slow log service is
 * ready.
 */
#include "framework/analytics/null_analytics_manager.h"

#include <stdexcept>
#include <utility>

#include "framework/analytics/time_limit.h"

namespace brenvik {

namespace {

constexpr int InitializeTimeoutMilliseconds = 1000;

std::string CurrentScreenLine(const std::vector<std::string>& screens) {
    return "current_screen = " + (screens.empty() ? std::string("null") : screens.back());
}

}  // namespace

NullAnalyticsManager::NullAnalyticsManager(std::shared_ptr<ILogManager> logManager)
    : _logManager(std::move(logManager)) {
    if (!_logManager) {
        throw std::invalid_argument("logManager");
    }
}

engine::Task<bool> NullAnalyticsManager::Initialize() {
    // The task is kept, so later calls share one start instead of initialising the log service
    // again.
    if (!_initializer.IsValid()) {
        _initializer = InitializeImpl();
    }
    return _initializer;
}

engine::Task<bool> NullAnalyticsManager::InitializeImpl() {
    // A log service that is ready at once needs no time limit, and no timer is left behind.
    co_await WaitAtMost(InitializeLogManager(), InitializeTimeoutMilliseconds);
    // True also after a timeout or a failed log start; only _initialized tells whether calls are
    // written.
    co_return true;
}

engine::Task<void> NullAnalyticsManager::InitializeLogManager() {
    co_await _logManager->Initialize();
    // Not reached when the log service's initialisation throws; as the start is not repeated,
    // calls then stay ignored.
    _initialized = true;
}

void NullAnalyticsManager::PushScreen(std::string_view screenName) {
    if (!_initialized) {
        return;
    }
    _screens.emplace_back(screenName);
    _logManager->Log(CurrentScreenLine(_screens), "PushScreen");
}

void NullAnalyticsManager::PopScreen() {
    // pop_back on an empty vector is undefined, so a pop without a matching push ends here.
    if (!_initialized || _screens.empty()) {
        return;
    }
    _screens.pop_back();
    // After pushes of "a" and "b", the first pop writes "current_screen = a" and the second
    // "current_screen = null".
    _logManager->Log(CurrentScreenLine(_screens), "PopScreen");
}

void NullAnalyticsManager::PopAllScreens() {
    if (!_initialized) {
        return;
    }
    _screens.clear();
    _logManager->Log(CurrentScreenLine(_screens), "PopAllScreens");
}

void NullAnalyticsManager::LogEvent(std::string_view name) {
    if (!_initialized) {
        return;
    }
    _logManager->Log("[" + std::string(name) + "]", "LogEvent");
}

void NullAnalyticsManager::LogEvent(const IAnalyticsEvent& event) {
    if (!_initialized) {
        return;
    }
    std::string line = "[" + event.EventName() + "]";
    for (const auto& [name, value] : event.Parameters()) {
        line += " [" + name + "=" + AnalyticsValueText(value) + "]";
    }
    _logManager->Log(line, "LogEvent");
}

}  // namespace brenvik
