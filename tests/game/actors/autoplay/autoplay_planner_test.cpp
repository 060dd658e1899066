#include "game/actors/autoplay/autoplay_planner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Goal = AutoplayDecision::Goal;

/// A world drawn as rows, top row first: '#' wall, 's' soft block, '.' floor, 'b' booster,
/// 'E' open exit, 'e' closed exit, 'H' the hero, 'M' a monster, 'B' a bomb (fuse set afterwards).
AutoplayWorld Draw(const std::vector<std::string>& rows, float fuse = 2.0f) {
    AutoplayWorld world;
    world.Height = static_cast<int32_t>(rows.size());
    world.Width = static_cast<int32_t>(rows.front().size());
    world.Cells.assign(static_cast<size_t>(world.Width * world.Height), AutoplayWorld::Cell::Free);
    world.CanPlant = true;
    world.FireLength = 2;
    world.SecondsPerTile = 0.25f;
    world.FuseSeconds = 2.0f;
    for (int32_t row = 0; row < world.Height; ++row) {
        for (int32_t x = 0; x < world.Width; ++x) {
            const Vec2Int cell{x, world.Height - 1 - row};
            switch (rows[static_cast<size_t>(row)][static_cast<size_t>(x)]) {
                case '#':
                    world.Set(cell, AutoplayWorld::Cell::Wall);
                    break;
                case 's':
                    world.Set(cell, AutoplayWorld::Cell::Soft);
                    break;
                case 'b':
                    world.Set(cell, AutoplayWorld::Cell::Booster);
                    break;
                case 'E':
                    world.Set(cell, AutoplayWorld::Cell::ExitOpen);
                    break;
                case 'e':
                    world.Set(cell, AutoplayWorld::Cell::ExitClosed);
                    break;
                case 'H':
                    world.Hero = cell;
                    break;
                case 'M':
                    world.Monsters.push_back({{static_cast<float>(x), static_cast<float>(cell.y)}, 1.5f});
                    break;
                case 'B':
                    world.Set(cell, AutoplayWorld::Cell::Bomb);
                    world.Bombs.push_back({cell, 2, fuse});
                    break;
                default:
                    break;
            }
        }
    }
    return world;
}

/// Plays the planner's walk out tile by tile in simulated time (a tile per SecondsPerTile) and
/// fails if the hero is ever on a cell while it burns.
void ExpectWalkStaysClear(AutoplayWorld world, int tiles) {
    const AutoplayPlanner::DangerMap danger = AutoplayPlanner::ComputeDanger(world);
    float now = 0.0f;
    for (int i = 0; i < tiles; ++i) {
        const AutoplayDecision decision = AutoplayPlanner::Decide(world);
        if (!decision.Next) {
            break;
        }
        world.Hero = *decision.Next;
        now += world.SecondsPerTile;
        for (AutoplayWorld::BombInfo& bomb : world.Bombs) {
            bomb.FuseLeft -= world.SecondsPerTile;
        }
        const auto& windows = danger[static_cast<size_t>(world.Hero.x + world.Hero.y * world.Width)];
        for (const AutoplayPlanner::Window& window : windows) {
            const bool inside = now >= window.Begin + AutoplayPlanner::kSafetyMargin &&
                                now <= window.End - AutoplayPlanner::kSafetyMargin;
            EXPECT_FALSE(inside) << "on (" << world.Hero.x << ", " << world.Hero.y << ") at " << now;
        }
    }
}

TEST(AutoplayPlannerTest, BlastLinesStopAtWallsAndAtTheFirstBlockOrBoosterAndChainThroughBombs) {
    AutoplayWorld world = Draw({
        "#######",  //
        "#..s..#",  //
        "#B.B.b#",  //
        "#######",
    });
    world.Bombs[0].FuseLeft = 0.5f;
    world.Bombs[1].FuseLeft = 3.0f;
    const AutoplayPlanner::DangerMap danger = AutoplayPlanner::ComputeDanger(world);
    const auto windowsAt = [&](int32_t x, int32_t y) {
        return danger[static_cast<size_t>(x + y * world.Width)];
    };
    // The second bomb goes off with the first: its own fuse of 3 s no longer counts.
    ASSERT_EQ(windowsAt(4, 1).size(), 1u);
    EXPECT_NEAR(windowsAt(4, 1)[0].Begin, 0.5f - AutoplayPlanner::kSafetyMargin, 1e-5f);
    // The booster burns and stops the arm; the soft block above the second bomb too.
    EXPECT_FALSE(windowsAt(5, 1).empty());
    EXPECT_FALSE(windowsAt(3, 2).empty());
    EXPECT_TRUE(windowsAt(3, 3).empty());  // wall
    // Nothing at (4, 2): no bomb's line crosses it.
    EXPECT_TRUE(windowsAt(4, 2).empty());
}

