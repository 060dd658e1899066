/*
 * Checks when a level's exit swaps its closed gate for the open one, by killing the monsters one
 * at a time and stepping the level a single frame before looking again.
 */
#include "game/actors/level_exit.h"

#include <gtest/gtest.h>

#include "tests/game/actors/monster_world.h"

namespace game {
namespace {

using monstertest::kStep;
using monstertest::MonsterWorld;

TEST(LevelExitTest, OpensAtItsFirstUpdateAfterTheLastMonsterGoesEvenWithABossLeft) {
    MonsterWorld world;
    LevelExit& exit = world.map->AddExit(5, 5);
    Monster& first = world.AddMonster(MonsterSkin::MushRoom, {1.0f, 1.0f});
    Monster& second = world.AddMonster(MonsterSkin::MushRoom, {2.0f, 2.0f});
    ParseUtils::CreateEntity<Boss>(world.level);
    EXPECT_FALSE(exit.IsTriggered());
    EXPECT_TRUE(exit.ClosedGate()->IsActiveSelf());

    first.Kill();
    world.Run(kStep);
    EXPECT_FALSE(exit.IsTriggered());

    second.Kill();
    // The kill alone changes nothing: the exit notices the empty level in its own update, so a
    // frame has to run before the gate opens.
    EXPECT_FALSE(exit.IsTriggered());
    world.Run(kStep);
    EXPECT_TRUE(exit.IsTriggered());
    EXPECT_TRUE(exit.OpenGate()->IsActiveSelf());
    EXPECT_FALSE(exit.ClosedGate()->IsActiveSelf());

    // A monster spawned later does not close it again.
    world.AddMonster(MonsterSkin::MushRoom, {1.0f, 1.0f});
    world.Run(kStep);
    EXPECT_TRUE(exit.IsTriggered());
}

}  // namespace
}  // namespace game
