// Finds the service name of a type. A service interface names itself with
//
//     static constexpr std::string_view ServiceName = "BrenvikIDataManager";
//
// and a concrete service inherits that member from the one named interface it implements, so asking
// a concrete class for its name finds its interface's. The answer is remembered per type.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace brenvik {

/// A type that has a service name, directly or through the one named interface it implements.
template <class T>
concept NamedService = requires {
    { T::ServiceName } -> std::convertible_to<std::string_view>;
};

/// A table from type to service name, filled only by successful look-ups.
class ServiceNameCache {
  public:
    /// The service name of T. A type with no name (or with two, from two named interfaces) fails with
    /// std::runtime_error("The requested service is not registered: <simple type name>"), and nothing
    /// is cached, so the next look-up tries (and fails) again.
    template <class T>
    const std::string& GetServiceName() {
        const std::type_index type(typeid(T));
        if (const auto found = _names.find(type); found != _names.end()) {
            return found->second;
        }
        if constexpr (NamedService<T>) {
            return _names.emplace(type, std::string(T::ServiceName)).first->second;
        } else {
            throw std::runtime_error("The requested service is not registered: " + SimpleName(typeid(T)));
        }
    }

    /// True once a look-up of T has succeeded.
    template <class T>
    bool Contains() const {
        return _names.count(std::type_index(typeid(T))) != 0;
    }

    /// The type's name without its namespaces ("DefaultDataManager" for brenvik::DefaultDataManager).
    static std::string SimpleName(const std::type_info& type);

  private:
    std::unordered_map<std::type_index, std::string> _names;
};

}  // namespace brenvik
