// The analytics back-end that delivers events to Firebase Analytics. The composition root builds it
// as the inner back-end of the analytics service; it is never registered itself.
//
// Inert stand-in until that back-end is built.
#pragma once

#include "framework/analytics/analytics_manager.h"

namespace brenvik {

/// Firebase analytics back-end (inert for now).
class FirebaseAnalyticsManager : public IAnalyticsManager {
  public:
    /// Completes at once with true.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}
};

}  // namespace brenvik
