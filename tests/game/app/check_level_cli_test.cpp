// `boomgrid --check-level FILE` as a level author runs it: the program's output and exit code.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game/app/program_run.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(CheckLevelCommandTest, ReportsOnALevelAndExitsWithTheCheckMapCodes) {
    // A shipped boss level, read from the asset folder the way the game reads it: no warnings.
    const ProgramRun shipped =
        Boomgrid("--check-level '" BOOMGRID_SOURCE_DIR "/assets/Levels/forest_07.json'");
    EXPECT_EQ(shipped.exitCode, 0) << shipped.output;
    EXPECT_THAT(shipped.output, HasSubstr("Map: " BOOMGRID_SOURCE_DIR "/assets/Maps/forest_07.tmx\n"));
    EXPECT_THAT(shipped.output,
                HasSubstr("Checks:\n  no problems found\nLevel checks:\n  no problems found\n"));

    // A configuration that is readable but whose map is not there: it cannot be loaded.
    const fs::path config =
        fs::temp_directory_path() / ("boomgrid-check-level-" + std::to_string(::getpid()) + ".json");
    std::ofstream(config)
        << R"({"map": "nowhere", "bgm": "Forest1", "duration": 90, "monsters": [], "bg": "x"})";
    const ProgramRun lost = Boomgrid("--check-level '" + config.string() + "'");
    EXPECT_EQ(lost.exitCode, 1) << lost.output;
    EXPECT_THAT(lost.output, HasSubstr("error: " + config.string() + ": map: no map file"));
    fs::remove(config);

    // Bad usage, as for --check-map: no such file, or both checks at once.
    const ProgramRun missing = Boomgrid("--check-level /no/such/level.json");
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
    EXPECT_THAT(missing.output, HasSubstr("/no/such/level.json"));
    const ProgramRun both = Boomgrid("--check-level '" BOOMGRID_SOURCE_DIR
                                     "/assets/Levels/forest_07.json' --check-map '" BOOMGRID_SOURCE_DIR
                                     "/assets/Maps/forest_07.tmx'");
    EXPECT_EQ(both.exitCode, 2) << both.output;
    EXPECT_THAT(both.output, HasSubstr("excludes"));
}

}  // namespace
}  // namespace game
