// A play is paid only for a level that loads: the program is run on a copy of its assets whose
// first map is broken, and the stage button must bring the player back to the menu with the gold.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/game/app/program_run.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class LevelFeeCliTest : public apptest::DataFolderTest {
  protected:
    LevelFeeCliTest() : DataFolderTest("boomgrid-level-fee-") {}

    /// The built assets, linked entry by entry, with Maps/forest_01.tmx (level 0) replaced by text
    /// that is no map.
    fs::path BrokenAssets() const {
        const fs::path root = dataDir / "assets";
        const fs::path built = BOOMGRID_ASSET_DIR;
        fs::create_directories(root / "Maps");
        for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
            if (entry.path().filename() != "Maps") {
                fs::create_symlink(entry.path(), root / entry.path().filename());
            }
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "Maps")) {
            if (entry.path().filename() != "forest_01.tmx") {
                fs::create_symlink(entry.path(), root / "Maps" / entry.path().filename());
            }
        }
        std::ofstream(root / "Maps" / "forest_01.tmx") << "not a map\n";
        return root;
    }
};

TEST_F(LevelFeeCliTest, AStageWhoseLevelFailsToLoadReturnsToTheMenuAndCostsNothing) {
    const fs::path assets = BrokenAssets();
    const fs::path data = dataDir / "data";
    fs::create_directories(data);
    const fs::path script = dataDir / "play.script";
    std::ofstream(script) << "wait-scene MenuScene\n"
                             "press PlayButton\n"
                             "wait 2\n"
                             "wait-scene MenuScene\n"
                             "wait 1\n"
                             "expect-no-pref store_manager\n"
                             // The menu still answers: a second try fails the same way, for free.
                             "press PlayButton\n"
                             "wait 2\n"
                             "wait-scene MenuScene\n"
                             "expect-no-pref store_manager\n";
    // The program takes its assets from the variable; the test's own process never reads them.
    ASSERT_EQ(::setenv("BOOMGRID_ASSETS", assets.c_str(), 1), 0);
    const apptest::ProgramRun run = apptest::Boomgrid("--headless --seed 1 --data-dir '" + data.string() +
                                                      "' --script '" + script.string() + "'");
    ::unsetenv("BOOMGRID_ASSETS");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream log(data / "boomgrid.log");
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("forest_01"), std::string::npos) << "the failure names the map:\n" << logged;
}

}  // namespace
}  // namespace game
