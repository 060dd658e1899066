/*
 * Checks two rules that steer monsters: which tiles they may target, and where a step towards a
 * tile's centre ends. Both tests walk through a table of cases, the first over a row of map cells
 * and the second over single steps.
 */
#include "game/actors/monsters/strategy_utils.h"

#include <gtest/gtest.h>

#include "tests/game/actors/strategy_fixture.h"

namespace game {
namespace {

using strategytest::FakeMonster;
using strategytest::StrategyMap;

TEST(StrategyUtilsTest, WhatAMonsterMayStepOnto) {
    StrategyMap cells;
    // Cell 0 is left unrecorded and stands for free ground. Each x is also the index into the
    // expected array, so the cells and the columns must keep the same order.
    cells.Record(1, 0, TileType::Bomb);
    cells.SoftBlock(2, 0);
    cells.Wall(3, 0);
    cells.Record(4, 0, TileType::Booster);
    cells.Record(5, 0, TileType::LevelExit);

    struct Case {
        const char* name;
        bool throughSoftBlock, throughBomb, eatsBombs;
        // free, bomb, soft block, hard block, booster, exit
        bool expected[6];
    };
    // A booster is open to every row, while the hard block and the exit are closed to every row.
    // Eating bombs opens the bomb cell just as passing through them does.
    const Case cases[] = {
        {"plain (Bee)", false, false, false, {true, false, false, false, true, false}},
        {"bomb eater (Pacman)", false, false, true, {true, true, false, false, true, false}},
        {"through bombs (GreenJelly)", false, true, false, {true, true, false, false, true, false}},
        {"through soft blocks (Coin)", true, false, false, {true, false, true, false, true, false}},
        {"through both (Squid)", true, true, false, {true, true, true, false, true, false}},
    };
    for (const Case& c : cases) {
        FakeMonster monster;
        monster.throughSoftBlock = c.throughSoftBlock;
        monster.throughBomb = c.throughBomb;
        monster.eatsBombs = c.eatsBombs;
        for (int32_t x = 0; x < 6; ++x) {
            EXPECT_EQ(StrategyUtils::CanTarget(cells.map, monster, x, 0), c.expected[x])
                << c.name << " at x " << x;
        }
    }
}

TEST(StrategyUtilsTest, AStepTowardsATileLandsExactlyOnItsCentre) {
    struct Case {
        const char* name;
        engine::Vec2 from;
        engine::Vec2 direction;
        float distance;
        engine::Vec2 expected;
        bool moved;
    };
    const engine::Vec2 target{7.0f, 3.0f};
    // In the first case 6.5 + 0.25 gives 6.75, short of 7. In the second 6.9 + 0.25 would give
    // 7.15, so the step is cut off at 7 and still counts as a move.
    const Case cases[] = {
        {"short of the centre", {6.5f, 3.0f}, {1.0f, 0.0f}, 0.25f, {6.75f, 3.0f}, true},
        {"a step past the centre stops on it", {6.9f, 3.0f}, {1.0f, 0.0f}, 0.25f, target, true},
        // What adding frames of 1/60 s leaves: a rounding error short, counted as arrived and
        // put on the centre, so the next choice sees all four neighbours.
        {"a rounding error short", {6.99999905f, 3.0f}, {1.0f, 0.0f}, 1.0f / 60.0f, target, false},
        {"from the other side, on the other axis", {7.0f, 3.0000019f}, {0.0f, -1.0f}, 0.05f, target, false},
        {"already there", target, {0.0f, 1.0f}, 0.05f, target, false},
        // No time this step (a clock freezes monsters): it stays put, wherever it is.
        {"frozen between two tiles", {6.5f, 3.0f}, {1.0f, 0.0f}, 0.0f, {6.5f, 3.0f}, false},
    };
    for (const Case& c : cases) {
        const TileStep step = StrategyUtils::StepTowards(c.from, target, c.direction, c.distance);
        EXPECT_EQ(step.Position, c.expected) << c.name;
        // The position alone does not tell an arrival from a move: a rounding error is corrected
        // to the centre with Moved false.
        EXPECT_EQ(step.Moved, c.moved) << c.name;
    }
}

}  // namespace
}  // namespace game
