// Remote configuration without a remote service: the built-in defaults, always, and nothing kept.
#pragma once

#include <string_view>

#include "framework/analytics/remote_config_manager.h"

namespace brenvik {

class NullRemoteConfigManager final : public IRemoteConfigManager {
  public:
    explicit NullRemoteConfigManager(RemoteConfigDefaults defaults) : _defaults(std::move(defaults)) {}
    /// Defaults as JSON text (FirebaseUtils::ParseDefaults).
    explicit NullRemoteConfigManager(std::string_view defaultsJson);

    /// Completes at once with true.
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(true); }
    /// Nothing to release.
    void Destroy() override {}

    /// Now: the defaults are always current.
    std::chrono::system_clock::time_point Timestamp() const override;
    /// The defaults (ReadRemoteConfigDefault: missing keys and other kinds fail).
    bool GetBool(const std::string& key) override;
    int64_t GetLong(const std::string& key) override;
    double GetDouble(const std::string& key) override;
    std::string GetString(const std::string& key) override;

  private:
    RemoteConfigDefaults _defaults;
};

}  // namespace brenvik