TEST(AutoplayPlannerTest, NeverStepsIntoABlastLineThatGoesOffBeforeItCanLeave) {
    // The only way on runs through the bomb's column, which goes off in 0.3 s: the hero must
    // wait where it is, outside the line, rather than cross.
    AutoplayWorld world = Draw(
        {
            "#######",  //
            "###B###",  //
            "#.H....",  //
            "#######",
        },
        0.3f);
    world.CanPlant = false;
    world.Set({6, 1}, AutoplayWorld::Cell::Booster);  // a lure beyond the line
    const AutoplayDecision first = AutoplayPlanner::Decide(world);
    EXPECT_NE(first.Next, std::optional<Vec2Int>(Vec2Int{3, 1}));  // (3, 1) lies in the bomb's line
    ExpectWalkStaysClear(world, 8);

    // Nor with a long fuse: an unhurried walk keeps off every tile that is going to burn.
    world.Bombs[0].FuseLeft = 5.0f;
    EXPECT_NE(AutoplayPlanner::Decide(world).Next, std::optional<Vec2Int>(Vec2Int{3, 1}));
    // Once the bomb has gone, the booster is fair game.
    world.Bombs.clear();
    world.Set({3, 2}, AutoplayWorld::Cell::Free);
    EXPECT_EQ(AutoplayPlanner::Decide(world).Aim, Goal::Booster);
    EXPECT_EQ(AutoplayPlanner::Decide(world).Next, std::optional<Vec2Int>(Vec2Int{3, 1}));
}

TEST(AutoplayPlannerTest, PlantsNextToABlockOnlyWithAWayOut) {
    // A dead end one tile long: a length-2 blast covers it all, so no bomb.
    AutoplayWorld trapped = Draw({
        "#####",  //
        "#H.s#",  //
        "#####",
    });
    EXPECT_FALSE(AutoplayPlanner::Decide(trapped).Plant);

    // A side corridor out of the line: plant, then take it.
    AutoplayWorld open = Draw({
        "#####",  //
        "#.###",  //
        "#.###",  //
        "#..Hs",  //
        "#####",
    });
    const AutoplayDecision decision = AutoplayPlanner::Decide(open);
    EXPECT_TRUE(decision.Plant);
    EXPECT_EQ(decision.Aim, Goal::Bomb);
    EXPECT_EQ(decision.Next, std::optional<Vec2Int>(Vec2Int{2, 1}));
    // Fleeing from the bomb it just planted, it reaches a cell out of the blast before it goes off.
    open.Set(open.Hero, AutoplayWorld::Cell::Bomb);
    open.Bombs.push_back({open.Hero, open.FireLength, open.FuseSeconds});
    open.CanPlant = false;
    ExpectWalkStaysClear(open, 6);
    AutoplayWorld walked = open;
    for (int i = 0; i < 6; ++i) {
        const AutoplayDecision step = AutoplayPlanner::Decide(walked);
        if (!step.Next) {
            break;
        }
        walked.Hero = *step.Next;
    }
    EXPECT_EQ(walked.Hero, (Vec2Int{1, 2}));  // round the corner, out of both arms
}

TEST(AutoplayPlannerTest, PrefersTheOpenExitThenBoostersAndKeepsAwayFromMonsters) {
    AutoplayWorld world = Draw({
        "#######",  //
        "#b.H..E",  //
        "#######",
    });
    EXPECT_EQ(AutoplayPlanner::Decide(world).Aim, Goal::Exit);
    EXPECT_EQ(AutoplayPlanner::Decide(world).Next, std::optional<Vec2Int>(Vec2Int{4, 1}));
    world.Set({6, 1}, AutoplayWorld::Cell::ExitClosed);
    EXPECT_EQ(AutoplayPlanner::Decide(world).Aim, Goal::Booster);

    // A monster next to the hero: get away from it, never towards it.
    AutoplayWorld chased = Draw({
        "#######",  //
        "#..HM.#",  //
        "#######",
    });
    chased.CanPlant = false;
    const AutoplayDecision away = AutoplayPlanner::Decide(chased);
    EXPECT_EQ(away.Aim, Goal::Flee);
    EXPECT_EQ(away.Next, std::optional<Vec2Int>(Vec2Int{2, 1}));
}

TEST(AutoplayPlannerTest, TheSameWorldAlwaysGivesTheSameMove) {
    const AutoplayWorld world = Draw({
        "#########",  //
        "#.s...s.#",  //
        "#.#.#.#.#",  //
        "#...H...#",  //
        "#.#.#.#.#",  //
        "#.s...s.#",  //
        "#########",
    });
    const AutoplayDecision first = AutoplayPlanner::Decide(world);
    for (int i = 0; i < 5; ++i) {
        const AutoplayDecision again = AutoplayPlanner::Decide(world);
        EXPECT_EQ(again.Next, first.Next);
        EXPECT_EQ(again.Plant, first.Plant);
    }
}

}  // namespace
}  // namespace game
