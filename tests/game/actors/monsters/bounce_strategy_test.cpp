#include "game/actors/monsters/bounce_strategy.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/level/random_manager.h"
#include "platform/engine/random/random.h"

#include "tests/game/actors/monster_world.h"
#include "tests/game/actors/strategy_fixture.h"

namespace game {
namespace {

using monstertest::kFrame;
using monstertest::MonsterWorld;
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

// At the game's frame the steps add up to a centre only within a few millionths (walking down to
// y = 1 they fall short at every speed of the monster table); a wanderer left that short of the
// junction would count as between two tiles and could only turn back. It must land on the junction
// and, over a dozen seeds, take each of its three ways out.
TEST(BounceStrategyRealStepTest, AWandererAtATJunctionTakesEveryBranchAcrossSeeds) {
    // The stem runs down x = 3 from a dead end at (3, 5) into the bar y = 1 from x = 1 to 5:
    //   y 2-5     .
    //   y 1   . . J . .    (walls everywhere else)
    const engine::Vec2 junction{3.0f, 1.0f};
    for (const MonsterSkin skin :
         {MonsterSkin::MushRoom, MonsterSkin::Coin, MonsterSkin::Bat, MonsterSkin::BlueFire}) {
        std::set<std::string> branches;
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("skin " + std::to_string(static_cast<int>(skin)) + " seed " + std::to_string(seed));
            MonsterWorld world;
            for (int32_t x = 0; x <= 6; ++x) {
                for (int32_t y = 0; y <= 6; ++y) {
                    const bool open = x >= 1 && x <= 5 && (y == 1 || (x == 3 && y >= 2 && y <= 5));
                    if (!open) {
                        world.MapBlock(x, y, false);
                    }
                }
            }
            world.level.SetRandomManager(std::make_shared<DefaultRandomManager>());
            engine::SeedSharedRandom(seed);
            Monster& monster = world.AddMonster(skin, {3.0f, 5.0f});

            bool stoodOnJunction = false;
            std::string branch;
            for (int frame = 0; frame < 10 * 60 && branch.empty(); ++frame) {
                world.PlayFrames(1);
                const engine::Vec2 at = monster.Position();
                stoodOnJunction = stoodOnJunction || at == junction;
                if (stoodOnJunction) {
                    branch = at.x < junction.x   ? "left"
                             : at.x > junction.x ? "right"
                             : at.y > junction.y ? "back"
                                                 : "";
                }
            }
            EXPECT_TRUE(stoodOnJunction);
            branches.insert(branch);
        }
        EXPECT_EQ(branches, (std::set<std::string>{"back", "left", "right"}))
            << "skin " << static_cast<int>(skin);
    }
}

}  // namespace
}  // namespace game
