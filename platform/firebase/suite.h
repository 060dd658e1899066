// The local stand-in of the cloud suite the framework's analytics, crash log and remote
// configuration talk to: the app core with its dependency check, the analytics event store, the
// crash log and the remote-configuration client. One is installed for a run of the game (none in
// the developer level runner and in most tests, where the logging back-ends serve instead).
//
// Files it keeps in the data folder: analytics.sqlite3 (events), crashlytics.log (breadcrumbs),
// remote_config_device.json (fetched and active values, fetch time and status).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/async/task.h"
#include "platform/firebase/analytics_sink.h"
#include "platform/firebase/crash_log.h"
#include "platform/firebase/remote_config.h"

namespace firebase {

struct SuiteOptions {
    /// Whether the app has the suite's libraries at all.
    bool present = true;
    /// What the dependency check answers: "Available" lets the suite start, anything else not.
    std::string dependencyStatus = "Available";
    /// How long the dependency check takes, in simulated time.
    int dependencyDelayMilliseconds = 100;
    /// Where the suite keeps its files; none keeps everything in memory for the run.
    std::optional<std::filesystem::path> dataDir;
    /// The remote-configuration server file; none: no server can be reached.
    std::optional<std::filesystem::path> remoteConfigServer;
    /// The clock of fetch times; empty for the system clock.
    WallClock wallClock;
};

class Suite {
  public:
    static constexpr const char* AnalyticsFile = "analytics.sqlite3";
    static constexpr const char* CrashLogFile = "crashlytics.log";
    static constexpr const char* RemoteConfigStateFile = "remote_config_device.json";

    /// Opens the files in the data folder. Throws std::runtime_error when the event store cannot be
    /// opened.
    explicit Suite(SuiteOptions options);

    /// The installed suite, or null.
    static Suite* Current();
    /// Installs `suite` (null for none), destroying the one installed before.
    static void Install(std::unique_ptr<Suite> suite);

    bool IsPresent() const { return _options.present; }
    /// The dependency check: completes with the status after the delay (simulated time; at once
    /// for a delay of 0).
    engine::Task<std::string> CheckAndFixDependenciesAsync();
    /// Creates the default app, which the services need; true once it exists.
    void CreateDefaultInstance() { _appCreated = true; }
    bool IsDefaultInstanceCreated() const { return _appCreated; }

    AnalyticsSink& Analytics() { return _analytics; }
    CrashLog& Crashlytics() { return _crashLog; }
    RemoteConfig& GetRemoteConfig() { return _remoteConfig; }

  private:
    std::optional<std::filesystem::path> InData(const char* name) const;

    SuiteOptions _options;
    AnalyticsSink _analytics;
    CrashLog _crashLog;
    RemoteConfig _remoteConfig;
    bool _appCreated = false;
};

}  // namespace firebase
