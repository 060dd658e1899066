/*
 * Builds the event store, crash log and remote configuration from one set of options, and holds
 * the single installed suite that Current hands out. Without a data folder each part receives no
 * file and works in memory.
 */
#include "platform/firebase/suite.h"

#include <utility>

#include "platform/engine/async/delay.h"

namespace firebase {

namespace {

std::unique_ptr<Suite>& Installed() {
    static std::unique_ptr<Suite> suite;
    return suite;
}

std::optional<std::filesystem::path> FileIn(const std::optional<std::filesystem::path>& folder,
                                            const char* name) {
    if (!folder) {
        return std::nullopt;
    }
    return *folder / name;
}

// The status is taken by value so that the coroutine owns it across the wait.
engine::Task<std::string> AnswerAfter(int milliseconds, std::string status) {
    co_await engine::Delay(milliseconds);
    co_return status;
}

}  // namespace

// _options is declared first in the class and so is initialized first; the other members read it,
// not the moved-from argument.
Suite::Suite(SuiteOptions options)
    : _options(std::move(options)),
      _analytics(FileIn(_options.dataDir, AnalyticsFile)),
      _crashLog(FileIn(_options.dataDir, CrashLogFile)),
      _remoteConfig(RemoteConfig::Options{.stateFile = FileIn(_options.dataDir, RemoteConfigStateFile),
                                          .serverFile = _options.remoteConfigServer,
                                          .wallClock = _options.wallClock}) {}

Suite* Suite::Current() {
    return Installed().get();
}

// The former suite is destroyed here, so pointers obtained from Current before this call must not
// be used afterwards.
void Suite::Install(std::unique_ptr<Suite> suite) {
    Installed() = std::move(suite);
}

engine::Task<std::string> Suite::CheckAndFixDependenciesAsync() {
    if (_options.dependencyDelayMilliseconds <= 0) {
        return engine::Task<std::string>::FromResult(_options.dependencyStatus);
    }
    return AnswerAfter(_options.dependencyDelayMilliseconds, _options.dependencyStatus);
}

}  // namespace firebase
