// The service registry proper: services by service name. The static front (service_locator.h)
// holds the one the game uses; tests make their own.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "framework/core/service.h"
#include "framework/core/service_name_cache.h"

namespace brenvik {

/// A table from service name to service. Main thread only; it has no lock.
class ServiceLocatorImpl {
  public:
    /// Registers `service` under the service name of T (its class, or the interface it is passed
    /// as). A service already registered under that name is destroyed and replaced; providing the
    /// very same object again changes nothing. Fails as ServiceNameCache::GetServiceName does, and
    /// then nothing changes. Throws std::invalid_argument("service") for a null service.
    template <class T>
    void Provide(std::shared_ptr<T> service) {
        static_assert(std::is_base_of_v<IService, T>, "only services can be registered");
        const std::string& name = _nameCache.GetServiceName<T>();
        if (!service) {
            throw std::invalid_argument("service");
        }
        std::shared_ptr<IService> entry = std::move(service);
        auto found = _services.find(name);
        if (found == _services.end()) {
            _services.emplace(name, std::move(entry));
            return;
        }
        if (found->second == entry) {
            return;
        }
        found->second->Destroy();
        found->second = std::move(entry);
    }

    /// The service registered under the service name of T, as a T. Fails as
    /// ServiceNameCache::GetServiceName does for a type without a name, and with
    /// std::runtime_error("Cannot find the requested service: <name>") when nothing is registered
    /// under the name or the registered service is not a T.
    template <class T>
    std::shared_ptr<T> Resolve() {
        const std::string& name = _nameCache.GetServiceName<T>();
        const auto found = _services.find(name);
        if (found != _services.end()) {
            if (auto service = std::dynamic_pointer_cast<T>(found->second)) {
                return service;
            }
        }
        throw std::runtime_error("Cannot find the requested service: " + name);
    }

    /// The table from type to service name that this registry has learned.
    const ServiceNameCache& NameCache() const { return _nameCache; }

  private:
    std::unordered_map<std::string, std::shared_ptr<IService>> _services;
    ServiceNameCache _nameCache;
};

}  // namespace brenvik
