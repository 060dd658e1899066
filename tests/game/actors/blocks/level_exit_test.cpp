/*
 * Checks when a level exit opens and whom it lets out. The exit looks for remaining monsters in
 * its own update, so a kill takes effect at the next step of world.Run(), and once open it stays
 * open. A hero in the doorway completes the level with EnterDoor, even one who was standing there
 * before the door opened.
 */
#include "game/actors/blocks/level_exit.h"

#include <gtest/gtest.h>

#include "game/services/audio.h"
#include "tests/game/actors/monster_world.h"

namespace game {
namespace {

using monstertest::kStep;
using monstertest::MonsterWorld;
using ::testing::AnyNumber;

TEST(LevelExitTest, OpensAtItsFirstUpdateAfterTheLastMonsterGoesEvenWithABossLeft) {
    MonsterWorld world;
    LevelExit& exit = world.map->AddExit(5, 5);
    Monster& first = world.AddMonster(MonsterSkin::MushRoom, {1.0f, 1.0f});
    Monster& second = world.AddMonster(MonsterSkin::MushRoom, {2.0f, 2.0f});
    // The boss stays alive throughout: it must not count as a monster that keeps the door shut.
    ParseUtils::CreateEntity<Boss>(world.level);
    EXPECT_FALSE(exit.IsTriggered());
    EXPECT_TRUE(exit.ClosedGate()->IsActiveSelf());

    first.Kill();
    world.Run(kStep);
    EXPECT_FALSE(exit.IsTriggered());

    second.Kill();
    // Kill() alone changes nothing yet; the exit notices in the single step that follows.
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

TEST(LevelExitTest, AHeroAlreadyStandingInTheDoorwayWhenItOpensLeavesThroughIt) {
    struct Case {
        const char* name;
        engine::Vec2 walk;  // after meeting the closed door
        bool popped;
        bool leaves;
    };
    // All three heroes touch the closed door first, so the exit has met each of them. Only the one
    // still in the doorway at the opening may leave; the one who walked off to the right and the
    // one popped from the map must have been forgotten.
    for (const Case& c : {Case{"stays in the doorway", {}, false, true},
                          Case{"stepped off first", {1.0f, 0.0f}, false, false},
                          Case{"taken off the map first", {}, true, false}}) {
        MonsterWorld world;
        std::vector<CompleteReason> completed;
        world.level.StateManager().AddObserver(
            {.Completed = [&completed](CompleteReason reason) { completed.push_back(reason); }});
        EXPECT_CALL(*world.audio, PlaySound(::testing::_)).Times(AnyNumber());
        // Declared after the catch-all so that it is matched first. Times(0) turns any door sound
        // into a failure for the two heroes who stay.
        EXPECT_CALL(*world.audio, PlaySound(brenvik::AudioId(Audio::EnterDoor))).Times(c.leaves ? 1 : 0);
        LevelExit& exit = world.map->AddExit(5, 5);
        Monster& last = world.AddMonster(MonsterSkin::MushRoom, {1.0f, 1.0f});
        world.PushHero(5.0f, 5.0f);
        world.Run(0.1f);  // the hero meets the closed door, which lets nobody out
        world.controller->direction = c.walk;
        world.Run(0.5f);
        // Stops the walker, so it cannot wander during the steps that follow the kill.
        world.controller->direction = {};
        if (c.popped) {
            world.hero->Pop();
        }
        // Nothing may have completed so far, which ties any completion found below to the opening
        // of the door.
        ASSERT_TRUE(completed.empty()) << c.name;

        last.Kill();
        world.Run(kStep);
        ASSERT_TRUE(exit.IsTriggered()) << c.name;
        world.Run(0.5f);  // and only once, however long it stays
        // The whole list is compared, so a second completion during the extra half second would
        // fail as well.
        EXPECT_EQ(completed,
                  c.leaves ? std::vector{CompleteReason::EnterDoor} : std::vector<CompleteReason>{})
            << c.name;
    }
}

}  // namespace
}  // namespace game
