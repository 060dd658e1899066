/*
 * Checks how LevelConfig is built, parsed and loaded. The first tests cover the expansion of
 * monster entries and the reading of a valid file; a table of faulty texts then fixes the exact
 * error messages, and the last test reads the level list in the repository's assets folder. Parse
 * gets the name of its source as a second argument, because each message starts with it.
 */
#include "game/level/level_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_core_world.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Counts 2, 0 and 1 give Bee, Bee, BossIce: an entry with count 0 adds nothing, and the order of
// the entries is kept.
TEST(LevelConfigTest, MonstersRepeatEachSkinByItsCountInEntryOrder) {
    const LevelConfig config("Maps/test", Audio::Forest1, 90.0f,
                             {{MonsterSkin::Bee, 2}, {MonsterSkin::Coin, 0}, {MonsterSkin::BossIce, 1}},
                             "bg");
    EXPECT_THAT(config.Monsters(), ElementsAre(MonsterSkin::Bee, MonsterSkin::Bee, MonsterSkin::BossIce));
    // Asking twice must give the same list, so the expansion may not use up or add to stored
    // state.
    EXPECT_EQ(config.Monsters(), config.Monsters());
}

TEST(LevelConfigTest, ReadsALevelFileWithEitherNameOfASkin) {
    // "Skin1" and "Bee" are two names for the same skin, so the two entries end up as two equal
    // monsters.
    const LevelConfig config = LevelConfig::Parse(R"({"map": "Maps/lava_03", "bgm": "Lava1", "duration": 120,
        "monsters": [{"monster": "Skin1", "count": 1}, {"monster": "Bee", "count": 1}], "bg": "Backgrounds/lava"})",
                                                  "Levels/lava_03");
    EXPECT_EQ(config.TileMapPath(), "Maps/lava_03");
    EXPECT_EQ(config.Bgm(), Audio::Lava1);
    EXPECT_FLOAT_EQ(config.Duration(), 120.0f);
    EXPECT_THAT(config.Monsters(), ElementsAre(MonsterSkin::Bee, MonsterSkin::Bee));
    EXPECT_EQ(config.Bg(), "Backgrounds/lava");
}

TEST(LevelConfigTest, AuthoringMistakesNameTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The cap applies to the running total, and reaching it is allowed: 262144 bees plus 0 pass,
    // and the single coin makes 262145, so entry 2 is blamed. 2147483647 still fits a 32-bit
    // integer and is stopped by the cap, while 4294967296 doesn't fit and is out of range before
    // any adding. Likewise 1e39 fits a double but not a float, and 86400.5 is half a second over
    // the longest duration.
    const std::vector<Case> cases{
        {R"({"map": "m", "bgm": "Click", "duration": 1, "monsters": [], "bg": ""})",
         "Levels/x: field \"bgm\" must name a music track (\"Click\" is not one)"},
        {R"({"map": "m", "bgm": "Ice1", "duration": 1, "monsters": [{"monster": "Dragon", "count": 1}], "bg": ""})",
         "Levels/x: field \"monsters[0].monster\" must name a monster skin (\"Dragon\" is not one)"},
        {R"({"map": "m", "bgm": "Ice1", "duration": 1, "monsters": [{"monster": "Bee", "count": -1}], "bg": ""})",
         "Levels/x: field \"monsters[0].count\" must not be negative"},
        {R"({"map": "m", "bgm": "Ice1", "duration": 1, "bg": ""})",
         "Levels/x: field \"monsters\" is missing"},
        // Counts that would ask for gigabytes stop at the entry that goes past the cap.
        {R"({"map": "m", "bgm": "Ice1", "duration": 1, "monsters": [{"monster": "Bee", "count": 2147483647}], "bg": ""})",
         "Levels/x: field \"monsters[0].count\" brings the extra monsters to 2147483647, more than the "
         "262144 "
         "tiles of the largest map"},
        {R"({"map": "m", "bgm": "Ice1", "duration": 1, "monsters": [{"monster": "Bee", "count": 262144},
             {"monster": "Bee", "count": 0}, {"monster": "Coin", "count": 1}], "bg": ""})",
         "Levels/x: field \"monsters[2].count\" brings the extra monsters to 262145, more than the 262144 "
         "tiles of the largest map"},
        {R"({"map": "m", "bgm": "Ice1", "duration": 1, "monsters": [{"monster": "Bee", "count": 4294967296}], "bg": ""})",
         "Levels/x: field \"monsters[0].count\" is out of range"},
        // Numbers beyond a double are refused by the JSON parser itself; the message still says where.
        {R"({"map": "m", "bgm": "Ice1", "duration": 1e400, "monsters": [], "bg": ""})",
         "Levels/x: field \"duration\" is out of range"},
        {R"({"map": "m", "bgm": "Ice1", "duration": 1, "monsters": [{"monster": "Bee", "count": 1},
             {"monster": "Bee", "count": -1e999}], "bg": ""})",
         "Levels/x: field \"monsters[1].count\" is out of range"},
        {R"({"map": "m", "bgm": "Ice1", "duration": 1e39, "monsters": [], "bg": ""})",
         "Levels/x: field \"duration\" is out of range"},
        {R"({"map": "m", "bgm": "Ice1", "duration": 86400.5, "monsters": [], "bg": ""})",
         "Levels/x: field \"duration\" must be at most 86400 seconds (a day)"},
    };
    for (const Case& test : cases) {
        try {
            LevelConfig::Parse(test.text, "Levels/x");
            // Records the failure without leaving the loop, so one wrongly accepted text doesn't
            // hide the results of the other cases.
            ADD_FAILURE() << "accepted " << test.text;
        } catch (const std::runtime_error& error) {
            // Compares the whole message, so a change of wording in the reader or in LevelConfig
            // has to be made here too.
            EXPECT_EQ(std::string(error.what()), test.message);
        }
    }
}

TEST(LevelConfigTest, TheShippedLevelListReads) {
    // Has to live until the end of the test: its destructor resets the asset root, and LoadTileMap
    // below still reads from it.
    const coretest::SourceAssets assets;
    const auto levels = LevelConfig::LoadList();
    ASSERT_FALSE(levels.empty());
    const bool anyBossLevel = std::any_of(levels.begin(), levels.end(), [](const auto& level) {
        // Kept in a local so that begin and end come from the same container.
        const auto monsters = level->Monsters();
        return std::any_of(monsters.begin(), monsters.end(), MonsterSkinExtensions::IsBoss);
    });
    EXPECT_TRUE(anyBossLevel);
    // The map is read through the map reader, from the asset folder.
    EXPECT_GT(levels.front()->LoadTileMap().Width(), 0);
}

}  // namespace
}  // namespace game
