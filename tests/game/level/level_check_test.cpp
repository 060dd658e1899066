/*
 * Checks the warnings a level designer gets, first from LevelWarnings on maps drawn as text, then
 * from CheckLevel on real files. Draw turns a picture into a two-layer TileMap and Configured
 * supplies the level configuration around a list of monsters, so a table row needs only these two
 * and the expected texts. The CheckLevelTest fixture builds a small asset folder in the temporary
 * directory for each test and compares the printed report and the return value. Pictures are
 * written top row first, while the positions in the warnings count y upwards from the bottom row.
 */
#include "game/level/level_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/level/level_test_maps.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using leveltest::kNone;
using leveltest::LayerSketch;
using leveltest::Rows;
using ::testing::HasSubstr;
using ::testing::Not;

/// A map drawn as text, top row first: '#' hard block, 's' soft block, 'E' soft block hiding the
/// exit, '=' bridge, 'W' boss wall, 'H' hero start, 'M' mushroom, 'B' forest boss, 'G' galaxy
/// boss, '.' nothing.
TileMap Draw(const std::vector<std::string>& picture) {
    // Both layers get an entry for every character, with kNone where a layer has nothing, so that
    // they stay the same size and line up cell by cell.
    Rows blocks;
    Rows actors;
    for (const std::string& line : picture) {
        std::vector<int32_t>& blockRow = blocks.emplace_back();
        std::vector<int32_t>& actorRow = actors.emplace_back();
        for (const char c : line) {
            const auto id = [c]() -> std::pair<int32_t, int32_t> {
                switch (c) {
                    case '#':
                        return {3, kNone};
                    case 's':
                        return {2, kNone};
                    case 'E':
                        // The one character that fills both layers: the soft block goes to Blocks
                        // and the exit under it to Actors, in the same cell.
                        return {2, 9};
                    case '=':
                        return {58, kNone};
                    case 'W':
                        return {123, kNone};
                    case 'H':
                        return {kNone, 8};
                    case 'M':
                        return {kNone, 180};
                    case 'B':
                        return {kNone, 190};
                    case 'G':
                        return {kNone, 193};
                    // Takes '.' and also any character the legend doesn't know, so a typing slip
                    // in a picture becomes an empty cell without notice.
                    default:
                        return {kNone, kNone};
                }
            }();
            blockRow.push_back(id.first);
            actorRow.push_back(id.second);
        }
    }
    // The callback drops whatever the map reader reports; the table compares only what
    // LevelWarnings returns.
    return TileMap(leveltest::SketchMap(
                       {LayerSketch{"Blocks", "tileset", blocks}, LayerSketch{"Actors", "tileset", actors}}),
                   "sketch", [](const std::string&) {});
}

// Only the monsters differ between cases; the other values are fixed.
LevelConfig Configured(std::vector<LevelConfig::Config> monsters) {
    return LevelConfig("Maps/sketch", Audio::Forest1, 120.0f, std::move(monsters), "Backgrounds/forest");
}

// `monsters` holds the configuration's entries, which are separate from the monsters drawn in the
// picture; several cases are about the two disagreeing.
struct TrapCase {
    const char* name;
    std::vector<std::string> picture;
    std::vector<LevelConfig::Config> monsters;
    /// One text per expected warning, in order; no other warning may appear.
    std::vector<std::string> warnings;
};

