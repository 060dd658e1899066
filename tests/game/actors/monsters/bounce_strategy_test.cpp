#include "game/actors/monsters/bounce_strategy.h"

#include <gtest/gtest.h>

#include "tests/game/actors/monster_world.h"
#include "tests/game/actors/strategy_fixture.h"

namespace game {
namespace {

using monstertest::ScriptedRandom;
using strategytest::FakeMonster;
using strategytest::StrategyMap;

class BounceStrategyTest : public ::testing::Test {
  protected:
    /// Runs `steps` steps of `delta` seconds.
    void Run(int steps, float delta) {
        for (int i = 0; i < steps; ++i) {
            strategy.Process(monster, delta);
        }
    }

    StrategyMap cells;
    ScriptedRandom random;
    BounceStrategy strategy{cells.map, random};
    FakeMonster monster;
};

TEST_F(BounceStrategyTest, RunsStraightLandingOnEachCentreAndRestingThereForOneStep) {
    monster.position = {0.0f, 0.0f};
    random.ints = {2};  // of up, down, right, left: right

    Run(5, 0.3f);

    ASSERT_EQ(monster.written.size(), 5u);
    EXPECT_FLOAT_EQ(monster.written[0].x, 0.3f);
    EXPECT_FLOAT_EQ(monster.written[2].x, 0.9f);
    // The centre is reached exactly, so the next choice of neighbours sees a tile centre.
    EXPECT_EQ(monster.written[3], (engine::Vec2{1.0f, 0.0f}));
    EXPECT_EQ(monster.written[4], (engine::Vec2{1.0f, 0.0f}));
    EXPECT_EQ(strategy.TargetPosition(), (engine::Vec2{2.0f, 0.0f}));
    EXPECT_EQ(random.intCalls, (std::vector<std::pair<int32_t, int32_t>>{{0, 4}}));
}

TEST_F(BounceStrategyTest, TurnsBackAtTheEndOfADeadEndCorridor) {
    // A corridor from (1, 1) to (3, 1), closed at both ends.
    cells.Fence(0, 0, 4, 2);
    monster.position = {2.0f, 1.0f};
    random.ints = {1};  // of right and left: left

    Run(3, 0.5f);  // to (1, 1), resting there
    EXPECT_EQ(monster.position, (engine::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(strategy.TargetPosition(), std::nullopt);

    Run(1, 0.5f);
    EXPECT_EQ(monster.position, (engine::Vec2{1.5f, 1.0f}));
    EXPECT_EQ(random.intCalls.back(), (std::pair<int32_t, int32_t>{0, 1}));  // the only way out
}

TEST_F(BounceStrategyTest, StandsStillWhenBoxedInOrOffTheGridLines) {
    cells.Fence(0, 0, 2, 2);
    monster.position = {1.0f, 1.0f};
    Run(3, 0.5f);
    EXPECT_EQ(monster.position, (engine::Vec2{1.0f, 1.0f}));

    monster.position = {5.5f, 5.5f};
    Run(3, 0.5f);
    EXPECT_EQ(monster.position, (engine::Vec2{5.5f, 5.5f}));
    EXPECT_TRUE(random.intCalls.empty());
}

}  // namespace
}  // namespace game
