// A headless autoplay level as a script runs it: what the game's log says of the level screen and
// of the play, in order.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/play_analytics.h"
#include "tests/game/app/program_run.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using apptest::Boomgrid;
using apptest::ProgramRun;

// Stream-buffer iterators copy every character, spaces and line breaks included. A file that
// cannot be opened gives an empty string, which the JSON parser then rejects and in which no log
// line is found.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LevelRunCommandTest, TheLogShowsTheScreenThenThePlaysStartAndItsEnd) {
    const fs::path data =
        fs::temp_directory_path() / ("boomgrid-level-analytics-" + std::to_string(::getpid()));
    // Process ids come round again, so a folder of the same name goes first; an old log or report
    // must not pass for this run's.
    fs::remove_all(data);
    fs::create_directories(data);
    const ProgramRun run = Boomgrid(
        "--headless --level 0 --autoplay --seed 1 --max-seconds 300 --log-level info "
        "--data-dir '" +
        data.string() + "' --report '" + (data / "report.json").string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json report = nlohmann::json::parse(ReadFile(data / "report.json"));
    const std::string log = ReadFile(data / "boomgrid.log");

    std::vector<std::string> expected = {"PushScreen: current_screen = level_scene",
                                         "LogEvent: [track_play] [level=0] [result=start]",
                                         "LogEvent: [conversion_play_start_0]"};
    // Winning and losing are both accepted, and the report decides which lines the log must hold.
    if (report["result"] == "completed") {
        // The runner is never paused, so every frame it played is a frame of the play's time.
        const int32_t duration =
            PlayAnalytics::DurationMilliseconds(report["simulated_seconds"].get<double>());
        expected.push_back(
            "LogEvent: [track_play] [result=complete] [level=0] [duration=" + std::to_string(duration) + "]");
        expected.emplace_back("LogEvent: [conversion_play_complete_0]");
    } else {
        // A run that is neither won nor lost, such as one cut off by the time limit, stops the
        // test here.
        ASSERT_EQ(report["result"], "failed");
        expected.emplace_back("LogEvent: [conversion_play_fail_0]");
        EXPECT_EQ(log.find("[result=complete]"), std::string::npos);
    }
    expected.emplace_back("PopAllScreens: current_screen = null");
    size_t at = 0;
    // Each search starts where the last match ended, so the lines must come in this order, though
    // others may stand between them. A 40-character line found at 100 moves the next search to
    // 140.
    for (const std::string& line : expected) {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing in order: " << line << "\n" << log;
        at = found + line.size();
    }
    fs::remove_all(data);
}

}  // namespace
}  // namespace game
