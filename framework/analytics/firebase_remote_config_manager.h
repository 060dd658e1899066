// Remote configuration over Firebase Remote Config. Start-up never waits for the network for more
// than a second: values fetched during a run are normally activated at the next start, and only a
// fetch that finishes within that second is activated in the same run. The fetch time of the values
// in use is kept in the data store under "brenvik_firebase_remote_config" as {"fetch_time":N}.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "framework/analytics/firebase_remote_config_impl.h"
#include "framework/analytics/remote_config_manager.h"
#include "framework/core/data_manager.h"

namespace brenvik {

class FirebaseRemoteConfigManager final : public IRemoteConfigManager {
  public:
    static constexpr const char* DataKey = "brenvik_firebase_remote_config";
    static constexpr int StartLimitMilliseconds = 1000;

    /// The stored record: the fetch time of the active values in whole seconds since 1970-01-01
    /// UTC, 0 when nothing was ever activated. Kept as the number it always was, but computed and
    /// read in 64 bits, so it goes on past 2038.
    struct Data {
        int64_t fetch_time = 0;
        static constexpr auto Fields = std::tuple{Field{"fetch_time", &Data::fetch_time}};
    };

    /// Over the installed suite's Remote Config. Throws std::invalid_argument("dataManager") for
    /// null.
    FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager, RemoteConfigDefaults defaults);
    /// Defaults as JSON text (FirebaseUtils::ParseDefaults).
    FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager, std::string_view defaultsJson);
    /// Over `impl`. Throws std::invalid_argument for a null dataManager or impl.
    FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager, RemoteConfigDefaults defaults,
                                std::shared_ptr<IFirebaseRemoteConfigImpl> impl);

    /// The same operation on every call. Awaits the data store, then runs the Firebase start (the
    /// core, activation of an earlier run's fetch, the defaults, a fetch) for at most 1 second,
    /// letting it go on in the background after that; a fetch that finished in time is activated
    /// now. Completes with true; fails only when the data store's start or that activation fails.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

    /// The kept fetch time (1970-01-01 00:00:00 UTC when it is 0).
    std::chrono::system_clock::time_point Timestamp() const override;
    /// Once Firebase holds the defaults: its value. Before: the default, which must be there and
    /// of the kind asked for (ReadRemoteConfigDefault).
    bool GetBool(const std::string& key) override;
    int64_t GetLong(const std::string& key) override;
    double GetDouble(const std::string& key) override;
    std::string GetString(const std::string& key) override;

    const RemoteConfigDefaults& Defaults() const { return _defaults; }

  private:
    engine::Task<bool> InitializeImpl();
    engine::Task<bool> InitializeFirebase();
    engine::Task<void> Activate();

    std::shared_ptr<IDataManager> _dataManager;
    RemoteConfigDefaults _defaults;
    std::shared_ptr<IFirebaseRemoteConfigImpl> _impl;
    engine::Task<bool> _initializer;
    bool _initialized = false;
    bool _fetched = false;
    Data _data;
};

}  // namespace brenvik
