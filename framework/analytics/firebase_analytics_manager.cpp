#include "framework/analytics/firebase_analytics_manager.h"

namespace brenvik {

engine::Task<bool> FirebaseAnalyticsManager::Initialize() {
    return engine::Task<bool>::FromResult(true);
}

}  // namespace brenvik