TEST(LevelCheckTest, WarnsOfEachAuthoringTrapAndOfNothingElse) {
    // Example of the positions: in "boss walls with a gap" the boss stands at (2, 3) and the gap
    // is at (3, 1). The boss leaves through it, crosses the hard block at (3, 0) and is off the
    // map at (3, -1), so hard blocks don't hold a boss, only boss walls do. In the pocket case the
    // picture has twelve dots but the warning counts 5 free cells, so not every empty cell is one
    // for a random monster.
    const TrapCase cases[] = {
        // A monster behind soft blocks is fine: bombs open them.
        {"clean level", {"#######", "#M.s.E#", "#.#s#.#", "#H....#", "#######"}, {{MonsterSkin::Bee, 2}}, {}},
        {"no hero start",
         {"#######", "#M...E#", "#######"},
         {},
         {"no hero start (tile 8): the hero starts at (0, 0)"}},
        {"three hero starts",
         {"#######", "#H..HE#", "#H....#", "#######"},
         {},
         {"3 hero starts, at (1, 1), (1, 2), (4, 2): the hero starts at the last one read, (4, 2)"}},
        {"ordinary level without an exit",
         {"#######", "#H.sM.#", "#######"},
         {},
         {"no exit: a level without a boss is won only through the exit"}},
        {"boss level with an exit",
         {"#######", "#WWWWW#", "#WB.EW#", "#WH..W#", "#WWWWW#", "#######"},
         {},
         {"a boss level with an exit at (4, 3): the exit opens once the monsters are dead, so the level can "
          "be won with the boss alive"}},
        {"boss without boss walls",
         {"#######", "#B....#", "#H....#", "#######"},
         {},
         {"boss BossForest at (1, 2) has no boss walls (tile 123) to keep it in: it walks out of its arena"}},
        {"boss walls with a gap",
         {"#######", "#WWWWW#", "#WB..W#", "#WH..W#", "#WW.WW#", "#######"},
         {},
         {"boss BossForest at (2, 3) is not closed in by its boss walls (tile 123): it can walk off the map "
          "at (3, -1)"}},
        {"boss named only in the configuration",
         {"#######", "#H.s.M#", "#######"},
         {{MonsterSkin::BossIce, 1}},
         {"boss BossIce is named only in the configuration: bosses are made from the map's boss tiles, so "
          "there is none, and the level is won as soon as no monster is left"}},
        {"configured boss that another boss stands in for",
         {"#######", "#WWWWW#", "#WG..W#", "#WH..W#", "#WWWWW#", "#######"},
         {{MonsterSkin::BossForest, 1}},
         {"boss BossForest is named in the configuration but not drawn on the map: bosses are made from the "
          "map's boss tiles, so it never appears"}},
        {"a boss entry with count 0 makes no boss level",
         {"#######", "#H..E.#", "#######"},
         {{MonsterSkin::BossIce, 0}},
         {}},
        {"monster walled in by hard blocks",
         {"#######", "#H.E#M#", "#######"},
         {},
         {"monster MushRoom at (5, 1) cannot reach the hero's start (1, 1), even through soft blocks"}},
        // The hero crosses a bridge, a monster does not.
        {"monster beyond a bridge",
         {"#######", "#H.E=M#", "#######"},
         {},
         {"monster MushRoom at (5, 1) cannot reach the hero's start (1, 1)"}},
        {"configured monsters with a pocket of free cells",
         {"########", "#...#..#", "#.E.####", "#H.....#", "########"},
         {{MonsterSkin::MushRoom, 2}, {MonsterSkin::BossForest, 0}},
         {"the configuration's 2 monsters are placed on free cells at random, and 2 of the 5 free cells "
          "cannot reach the hero's start (1, 1), even through soft blocks (for example (5, 3))"}},
        // Boss walls hold only the boss: monsters, and the random ones placed on them, walk over them.
        {"clean boss level",
         {"#########", "#WWWWWWW#", "#W.B#.sW#", "#W.#..MW#", "#WH....W#", "#WWWWWWW#", "#########"},
         {{MonsterSkin::BossForest, 1}, {MonsterSkin::MushRoom, 1}},
         {}},
    };
    for (const TrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> warnings = LevelWarnings(Configured(c.monsters), Draw(c.picture));
        // The equal count is what proves "nothing else", because the loop checks only the texts.
        // It also has to stop the test here, as the loop indexes the expected texts by the number
        // of actual ones.
        ASSERT_EQ(warnings.size(), c.warnings.size()) << ::testing::PrintToString(warnings);
        for (size_t i = 0; i < warnings.size(); ++i) {
            // A substring match, so a case may quote just the telling part of a long warning.
            EXPECT_THAT(warnings[i], HasSubstr(c.warnings[i]));
        }
    }
}

