#include "framework/native/platform.h"

namespace brenvik {

engine::Task<AuthorizationStatus> Platform::RequestTrackingAuthorization() {
    return engine::Task<AuthorizationStatus>::FromResult(AuthorizationStatus::Other);
}

}  // namespace brenvik
