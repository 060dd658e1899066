// The logging counterpart of the analytics back-end: screens and events become lines of the
// diagnostic log service ("current_screen = menu_scene", "[track_click] [button=settings]").
// Until its initialisation has completed every call is ignored, not kept for later.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/log_manager.h"

namespace brenvik {

/// Analytics back-end that writes to a log service.
class NullAnalyticsManager final : public IAnalyticsManager {
  public:
    /// Throws std::invalid_argument("logManager") for null.
    explicit NullAnalyticsManager(std::shared_ptr<ILogManager> logManager);

    /// Waits for the log service's initialisation, at most 1 second, and then completes with true
    /// whatever became of it; calls act from the moment the log service is ready. The same
    /// operation on every call. Needs the main thread's scheduler while the log service is not
    /// ready at once (engine::Delay).
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

    /// Pushes the name and writes "current_screen = " with it.
    void PushScreen(std::string_view screenName) override;
    /// Pops the top name and writes "current_screen = " with the new top, or "null" when none is
    /// left; nothing at all when there was none.
    void PopScreen() override;
    /// Empties the stack and writes "current_screen = null".
    void PopAllScreens() override;
    /// Writes "[name]".
    void LogEvent(std::string_view name) override;
    /// Writes "[name]" followed by "[parameter=value]" for each parameter, separated by spaces.
    void LogEvent(const IAnalyticsEvent& event) override;

    /// The screen names from the bottom up.
    const std::vector<std::string>& Screens() const { return _screens; }

  private:
    engine::Task<void> InitializeLogManager();
    engine::Task<bool> InitializeImpl();

    std::shared_ptr<ILogManager> _logManager;
    std::vector<std::string> _screens;
    engine::Task<bool> _initializer;
    bool _initialized = false;
};

}  // namespace brenvik
