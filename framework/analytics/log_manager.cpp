#include "framework/analytics/log_manager.h"

namespace brenvik {

engine::Task<bool> FirebaseLogManager::Initialize() {
    return engine::Task<bool>::FromResult(true);
}

}  // namespace brenvik
