// The device side of the remote-configuration stand-in, as the real suite's client behaves: defaults
// set by the app, a fetch that asks the server (remote_config_server.h) and takes simulated time,
// fetched values that become active only when the app activates them, and typed reads that fall
// back to the defaults. What was fetched and what is active, the last fetch's time and status, are
// kept in the data folder, so values fetched in one run can be activated in the next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/async/task.h"

namespace firebase {

/// Milliseconds since 1970-01-01 UTC.
using WallClock = std::function<int64_t()>;

/// The remote-configuration client. Main thread only; it must outlive a fetch it started.
class RemoteConfig {
  public:
    static constexpr std::string_view StatusSuccess = "Success";
    static constexpr std::string_view StatusFailure = "Failure";
    static constexpr std::string_view StatusNoFetchYet = "NoFetchYet";

    struct Options {
        /// Where the device's state is kept across runs; none keeps it for this run only.
        std::optional<std::filesystem::path> stateFile;
        /// The server file a fetch reads; none: there is no server to reach, every fetch fails.
        std::optional<std::filesystem::path> serverFile;
        /// The fetch time's clock; empty for the system clock.
        WallClock wallClock;
    };

    /// Loads the kept state; a state file that cannot be read starts the device afresh (with a
    /// warning).
    explicit RemoteConfig(Options options);

    /// "Success", "Failure" or "NoFetchYet".
    const std::string& LastFetchStatus() const { return _lastFetchStatus; }
    /// When the last successful fetch finished; 0 before the first.
    int64_t FetchTimeMilliseconds() const { return _fetchTime; }

    /// The values read when a key has no active value. Completes at once.
    engine::Task<void> SetDefaultsAsync(std::map<std::string, std::string> defaults);
    /// Asks the server after its fetch delay (simulated time) and keeps what it answers as fetched,
    /// not active. With a positive `cacheExpirationSeconds`, a successful fetch younger than that
    /// is reused without asking. A server file that is missing or unreadable fails the fetch at once
    /// and is reported as an error naming it. Never fails itself: see LastFetchStatus.
    engine::Task<void> FetchAsync(int64_t cacheExpirationSeconds);
    /// Makes the fetched values active; true when they were not active yet.
    engine::Task<bool> ActivateAsync();

    /// The active value of `key` as text, else its default, else none.
    std::optional<std::string> Value(const std::string& key) const;
    /// Reads as the real client does. A value that is not of the kind asked for gives the kind's
    /// default (false, 0, 0.0) and a warning naming the key, once per key; a key with no value
    /// gives the default silently.
    bool GetBool(const std::string& key);
    int64_t GetLong(const std::string& key);
    double GetDouble(const std::string& key);
    std::string GetString(const std::string& key) const;

  private:
    int64_t Now() const;
    void Save() const;
    void WarnUnconverted(const std::string& key, std::string_view kind, std::string_view fallback);

    Options _options;
    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _fetched;
    std::map<std::string, std::string> _active;
    int64_t _fetchTime = 0;
    int64_t _activeFetchTime = 0;
    std::string _lastFetchStatus{StatusNoFetchYet};
    std::set<std::string> _warned;
};

}  // namespace firebase