/// Level files in a folder of their own, removed afterwards.
class CheckLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. Tests within one
        // process share the name, so each relies on the one before having removed the folder.
        _folder = fs::temp_directory_path() / ("boomgrid-level-check-" + std::to_string(::getpid()));
        fs::create_directories(_folder / "Levels");
        fs::create_directories(_folder / "Maps");
        for (const char* tileset : {"tileset.tsx", "teleport_tileset.tsx", "score_tileset.tsx"}) {
            // copy_file throws if the target already exists, so SetUp needs a folder without
            // leftovers.
            fs::copy_file(fs::path(BOOMGRID_FIXTURE_DIR) / "level" / tileset, _folder / "Maps" / tileset);
        }
        fs::copy_file(fs::path(BOOMGRID_FIXTURE_DIR) / "level" / "small_level.tmx",
                      _folder / "Maps" / "small_level.tmx");
    }

    // Also clears the way for the next test of the same process, which builds the same folder
    // again.
    void TearDown() override { fs::remove_all(_folder); }

    // Returns the full path, ready for CheckLevel. The stream is a temporary, so the file is
    // closed and complete before the return. The parent folder must be one that SetUp made.
    fs::path Write(const fs::path& name, const std::string& text) {
        const fs::path file = _folder / name;
        std::ofstream(file) << text;
        return file;
    }

    // A valid configuration apart from the map, which is the caller's choice and is pasted in as
    // it is, so it must not need JSON escaping. BossIce is asked for on purpose: small_level
    // doesn't draw it, which brings one of the expected warnings.
    static std::string Config(const std::string& map) {
        return R"({"map": ")" + map +
               R"(", "bgm": "ForestBoss", "duration": 180, "monsters": [{"monster": "BossIce", "count": 1}],
                  "bg": "Backgrounds/forest"})";
    }

    fs::path _folder;
};

TEST_F(CheckLevelTest, PrintsTheMapCheckAndThenTheLevelsWarnings) {
    // Beside the map, and from a Levels folder the way the asset folder's own levels name theirs.
    for (const fs::path& file : {Write("beside.json", Config("Maps/small_level")),
                                 Write("Levels/small.json", Config("Maps/small_level.tmx"))}) {
        SCOPED_TRACE(file.string());
        std::ostringstream out;
        // Warnings alone don't make the check fail; 1 is kept for files that can't be loaded.
        EXPECT_EQ(CheckLevel(file, out), 0) << out.str();
        const std::string text = out.str();
        EXPECT_THAT(text, HasSubstr("Level configuration: " + file.string() + "\n"));
        // The map check's own report, its warnings included...
        EXPECT_THAT(text, HasSubstr("Map: " + (_folder / "Maps" / "small_level.tmx").string()));
        EXPECT_THAT(text, HasSubstr("  warning: Tile not handled: id=9 [x=6, y=3]\n"));
        // ...and then the level's: the small arena has an exit, two boss walls and a forest boss.
        EXPECT_THAT(text, HasSubstr("Level checks:\n"
                                    "  warning: a boss level with an exit at (3, 1): "));
        EXPECT_THAT(text, HasSubstr("  warning: boss BossForest at (7, 3) is not closed in by its boss walls "
                                    "(tile 123): it can walk off the map at (9, 3)\n"
                                    "  warning: boss BossIce is named in the configuration but not drawn "));
        // The three are the exit in a boss level, the open walls around BossForest and the BossIce
        // that is not drawn.
        EXPECT_THAT(text, HasSubstr("  3 warnings\n"));
        EXPECT_THAT(text, Not(HasSubstr("error: ")));
    }
}

TEST_F(CheckLevelTest, AFileThatCannotBeLoadedIsAnError) {
    struct Case {
        const char* name;
        fs::path file;
        std::string mentioned;
    };
    // Ordered by how far loading gets: no file, broken JSON, a wrong field, a map that isn't
    // there, and a map that is found but can't be read. For the last, odd.json names itself as its
    // map, so the file exists but holds a level configuration. The files are written while this
    // array is being built, before the loop starts.
    const Case cases[] = {
        {"missing file", _folder / "none.json", "Cannot read the level configuration"},
        {"not JSON", Write("broken.json", "{\"map\":"), "not valid JSON"},
        {"bad field", Write("field.json", R"({"map": "Maps/small_level", "bgm": "Jump"})"), "bgm"},
        {"no map", Write("lost.json", Config("Maps/elsewhere")), "map: no map file"},
        {"unreadable map", Write("odd.json", Config("odd.json")), "error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        EXPECT_EQ(CheckLevel(c.file, out), 1);
        EXPECT_THAT(out.str(), HasSubstr(c.mentioned));
        EXPECT_THAT(out.str(), HasSubstr("error: "));
        // Loading stops at the first error, so the heading of the level checks must not appear, or
        // the report would look as if the level had been examined.
        EXPECT_THAT(out.str(), Not(HasSubstr("Level checks:")));
    }
}

}  // namespace
}  // namespace game
