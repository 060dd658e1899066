// The remote-configuration service: typed values by key, from the remote service when it has them
// and from built-in defaults otherwise. FirebaseRemoteConfigManager (firebase_remote_config_manager.h)
// reads Firebase Remote Config; NullRemoteConfigManager (null_remote_config_manager.h) the defaults.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "framework/core/service.h"

namespace brenvik {

/// One default value: text, integer, floating-point number or boolean.
using RemoteConfigValue = std::variant<std::string, int64_t, double, bool>;
/// Default values by key.
using RemoteConfigDefaults = std::map<std::string, RemoteConfigValue>;

/// The remote-configuration service interface.
class IRemoteConfigManager : public IService {
  public:
    static constexpr std::string_view ServiceName = "BrenvikIRemoteConfigManager";

    /// When the values in use were fetched.
    virtual std::chrono::system_clock::time_point Timestamp() const = 0;
    virtual bool GetBool(const std::string& key) = 0;
    virtual int64_t GetLong(const std::string& key) = 0;
    virtual double GetDouble(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;
};

/// The default of `key` in `defaults`, which must be there and hold a T (std::string, int64_t,
/// double or bool). Throws std::out_of_range naming the key when it is missing and
/// std::invalid_argument naming it when it holds another kind.
template <class T>
T ReadRemoteConfigDefault(const RemoteConfigDefaults& defaults, const std::string& key);

/// The value as the remote service keeps it, as text: a text as it is, an integer in decimal, a
/// floating-point number in its shortest form, "true" / "false".
std::string RemoteConfigValueText(const RemoteConfigValue& value);

}  // namespace brenvik
