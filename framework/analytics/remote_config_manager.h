// The remote-configuration service: typed values by key, from the remote service when it has them
// and from built-in defaults otherwise.
//
// Inert stand-in until that service is built: it keeps the data store and the defaults it is given.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "framework/core/data_manager.h"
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
};

/// Remote configuration over Firebase Remote Config (inert for now).
class FirebaseRemoteConfigManager : public IRemoteConfigManager {
  public:
    /// Throws std::invalid_argument("dataManager") for null.
    FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager, RemoteConfigDefaults defaults);

    /// Completes at once with true.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

    /// The defaults it was given.
    const RemoteConfigDefaults& Defaults() const { return _defaults; }

  private:
    std::shared_ptr<IDataManager> _dataManager;
    RemoteConfigDefaults _defaults;
};

}  // namespace brenvik
