// The options of the boomgrid program, parsed from its command line. Options that nothing uses yet
// are still accepted and kept, so scripts written for later builds keep working.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct CommandLineOptions {
    /// No window and no sound; simulated time runs as fast as it can.
    bool headless = false;
    /// Where saves and logs live; empty for the default folder.
    std::optional<std::filesystem::path> dataDir;
    /// Seed of the shared random source.
    std::optional<std::uint32_t> seed;
    /// Level index to start directly.
    std::optional<int> level;
    /// A level configuration file to play instead of the campaign's.
    std::optional<std::filesystem::path> levelConfig;
    /// A bot plays.
    bool autoplay = false;
    /// --level through the real level screen and its dialogs.
    bool screens = false;
    /// Stop after this many simulated seconds.
    std::optional<double> maxSeconds;
    /// Where to write the JSON report of the run.
    std::optional<std::filesystem::path> report;
    /// Where to write a PNG of the frame shown at `atSeconds`.
    std::optional<std::filesystem::path> screenshot;
    /// Simulated time of the screenshot (0: the first frame).
    double atSeconds = 0.0;
    /// One of "error", "warning", "info", "debug".
    std::string logLevel = "info";
    /// A script of player actions and checks to run (see ScriptRunner).
    std::optional<std::filesystem::path> script;
    /// A developer demo scene to open.
    std::optional<std::string> demo;
    /// The simulated native host's behaviour profile; empty for the shipped one.
    std::optional<std::filesystem::path> hostProfile;
    /// Where the simulated host writes its transcript.
    std::optional<std::filesystem::path> hostTranscript;
    /// Run without the native host, on the framework's inert transports.
    bool noHost = false;
    /// A Tiled map to check for level authors.
    std::optional<std::filesystem::path> checkMap;
    /// A level configuration (and the map it names) to check for level authors.
    std::optional<std::filesystem::path> checkLevel;
    /// Print the analytics events kept in the data folder and stop.
    bool analyticsDump = false;
    /// The remote-configuration server file a fetch reads; none: no server can be reached.
    std::optional<std::filesystem::path> remoteConfig;
    /// What the Firebase suite's dependency check answers ("Available" lets it start).
    std::string firebaseStatus = "Available";
    /// Run as if the app had no Firebase suite.
    bool noFirebase = false;
    /// Analytics events and breadcrumbs go to the game's log (the logging back-ends), as in a
    /// developer's build, instead of the Firebase stand-in.
    bool analyticsLog = false;
    /// A JSON object of save keys and values written into the save before start-up (for tests that
    /// start from a prepared player).
    std::optional<std::filesystem::path> presetPrefs;
};

/// What parsing decided: run the game with `options`, or stop at once with `exitCode` after printing
/// `message` (the help text on standard output for exit code 0, an error on standard error otherwise).
struct CommandLineResult {
    std::optional<CommandLineOptions> options;
    int exitCode = 0;
    std::string message;
};

/// Parses the arguments after the program name.
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);
/// Parses main()'s arguments.
CommandLineResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace game
