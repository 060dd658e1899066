// Device and application facts that only the native host can answer.
//
// Inert stand-in until that part is built: the tracking-authorisation request answers Other at once,
// as it does on a platform that has no such prompt.
#pragma once

#include <cstdint>

#include "platform/engine/async/task.h"

namespace brenvik {

/// The answer to a tracking-authorisation request.
enum class AuthorizationStatus : int32_t {
    NotDeterminted = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
    Other = 4,
};

/// Static facade of the platform queries (inert for now).
class Platform {
  public:
    /// Completes at once with Other.
    static engine::Task<AuthorizationStatus> RequestTrackingAuthorization();
};

}  // namespace brenvik
