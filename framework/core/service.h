// The base of every service. A service implements one service interface (which names it, see
// service_name_cache.h) and is kept by the registry under that name.
#pragma once

#include "platform/engine/async/task.h"

namespace brenvik {

/// What the registry and the composition root need from every service.
class IService {
  public:
    virtual ~IService() = default;

    /// Gets the service ready; completes with true when it is. Services return the same task to
    /// every caller, so a service that needs another may await that one's Initialize() too.
    virtual engine::Task<bool> Initialize() = 0;
    /// Releases the service. Called by the registry when another service takes over its name.
    virtual void Destroy() = 0;
};

}  // namespace brenvik
