// Ad removal bought in the shop outlives a lost save: the app store keeps its receipt in a file of
// its own, and the next start gives the balance back before the menu shows.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/prefs/sqlite_preferences.h"
#include "tests/game/app/program_run.h"

namespace game {
namespace {

class AdRemovalRestoreTest : public apptest::DataFolderTest {
  protected:
    AdRemovalRestoreTest() : DataFolderTest("boomgrid-no-ads-") {}

    /// Runs `script` (its lines) on the data folder; the run's output when it fails.
    void RunScript(const std::string& name, const std::string& script) {
        const std::filesystem::path file = dataDir / name;
        std::ofstream(file) << script;
        const apptest::ProgramRun run = apptest::Boomgrid(
            "--headless --seed 1 --data-dir '" + dataDir.string() + "' --script '" + file.string() + "'");
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
};

TEST_F(AdRemovalRestoreTest, ASaveThatLostTheBalanceGetsItBackFromTheReceiptAtTheNextStart) {
    RunScript("buy.script", R"(wait-scene MenuScene
press PlayButton
wait-scene LevelScene
wait 3
press BoosterButton
wait-dialog ShopDialog
press ShopDialog/GemTab
iap next success
press ShopDialog/NoAds
wait 1
expect-pref store_manager {"balances":{"gold":800,"remove_ads":1}}
expect-text ShopDialog/NoAds/Cost OWNED
)");
    ASSERT_FALSE(HasFailure());
    // The save loses the balance (a reinstall keeps only the store's own file).
    engine::SqlitePreferences::Open(dataDir / "prefs.sqlite3")
        ->SetString("store_manager", R"({"balances":{"gold":800}})");

    RunScript("check.script", R"(wait-scene MenuScene
expect-pref store_manager {"balances":{"gold":800,"remove_ads":1}}
press PlayButton
wait-scene LevelScene
wait 3
press BoosterButton
wait-dialog ShopDialog
press ShopDialog/GemTab
expect-text ShopDialog/NoAds/Cost OWNED
)");
}

}  // namespace
}  // namespace game
