/*
 * Checks how ParseCommandLine turns arguments into options or into a reason to stop. The result
 * holds either the options, or none together with a message and an exit code: 2 for bad input, 0
 * for help. Input files named on the command line have to exist, so the tests create them or use
 * one the system has.
 */
#include "game/app/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(CommandLineTest, EveryOptionIsKept) {
    // The file for --check-map has to exist before parsing, as a missing one is refused. The
    // report and the screenshot are outputs, and the test does not create them.
    const std::filesystem::path map =
        std::filesystem::temp_directory_path() / "boomgrid_command_line_test.tmx";
    std::ofstream(map) << "<map/>";
    // Here --at-seconds is accepted because --screenshot is given too. Alone it is an error.
    const CommandLineResult result = ParseCommandLine(std::vector<std::string>{
        "--headless",  "--data-dir",  "/tmp/saves",   "--seed",        "7",
        "--level",     "3",           "--autoplay",   "--max-seconds", "81.5",
        "--report",    "out.json",    "--screenshot", "shot.png",      "--at-seconds",
        "1",           "--log-level", "debug",        "--demo",        "toolkit",
        "--check-map", map.string()});
    // The options are dereferenced next, so the test must stop here if there are none, showing the
    // parser's message.
    ASSERT_TRUE(result.options) << result.message;
    const CommandLineOptions& options = *result.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(std::filesystem::path("/tmp/saves"), options.dataDir);
    EXPECT_EQ(7u, options.seed);
    EXPECT_EQ(3, options.level);
    EXPECT_TRUE(options.autoplay);
    // 81.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(81.5, options.maxSeconds);
    EXPECT_EQ(std::filesystem::path("out.json"), options.report);
    EXPECT_EQ(std::filesystem::path("shot.png"), options.screenshot);
    EXPECT_EQ(1.0, options.atSeconds);
    EXPECT_EQ("debug", options.logLevel);
    EXPECT_EQ("toolkit", options.demo);
    EXPECT_EQ(map, options.checkMap);
    EXPECT_FALSE(options.levelConfig);
    std::filesystem::remove(map);
}

TEST(CommandLineTest, TheNativeHostOptionsAreKept) {
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / "boomgrid_command_line_test_profile.json";
    std::ofstream(profile) << "{}";
    const CommandLineResult hosted = ParseCommandLine(std::vector<std::string>{
        "--host-profile", profile.string(), "--host-transcript", "t.jsonl", "--demo", "platform"});
    ASSERT_TRUE(hosted.options) << hosted.message;
    EXPECT_EQ(profile, hosted.options->hostProfile);
    EXPECT_EQ(std::filesystem::path("t.jsonl"), hosted.options->hostTranscript);
    EXPECT_EQ("platform", hosted.options->demo);
    EXPECT_FALSE(hosted.options->noHost);
    // This needs a command line of its own, because --no-host cannot be combined with
    // --host-transcript.
    const CommandLineResult inert = ParseCommandLine(std::vector<std::string>{"--no-host"});
    ASSERT_TRUE(inert.options) << inert.message;
    EXPECT_TRUE(inert.options->noHost);
    std::filesystem::remove(profile);
}

TEST(CommandLineTest, AScriptIsKept) {
    // /etc/hostname stands in for a script merely because it is a file that exists. The test
    // checks that its path is kept.
    const CommandLineResult result =
        ParseCommandLine(std::vector<std::string>{"--headless", "--script", "/etc/hostname"});
    ASSERT_TRUE(result.options) << result.message;
    EXPECT_EQ(std::filesystem::path("/etc/hostname"), result.options->script);
}

// An empty command line is valid: it gives options, not the help text. The log level has a value
// from the start, while no time limit or seed is set.
TEST(CommandLineTest, DefaultsWhenNothingIsGiven) {
    const CommandLineResult result = ParseCommandLine(std::vector<std::string>{});
    ASSERT_TRUE(result.options);
    EXPECT_FALSE(result.options->headless);
    EXPECT_FALSE(result.options->maxSeconds);
    EXPECT_FALSE(result.options->seed);
    EXPECT_EQ("info", result.options->logLevel);
}

