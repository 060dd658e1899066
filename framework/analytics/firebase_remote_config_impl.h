// The calls into Firebase Remote Config that the remote-configuration service makes.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "framework/analytics/remote_config_manager.h"
#include "platform/engine/async/task.h"

namespace firebase {
class RemoteConfig;
}

namespace brenvik {

/// What the remote-configuration service needs of Firebase Remote Config.
class IFirebaseRemoteConfigImpl {
  public:
    virtual ~IFirebaseRemoteConfigImpl() = default;

    /// Whether the last fetch's status is "Success".
    virtual bool IsLastFetchSuccessful() const = 0;
    /// When the last successful fetch finished.
    virtual std::chrono::system_clock::time_point FetchTime() const = 0;
    /// Takes the client instance; before it, nothing else may be called.
    virtual void Initialize() = 0;
    virtual engine::Task<void> SetDefaultsAsync(const RemoteConfigDefaults& defaults) = 0;
    virtual engine::Task<void> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    /// Whether newly fetched values became active.
    virtual engine::Task<bool> ActivateAsync() = 0;
    /// The client's value for the key, read as that kind (its default when it has no fetched one).
    virtual bool GetBool(const std::string& key) = 0;
    virtual int64_t GetLong(const std::string& key) = 0;
    virtual double GetDouble(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;
};

/// Remote Config of the installed suite stand-in.
class FirebaseRemoteConfigImpl final : public IFirebaseRemoteConfigImpl {
  public:
    bool IsLastFetchSuccessful() const override;
    std::chrono::system_clock::time_point FetchTime() const override;
    /// Throws std::logic_error when no suite is installed.
    void Initialize() override;
    engine::Task<void> SetDefaultsAsync(const RemoteConfigDefaults& defaults) override;
    engine::Task<void> FetchAsync(std::chrono::seconds cacheExpiration) override;
    engine::Task<bool> ActivateAsync() override;
    bool GetBool(const std::string& key) override;
    int64_t GetLong(const std::string& key) override;
    double GetDouble(const std::string& key) override;
    std::string GetString(const std::string& key) override;

  private:
    firebase::RemoteConfig& Client() const;

    firebase::RemoteConfig* _client = nullptr;
};

}  // namespace brenvik
