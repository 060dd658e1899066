// The analytics back-end that delivers events to Firebase Analytics. The composition root builds it
// as the inner back-end of the analytics service; it is never registered itself.
//
// It is given screens and events from the start, before Firebase is ready: until then every call is
// kept (see PendingActions) and performed in order once the core has started, so each event carries
// the screen that is current when it is finally sent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/firebase_analytics_impl.h"
#include "framework/analytics/firebase_call_queue.h"

namespace brenvik {

/// Firebase analytics back-end.
class FirebaseAnalyticsManager final : public IAnalyticsManager {
  public:
    /// Over the installed suite's Firebase Analytics.
    FirebaseAnalyticsManager();
    /// Over `impl`. Throws std::invalid_argument("impl") for null.
    explicit FirebaseAnalyticsManager(std::shared_ptr<IFirebaseAnalyticsImpl> impl);

    /// Waits for the Firebase core at most 1 second and then completes with true whatever became
    /// of it; once the core has started (also later), the kept calls are performed, oldest first.
    /// A core that answers false or fails leaves the calls kept for the rest of the run. The same
    /// operation on every call. Needs the main thread's scheduler while the core is not ready.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

    /// Pushes the name; it becomes the current screen.
    void PushScreen(std::string_view screenName) override;
    /// Pops the top name, if any; the new top (or no screen) becomes current.
    void PopScreen() override;
    /// No screen is current.
    void PopAllScreens() override;
    /// Sends the event without parameters.
    void LogEvent(std::string_view name) override;
    /// Sends the event's name and parameters, read when it is given.
    void LogEvent(const IAnalyticsEvent& event) override;

    /// The screen names from the bottom up.
    const std::vector<std::string>& Screens() const { return _screens; }
    /// Calls waiting for the core.
    std::size_t PendingCount() const { return _calls.PendingCount(); }

  private:
    void SetCurrentScreen();

    std::shared_ptr<IFirebaseAnalyticsImpl> _impl;
    std::vector<std::string> _screens;
    FirebaseCallQueue _calls{"FirebaseAnalyticsManager"};
};

}  // namespace brenvik
