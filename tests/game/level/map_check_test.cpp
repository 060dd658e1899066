/*
 * Runs CheckMap on small map files and compares its return code and its printed report with what
 * each case lists. The cases are a table of file name, expected code and substrings; one test body
 * serves the whole table, so a new map needs only a new row.
 */
#include "game/level/map_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct CheckCase {
    const char* file;
    int exitCode;
    std::vector<std::string> mentions;

    // GoogleTest finds this by argument-dependent lookup and uses it to show the parameter, so a
    // failing case is named by its file rather than by a dump of its bytes.
    friend void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.file; }
};

class MapCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(MapCheckTest, ReportsWhatTheGameMakesOfTheFile) {
    std::ostringstream out;
    const int code = CheckMap(std::string(BOOMGRID_FIXTURE_DIR) + "/level/" + GetParam().file, out);
    EXPECT_EQ(code, GetParam().exitCode) << out.str();
    // Mentions are plain substrings, so leading spaces and line ends in them pin the layout. Lines
    // that must follow each other are joined in one string: the three unhandled tiles of
    // small_level.tmx run straight into the total of 4, which also counts the duplicate tile.
    for (const std::string& mention : GetParam().mentions) {
        EXPECT_THAT(out.str(), HasSubstr(mention));
    }
    if (code == 0) {
        EXPECT_THAT(out.str(), Not(HasSubstr("error: ")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, MapCheckTest,
    ::testing::Values(
        CheckCase{"small_level.tmx",
                  0,
                  {"Size: 11 x 9 cells of 16 x 16 pixels", "  teleport_tileset (first gid 201, 20 tiles)",
                   "  Ground: 35 tiles from tileset - read",
                   "  Teleports: 2 tiles from teleport_tileset - read, ids + 100",
                   "  Score: 1 tile from score_tileset - score layer, ignored",
                   "Level: 9 x 7 cells, starting at layer cell (1, 1)", "   1 Forest_BG_1: 36\n",
                   " 105 Dark_Lava_Stair: 1\n", "  warning: Duplicate tile: 1 [5, 3]\n",
                   "  warning: Tile not handled: id=74 [x=4, y=2]\n"
                   "  warning: Tile not handled: id=181 [x=1, y=3]\n"
                   "  warning: Tile not handled: id=9 [x=6, y=3]\n"
                   "  4 warnings\n"}},
        CheckCase{"odd_layers.tmx",
                  0,
                  {"  Props: 1 tile from candy_props - unknown tileset, skipped",
                   "  Notes: 0 tiles - no tiles, not read", "warning: Map ",
                   "layer 'Props' uses the tileset 'candy_props'",
                   // Floor (1) goes to the background and hard blocks (3) to the main pass.
                   "  1 warning\n"}},
        CheckCase{"isometric.tmx", 1, {"error: Unsupported map orientation 'isometric'"}},
        CheckCase{"no_such_map.tmx", 1, {"error: ", "no_such_map.tmx"}}));

}  // namespace
}  // namespace game
