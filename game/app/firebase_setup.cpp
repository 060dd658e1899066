/*
 * Keeps a Firebase suite installed while a scope object lives, and separately prints the events
 * stored in a data folder. The manager's state is reset at both ends of the scope, so one scope
 * leaves nothing in it for the next.
 */
#include "game/app/firebase_setup.h"

#include <exception>
#include <memory>
#include <ostream>

#include "framework/analytics/firebase_manager.h"
#include "platform/engine/log/log_escape.h"
#include "platform/firebase/suite.h"

namespace game {

FirebaseSuiteScope::FirebaseSuiteScope(const CommandLineOptions& options,
                                       const std::filesystem::path& dataDir) {
    brenvik::FirebaseManager::Reset();
    if (options.analyticsLog) {
        return;  // no suite installed: the composition root picks the logging back-ends
    }
    firebase::SuiteOptions suite{.present = !options.noFirebase,
                                 .dependencyStatus = options.firebaseStatus,
                                 .dataDir = dataDir,
                                 .remoteConfigServer = options.remoteConfig,
                                 .wallClock = {}};
    // The suite is fully built before Install is called, so if building it throws, nothing has
    // been installed.
    firebase::Suite::Install(std::make_unique<firebase::Suite>(std::move(suite)));
}

FirebaseSuiteScope::~FirebaseSuiteScope() {
    brenvik::FirebaseManager::Reset();
    firebase::Suite::Install(nullptr);
}

// Errors become a return value here, so the caller can use it as the exit code.
int DumpAnalytics(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& errors) {
    try {
        firebase::AnalyticsSink::Dump(dataDir / firebase::Suite::AnalyticsFile, out);
        return 0;
    } catch (const std::exception& error) {
        errors << "boomgrid: " << engine::EscapeForLog(error.what()) << '\n';
        return 1;
    }
}

}  // namespace game
