#include "game/actors/monsters/strategy_utils.h"

#include <gtest/gtest.h>

#include "tests/game/actors/strategy_fixture.h"

namespace game {
namespace {

using strategytest::FakeMonster;
using strategytest::StrategyMap;

TEST(StrategyUtilsTest, WhatAMonsterMayStepOnto) {
    StrategyMap cells;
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

}  // namespace
}  // namespace game
