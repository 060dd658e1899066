// The Firebase suite's stand-in for a run of the game: installed from the command line's options
// (whether the suite is there, its dependency status, the remote-configuration server file), its
// files kept in the data folder. The developer level runner goes without it, so its start has no
// waits.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "game/app/command_line.h"

namespace game {

/// Installs the suite for its lifetime; afterwards no suite is installed and the Firebase core's
/// start is forgotten. Throws std::runtime_error when the event store in `dataDir` cannot be opened.
class FirebaseSuiteScope {
  public:
    FirebaseSuiteScope(const CommandLineOptions& options, const std::filesystem::path& dataDir);
    ~FirebaseSuiteScope();
    FirebaseSuiteScope(const FirebaseSuiteScope&) = delete;
    FirebaseSuiteScope& operator=(const FirebaseSuiteScope&) = delete;
};

/// --analytics-dump: prints every event kept in `dataDir`, one JSON line each; 1 with a message on
/// `errors` when the store cannot be read.
int DumpAnalytics(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& errors);

}  // namespace game
