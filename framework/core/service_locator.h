// The one process-wide service registry. The composition root registers every service here once
// they have all initialised; screens and components then resolve what they use by interface:
//
//     auto audio = brenvik::ServiceLocator::Resolve<brenvik::IAudioManager>();
#pragma once

#include <memory>

#include "framework/core/service_locator_impl.h"

namespace brenvik {

/// Static front of the registry; the registry itself is made on first use and lives to process end.
class ServiceLocator {
  public:
    /// See ServiceLocatorImpl::Provide.
    template <class T>
    static void Provide(std::shared_ptr<T> service) {
        Instance().Provide(std::move(service));
    }

    /// See ServiceLocatorImpl::Resolve.
    template <class T>
    static std::shared_ptr<T> Resolve() {
        return Instance().Resolve<T>();
    }

    /// The registry behind the front.
    static ServiceLocatorImpl& Instance();

    /// Drops every registration (without destroying anything) and starts with an empty registry.
    /// For tests that each need a fresh start; the game itself never calls it.
    static void ResetForTests();
};

}  // namespace brenvik
