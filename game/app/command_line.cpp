/*
 * Turns the program's arguments into a CommandLineResult by declaring the options on a CLI11
 * parser, parsing, and then building the answer. Flags and options with a ready default are bound
 * straight to the CommandLineOptions fields, while optional values land in locals and are copied
 * over only when the option was given. Validators and the needs/excludes links refuse bad values
 * and combinations during the parse; one rule over three options is checked by hand afterwards. A
 * result that holds options means run; one without them carries the exit code and text to stop
 * with.
 */
#include "game/app/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/app/demo_dialogs.h"
#include "game/app/demo_platform.h"
#include "game/app/demo_store.h"
#include "game/app/demo_toolkit.h"

namespace game {

namespace {

// Seconds must be real numbers of time: CLI11's range checks let "nan" and "inf" through.
const CLI::Validator Seconds(
    [](std::string& text) -> std::string {
        // A validator answers with an error text, and an empty string means the value is accepted.
        // Here "0" and "1.5" pass, while "abc", "-1", "nan" and "inf" are refused.
        double value = 0.0;
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0.0) {
            return "Value " + text + " is not a number of seconds (0 or more)";
        }
        return {};
    },
    "");

// The data folder may not exist yet, but it must not be a file, nor empty (which would put the
// saves wherever the game was started from).
const CLI::Validator Folder(
    [](std::string& text) -> std::string {
        if (text.empty()) {
            return "The folder must not be empty";
        }
        std::error_code error;
        // The overloads with an error code are used so that a file system error does not throw out
        // of the parse. A path that does not exist passes, as does an existing folder; only
        // something that exists and is not a folder is refused.
        if (std::filesystem::exists(text, error) && !std::filesystem::is_directory(text, error)) {
            return "Path " + text + " is a file, not a folder";
        }
        return {};
    },
    "");

// An existing file, without CLI11's extra ":FILE" in the help text.
CLI::Validator InputFile() {
    return CLI::Validator(CLI::ExistingFile).description("");
}

// Accepts 0 and up, so a negative index is a parse error. The upper bound is just the limit of
// int: whether such a level exists is not checked here. The empty description keeps the range out
// of the help text.
CLI::Validator LevelIndex() {
    return CLI::Validator(CLI::Range(0, std::numeric_limits<int>::max())).description("");
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineOptions options;
    CLI::App cli("Boomgrid: plant bombs, clear the blocks, beat the monsters and find the exit.", "boomgrid");

    // These locals receive the values of options whose field is a std::optional. Their initial
    // values never reach the result, because each is copied only if its option was given.
    std::string dataDir;
    std::uint32_t seed = 0;
    int level = 0;
    std::string levelConfig;
    double maxSeconds = 0.0;
    std::string report;
    std::string screenshot;
    std::string demo;
    std::string script;
    std::string checkMap;
    std::string checkLevel;
    std::string hostProfile;
    std::string hostTranscript;

    cli.add_flag("--headless", options.headless,
                 "No window and no sound; simulated time runs as fast as it can");
    auto* dataDirOption =
        cli.add_option("--data-dir", dataDir, "Where saves and logs live")->type_name("DIR")->check(Folder);
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the shared random source")->type_name("N");
    auto* levelOption =
        cli.add_option("--level", level, "Start level index N directly")->type_name("N")->check(LevelIndex());
    auto* levelConfigOption = cli.add_option("--level-config", levelConfig,
                                             "Play a level configuration that is not in the campaign")
                                  ->type_name("FILE")
                                  ->check(InputFile());
    // In CLI11 an exclusion works both ways, so the order in which the two options are typed does
    // not matter.
    levelOption->excludes(levelConfigOption);
    cli.add_flag("--autoplay", options.autoplay, "A bot plays");
    // The need runs one way: --screens without --level is an error, while --level alone is fine.
    cli.add_flag("--screens", options.screens,
                 "With --level: play it on the real level screen, dialogs and all, without a fee")
        ->needs(levelOption);
    auto* maxSecondsOption = cli.add_option("--max-seconds", maxSeconds, "Stop after S simulated seconds")
                                 ->type_name("S")
                                 ->check(Seconds);
    // Output files get no existence check, unlike the input files, since the run is what creates
    // them.
    auto* reportOption =
        cli.add_option("--report", report, "Write a JSON report of the run")->type_name("FILE");
    auto* screenshotOption =
        cli.add_option("--screenshot", screenshot, "Write a PNG of the frame shown at --at-seconds")
            ->type_name("FILE");
    // Bound directly to the field, so leaving it out keeps the struct's 0.0. Giving it without
    // --screenshot is an error, as there would be no picture for the time to apply to.
    cli.add_option("--at-seconds", options.atSeconds,
                   "Simulated time of the screenshot (default 0: the first frame)")
        ->type_name("S")
        ->check(Seconds)
        ->needs(screenshotOption);
    // The match is exact, including case: "info" is accepted and "Info" is not.
    cli.add_option("--log-level", options.logLevel, "Least severe log entries written (default info)")
        ->type_name("LEVEL")
        ->check(CLI::IsMember({"error", "warning", "info", "debug"}));
    auto* scriptOption =
        cli.add_option("--script", script, "Drive the screens from a script of player actions")
            ->type_name("FILE")
            ->check(InputFile());
    scriptOption->excludes(levelConfigOption);
    // The accepted names come from the demo classes' own constants. A new demo has to be added to
    // this list, or the parser refuses its name.
    auto* demoOption =
        cli.add_option("--demo", demo, "Open a developer demo scene")
            ->type_name("NAME")
            ->check(CLI::IsMember({std::string(ToolkitDemo::DemoName), std::string(PlatformDemo::DemoName),
                                   std::string(DialogGallery::DemoName), std::string(StoreDemo::DemoName)}));
    auto* hostProfileOption =
        cli.add_option("--host-profile", hostProfile, "Behaviour profile of the simulated native host (JSON)")
            ->type_name("FILE")
            ->check(InputFile());
    auto* hostTranscriptOption =
        cli.add_option("--host-transcript", hostTranscript, "Write what crossed the simulated native host")
            ->type_name("FILE");
    auto* noHostOption =
        cli.add_flag("--no-host", options.noHost, "Run without the native host, on the inert transports");
    // A profile and a transcript only mean something with the simulated host, so asking for either
    // together with --no-host is refused.
    noHostOption->excludes(hostProfileOption);
    noHostOption->excludes(hostTranscriptOption);
    auto* checkMapOption = cli.add_option("--check-map", checkMap, "Check a Tiled map for level authors")
                               ->type_name("FILE")
                               ->check(InputFile());
    auto* checkLevelOption =
        cli.add_option("--check-level", checkLevel,
                       "Check a level configuration and its map for level authors (its map path is "
                       "relative to the file)")
            ->type_name("FILE")
            ->check(InputFile());
    checkLevelOption->excludes(checkMapOption);
    std::string remoteConfig;
    cli.add_flag("--analytics-dump", options.analyticsDump,
                 "Print the analytics events kept in the data folder, one JSON line each, and stop");
    // No existence check here, so a path to a missing file gets through the parse.
    auto* remoteConfigOption =
        cli.add_option("--remote-config", remoteConfig,
                       "Remote configuration server file (JSON: values, fetch_delay_ms, fail)")
            ->type_name("FILE");
    // Any text is accepted, as no validator limits the value.
    cli.add_option("--firebase-status", options.firebaseStatus,
                   "What the Firebase dependency check answers (default Available)")
        ->type_name("STATUS");
    auto* noFirebaseOption =
        cli.add_flag("--no-firebase", options.noFirebase, "Run as if the app had no Firebase suite");
    cli.add_flag("--analytics-log", options.analyticsLog,
                 "Write analytics events and breadcrumbs to the game's log instead of the Firebase stand-in")
        ->excludes(noFirebaseOption);
    std::string presetPrefs;
    auto* presetPrefsOption =
        cli.add_option("--preset-prefs", presetPrefs,
                       "Write these save keys (a JSON object) into the save before start-up, for tests")
            ->type_name("FILE")
            ->check(InputFile());

    // CLI11 takes its argument list last-first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // The order of the handlers matters: CallForHelp derives from ParseError, so with the general
    // handler first, --help would end as an error with code 2 instead of the help text with code
    // 0.
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, cli.help()};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, 2,
                std::string("boomgrid: ") + error.what() + "\nRun with --help for more information."};
    }

    // CLI11's links join pairs of options, and this rule needs three, so it is tested after the
    // parse. For example, "--level 3 --script a.txt" stops with code 2, the same with --screens
    // added runs, and --script without --level needs nothing more.
    if (*scriptOption && *levelOption && !options.screens) {
        // A script plays through the screens; the developer runner has none to press.
        return {std::nullopt, 2,
                "boomgrid: --script with --level needs --screens\nRun with --help for more information."};
    }
    // An option converts to true when it appeared on the command line. Testing that instead of the
    // value keeps "--seed 0" (a seed of 0) apart from no --seed at all (an empty optional);
    // likewise "--level 0" starts level 0.
    if (*dataDirOption) {
        options.dataDir = dataDir;
    }
    if (*seedOption) {
        options.seed = seed;
    }
    if (*levelOption) {
        options.level = level;
    }
    if (*levelConfigOption) {
        options.levelConfig = levelConfig;
    }
    if (*maxSecondsOption) {
        options.maxSeconds = maxSeconds;
    }
    if (*reportOption) {
        options.report = report;
    }
    if (*screenshotOption) {
        options.screenshot = screenshot;
    }
    if (*scriptOption) {
        options.script = script;
    }
    if (*demoOption) {
        options.demo = demo;
    }
    if (*hostProfileOption) {
        options.hostProfile = hostProfile;
    }
    if (*hostTranscriptOption) {
        options.hostTranscript = hostTranscript;
    }
    if (*presetPrefsOption) {
        options.presetPrefs = presetPrefs;
    }
    if (*checkMapOption) {
        options.checkMap = checkMap;
    }
    if (*checkLevelOption) {
        options.checkLevel = checkLevel;
    }
    if (*remoteConfigOption) {
        options.remoteConfig = remoteConfig;
    }
    // Having options is what tells the caller to run; the code 0 and the empty message carry no
    // meaning then.
    return {options, 0, {}};
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // Starts at 1 to skip the program name. With an argc of 0 or 1 the list stays empty, and the
    // parse leaves the defaults in place.
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return ParseCommandLine(arguments);
}

}  // namespace game