TEST(CommandLineTest, BadInputStopsWithAMessageNamingTheProblem) {
    struct Case {
        std::vector<std::string> arguments;
        std::string mentioned;
    };
    // Each row pairs a command line with the text its message must contain. For a bad value that
    // is mostly the value itself, and for a missing or clashing option it is the name of an option
    // involved. The seed 99999999999 is beyond 4294967295, the largest unsigned 32-bit number. As
    // a data folder, /etc/hostname fails for being a file, while the empty path is reported by its
    // option, having no text to show.
    const Case cases[] = {
        {{"--fly"}, "--fly"},
        {{"--seed", "seven"}, "seven"},
        {{"--seed", "-1"}, "-1"},
        {{"--seed", "99999999999"}, "99999999999"},
        {{"--level", "-2"}, "--level"},
        {{"--max-seconds", "nan"}, "nan"},
        {{"--max-seconds", "-1"}, "-1"},
        {{"--max-seconds"}, "--max-seconds"},
        {{"--screenshot", "a.png", "--at-seconds", "inf"}, "inf"},
        {{"--at-seconds", "2"}, "--screenshot"},
        {{"--log-level", "verbose"}, "verbose"},
        {{"--level-config", "/no/such/level.json"}, "/no/such/level.json"},
        {{"--check-map", "/no/such/map.tmx"}, "/no/such/map.tmx"},
        {{"--check-level", "/no/such/level.json"}, "/no/such/level.json"},
        {{"--data-dir", "/etc/hostname"}, "/etc/hostname"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--demo", "widgets"}, "widgets"},
        {{"--demo", "dialog"}, "dialog"},
        {{"--script", "/no/such/menu.script"}, "/no/such/menu.script"},
        {{"--script", "/etc/hostname", "--level", "3"}, "--level"},
        {{"--screens"}, "--level"},
        {{"--headless", "extra"}, "extra"},
        {{"--host-profile", "/no/such/profile.json"}, "/no/such/profile.json"},
        {{"--no-host", "--host-transcript", "t.jsonl"}, "--no-host"},
        {{"--analytics-log", "--no-firebase"}, "--analytics-log"},
    };
    for (const Case& c : cases) {
        const CommandLineResult result = ParseCommandLine(c.arguments);
        EXPECT_FALSE(result.options) << c.arguments.front();
        EXPECT_EQ(2, result.exitCode) << c.arguments.front();
        EXPECT_NE(result.message.find(c.mentioned), std::string::npos) << result.message;
        // Whatever the problem, the message also has to point the user to --help.
        EXPECT_NE(result.message.find("--help"), std::string::npos) << result.message;
    }
}

TEST(CommandLineTest, AScriptPlaysALevelThroughTheScreens) {
    // The table above refuses --script together with --level. Adding --screens makes the pair
    // valid, and --screens in turn needs --level.
    const CommandLineResult result = ParseCommandLine(
        std::vector<std::string>{"--headless", "--level", "6", "--screens", "--script", "/etc/hostname"});
    ASSERT_TRUE(result.options) << result.message;
    EXPECT_TRUE(result.options->screens);
    EXPECT_EQ(result.options->level, 6);
}

TEST(CommandLineTest, HelpListsTheOptionsAndExitsCleanly) {
    const CommandLineResult result = ParseCommandLine(std::vector<std::string>{"--help"});
    // Missing options do not mean an error by themselves: the exit code tells help, 0, from bad
    // input, 2.
    EXPECT_FALSE(result.options);
    EXPECT_EQ(0, result.exitCode);
    // The list is kept by hand, so a new option is covered here only once it is added.
    for (const char* option :
         {"--headless", "--data-dir", "--seed", "--level", "--level-config", "--autoplay", "--max-seconds",
          "--report", "--screenshot", "--at-seconds", "--log-level", "--script", "--demo", "--check-map",
          "--host-profile", "--host-transcript", "--no-host", "--screens", "--analytics-log"}) {
        EXPECT_NE(result.message.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace game
