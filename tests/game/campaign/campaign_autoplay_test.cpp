// Every shipped level can be won: the autoplay bot plays each one headless, through the same
// runner the command line's --headless --level N --autoplay uses, with a seed it is known to win
// with, and the run's report must say the level was completed and why.
//
// The seeds were found with scripts/campaign-sweep. When the bot or the tuning changes, a seed may
// stop winning; sweep again and take a winning seed for the level, but a level that no seed wins
// any more means the level (or the bot) needs work.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/app/command_line.h"
#include "game/app/level_runner.h"
#include "game/level/level_config.h"
#include "platform/engine/app/app.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/prefs/memory_preferences.h"
#include "platform/engine/prefs/preferences.h"

namespace game::contenttest {
namespace {

namespace fs = std::filesystem;

/// Level index → a seed the bot wins that level with.
const std::map<int32_t, uint32_t> kWinningSeeds = {
    {0, 2},   {1, 8},  {2, 10}, {3, 4},  {4, 4},  {5, 10}, {6, 4},   {7, 8},  {8, 4},   {9, 7},
    {10, 10}, {11, 5}, {12, 1}, {13, 5}, {14, 9}, {15, 2}, {16, 3},  {17, 4}, {18, 10}, {19, 8},
    {20, 4},  {21, 2}, {22, 3}, {23, 3}, {24, 2}, {25, 1}, {26, 12}, {27, 1},
};

/// Clock boosters add time to a level, so the run is allowed more than the level's limit; a run
/// that still has not ended by then is stuck.
constexpr double kExtraSeconds = 40.0;

/// Plays shipped levels headless, the way the command line does.
class HeadlessLevelRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // The game's own built assets, as the program finds them.
        engine::Assets::SetRoot(BOOMGRID_ASSET_DIR);
        // A fresh player: no saved progress and no shop boosters to pour into the level.
        engine::SetSharedPreferences(std::make_shared<engine::MemoryPreferences>());
        // ctest runs every test in a process of its own; the process id keeps parallel runs apart.
        _report = fs::temp_directory_path() /
                  ("boomgrid-campaign-autoplay-" + std::to_string(::getpid()) + ".json");
    }

    void TearDown() override {
        std::error_code ignored;
        fs::remove(_report, ignored);
        engine::SetSharedPreferences(nullptr);
        engine::Assets::SetRoot({});
    }

    /// Plays `level` with `seed` the way the command line does and returns the run's report.
    nlohmann::json Play(int32_t level, uint32_t seed, double maxSeconds, bool autoplay = true) {
        CommandLineOptions options;
        options.headless = true;
        options.autoplay = autoplay;
        options.level = level;
        options.seed = seed;
        options.maxSeconds = maxSeconds;
        options.report = _report;
        {
            engine::App app(engine::AppOptions{.headless = true, .drawWhenHeadless = false});
            EXPECT_EQ(LevelRunner::Run(app, options), 0);
        }
        std::ifstream in(_report);
        if (!in) {
            ADD_FAILURE() << "no report written to " << _report;
            return {};
        }
        return nlohmann::json::parse(in, nullptr, false);
    }

    fs::path _report;
};

class CampaignAutoplayTest : public HeadlessLevelRun, public ::testing::WithParamInterface<int32_t> {};

// Nobody plays and nobody can press R: the run ends when the level's clock does, not at the limit.
TEST_F(HeadlessLevelRun, ALevelNobodyPlaysEndsWithItsClock) {
    const nlohmann::json report = Play(0, 1, 10000.0, false);
    EXPECT_EQ(report.value("result", ""), "failed");
    EXPECT_EQ(report.value("reason", ""), "TimeOut");
    EXPECT_LT(report.value("simulated_seconds", 0.0), 1000.0);
}

TEST(CampaignAutoplaySeeds, EveryShippedLevelHasAWinningSeed) {
    engine::Assets::SetRoot(BOOMGRID_ASSET_DIR);
    const size_t count = LevelConfig::LoadList().size();
    engine::Assets::SetRoot({});
    ASSERT_EQ(kWinningSeeds.size(), count);
    for (const auto& [level, seed] : kWinningSeeds) {
        EXPECT_LT(static_cast<size_t>(level), count) << "seed listed for a level the campaign lacks";
    }
}

TEST_P(CampaignAutoplayTest, TheBotCompletesTheLevel) {
    const int32_t level = GetParam();
    const std::vector<std::shared_ptr<LevelConfig>> levels = LevelConfig::LoadList();
    ASSERT_LT(static_cast<size_t>(level), levels.size());
    const std::string map = levels[level]->TileMapPath();
    const double limit = levels[level]->Duration() + kExtraSeconds;

    const nlohmann::json report = Play(level, kWinningSeeds.at(level), limit);
    ASSERT_TRUE(report.is_object()) << map << ": the report is not a JSON object";
    EXPECT_EQ(report.value("result", ""), "completed") << map << ": " << report.dump();
    // Ordinary levels end at the open door; boss levels when the boss and its summons are gone.
    const nlohmann::json reason = report.value("reason", nlohmann::json());
    EXPECT_TRUE(reason == "EnterDoor" || reason == "KillAllMonsters") << map << ": " << report.dump();
    EXPECT_EQ(report.value("level", -1), level);
    EXPECT_LT(report.value("simulated_seconds", limit), limit) << map;
}

std::vector<int32_t> Levels() {
    std::vector<int32_t> levels;
    for (const auto& [level, seed] : kWinningSeeds) {
        levels.push_back(level);
    }
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignAutoplayTest, ::testing::ValuesIn(Levels()),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace game::contenttest
