/*
 * Checks how configuration text becomes a DefaultConfigManager: the values and table order it
 * yields, the exact messages for bad fields, and the configuration the game loads as an asset. The
 * parsing tests start from one complete JSON object, and the error cases each spoil a single field
 * of a fresh copy.
 */
#include "game/level/config_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level_core_world.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pair;

/// A complete configuration text with every value distinct, edited per test.
nlohmann::json ValidConfig() {
    // The JSON library makes an object of this list only because each row is a pair that starts
    // with a string; one row of another shape would turn the whole value into an array.
    return {{"minTimeStep", 0.005},
            {"maxTimeStep", 0.02},
            {"baseMovementSpeed", 3.5},
            {"bonusMovementSpeed", 0.6},
            {"monsterMovementSpeed", 1.5},
            {"bombExplosionTimeOut", 2.5},
            {"initialFire", 1},
            {"initialBomb", 2},
            {"initialSkate", 3},
            {"initialShield", 0},
            {"initialHeart", 5},
            {"initialBossFire", 6},
            {"initialBossBomb", 7},
            {"initialBossSkate", 8},
            {"initialBossShield", 9},
            {"initialBossHeart", 10},
            {"boosterDropRate", 25},
            {"fireDropRate", 10},
            {"bombDropRate", 20},
            {"skateDropRate", 0},
            {"shieldDropRate", 40},
            {"heartDropRate", 50},
            {"clockDropRate", 60},
            {"skullDropRate", 70},
            {"fireLimit", 6},
            {"bombLimit", 5},
            {"skateLimit", 4},
            {"shieldDuration", 8}};
}

// The JSON library sorts object keys when it dumps them, so initialBomb comes before initialFire
// in the text, and the expected order, Fire first, has to come from the parser. Entries with 0
// stay in the tables, and ElementsAre also fails on an extra entry. A rate of 25 must read as
// 0.25.
TEST(DefaultConfigManagerTest, PercentagesReadAsFractionsAndTablesKeepTheirFixedOrder) {
    const DefaultConfigManager config = DefaultConfigManager::Parse(ValidConfig().dump(), "test config");
    EXPECT_FLOAT_EQ(config.BoosterDropRate(), 0.25f);
    EXPECT_FLOAT_EQ(config.ShieldDuration(), 8.0f);
    EXPECT_THAT(
        config.InitialBoosters().Entries(),
        ElementsAre(Pair(BoosterType::Fire, 1), Pair(BoosterType::Bomb, 2), Pair(BoosterType::Skate, 3),
                    Pair(BoosterType::Shield, 0), Pair(BoosterType::Heart, 5)));
    EXPECT_THAT(
        config.InitialBossBoosters().Entries(),
        ElementsAre(Pair(BoosterType::Fire, 6), Pair(BoosterType::Bomb, 7), Pair(BoosterType::Skate, 8),
                    Pair(BoosterType::Shield, 9), Pair(BoosterType::Heart, 10)));
    EXPECT_THAT(config.BoosterDropRates().Entries(),
                ElementsAre(Pair(BoosterType::Fire, FloatEq(0.1f)), Pair(BoosterType::Bomb, FloatEq(0.2f)),
                            Pair(BoosterType::Skate, FloatEq(0.0f)), Pair(BoosterType::Shield, FloatEq(0.4f)),
                            Pair(BoosterType::Heart, FloatEq(0.5f)), Pair(BoosterType::Clock, FloatEq(0.6f)),
                            Pair(BoosterType::Skull, FloatEq(0.7f))));
    EXPECT_THAT(
        config.BoosterLimits().Entries(),
        ElementsAre(Pair(BoosterType::Fire, 6), Pair(BoosterType::Bomb, 5), Pair(BoosterType::Skate, 4)));
}

TEST(DefaultConfigManagerTest, ErrorsNameTheFileAndTheField) {
    struct Case {
        const char* field;
        nlohmann::json value;  // null: remove the field
        const char* message;
    };
    // Zero is refused for maxTimeStep, yet the valid text holds 0 for initialShield and
    // skateDropRate, so the lower bound depends on the field.
    const std::vector<Case> cases{
        {"maxTimeStep", nullptr, "test config: field \"maxTimeStep\" is missing"},
        {"maxTimeStep", "fast", "test config: field \"maxTimeStep\" must be a number"},
        {"maxTimeStep", 0, "test config: field \"maxTimeStep\" must be greater than 0"},
        {"initialHeart", 1.5, "test config: field \"initialHeart\" must be a whole number"},
        {"fireDropRate", -5, "test config: field \"fireDropRate\" must not be negative"},
    };
    for (const Case& test : cases) {
        // A fresh copy for each case leaves the other fields valid, so the reported error can only
        // come from the edited one.
        nlohmann::json text = ValidConfig();
        if (test.value.is_null()) {
            text.erase(test.field);
        } else {
            text[test.field] = test.value;
        }
        // Text that parses without an error is recorded as a failure, and the loop goes on to the
        // next case.
        try {
            DefaultConfigManager::Parse(text.dump(), "test config");
            ADD_FAILURE() << "accepted " << test.field << " = " << test.value.dump();
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), test.message);
        }
    }
    // The JSON library's own exceptions do not derive from std::runtime_error, so this passes only
    // if the parser turns a syntax error into one.
    EXPECT_THROW(DefaultConfigManager::Parse("{not json", "test config"), std::runtime_error);
}

// Pins the two time steps exactly but gives the hearts only a lower bound, so they can be raised
// without touching this test.
TEST(DefaultConfigManagerTest, TheShippedConfigurationReads) {
    const coretest::SourceAssets assets;
    const DefaultConfigManager config = DefaultConfigManager::LoadAsset();
    EXPECT_FLOAT_EQ(config.MaxTimeStep(), 0.02f);
    EXPECT_FLOAT_EQ(config.MinTimeStep(), 0.005f);
    // A hero who starts with one heart dies at the first touch; the shipped tuning allows one mistake.
    EXPECT_GE(*config.InitialBoosters().Find(BoosterType::Heart), 2);
}

}  // namespace
}  // namespace game
