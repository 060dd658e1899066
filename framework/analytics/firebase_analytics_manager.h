// The analytics back-end that delivers events to Firebase Analytics. The composition root will
// build it as the inner back-end of the analytics service; it is never registered itself.
//
// Inert stand-in until that back-end is built: it gets ready and drops everything it is given.
#pragma once

#include "framework/analytics/analytics_manager.h"

namespace brenvik {

/// Firebase analytics back-end (inert for now).
class FirebaseAnalyticsManager final : public IAnalyticsManager {
  public:
    /// Completes at once with true.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

    void PushScreen(std::string_view) override {}
    void PopScreen() override {}
    void PopAllScreens() override {}
    void LogEvent(std::string_view) override {}
    void LogEvent(const IAnalyticsEvent&) override {}
};

}  // namespace brenvik
