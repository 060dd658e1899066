/*
 * Drives the autoplay bot against a live MonsterWorld: one test reads the buttons it presses, the
 * other the picture of the grid it returns from Observe(). The bot is built first, and the hero,
 * monsters and blocks come after it, so its answers have to come from the level as it stands at
 * each call. No step of the world is run between a change and the next question.
 */
#include "game/actors/autoplay/autoplay_input_detector.h"

#include <gtest/gtest.h>

#include "game/actors/blocks/level_exit.h"
#include "tests/game/actors/monster_world.h"

namespace game {
namespace {

using monstertest::MonsterWorld;

TEST(AutoplayInputDetectorTest, RaisesTheShieldOnlyWhenAMonsterIsAboutToTouchAnUnprotectedHero) {
    MonsterWorld world;
    AutoplayInputDetector bot(world.level, [] { return 0.0f; });
    world.PushHero(3.0f, 3.0f);
    Monster& monster = world.AddMonster(MonsterSkin::Bee, {6.0f, 3.0f});
    EXPECT_FALSE(bot.IsPressed(ButtonControllerType::Shield)) << "three tiles away";

    // Only the position changes here, from a gap of 3 tiles to 1, so that alone must flip the
    // answer.
    monster.SetPosition({4.0f, 3.0f});
    EXPECT_TRUE(bot.IsPressed(ButtonControllerType::Shield)) << "next tile";
    EXPECT_FALSE(bot.IsPressed(ButtonControllerType::ThroughBomb));
    EXPECT_FALSE(bot.IsPressed(ButtonControllerType::ThroughSoftBlock));

    world.hero->EnableShield(5.0f);
    EXPECT_FALSE(bot.IsPressed(ButtonControllerType::Shield)) << "already shielded";
}

// The bot reads the grid again only when the map changes, but an exit opens without changing it.
TEST(AutoplayInputDetectorTest, ItsPictureFollowsTheGridAndTheExitsState) {
    using Cell = AutoplayWorld::Cell;
    MonsterWorld world;
    world.map->SetWidth(6);
    world.map->SetHeight(3);
    AutoplayInputDetector bot(world.level, [] { return 0.0f; });
    world.PushHero(1.0f, 1.0f);
    world.MapBlock(2, 1, true);
    world.MapBlock(3, 1, false);
    LevelExit& exit = world.map->AddExit(4, 1);

    EXPECT_EQ(bot.Observe().At({2, 1}), Cell::Soft);
    EXPECT_EQ(bot.Observe().At({3, 1}), Cell::Wall);
    EXPECT_EQ(bot.Observe().At({4, 1}), Cell::ExitClosed);

    // This leaves the tiles as they were: a picture refreshed only on map changes would still say
    // ExitClosed.
    exit.SetIsTriggered(true);
    EXPECT_EQ(bot.Observe().At({4, 1}), Cell::ExitOpen);

    world.map->SetTile(2, 1, std::nullopt, nullptr);
    world.map->SetBossWall(5, 1);
    const AutoplayWorld& seen = bot.Observe();
    EXPECT_EQ(seen.At({2, 1}), Cell::Free);
    EXPECT_EQ(seen.At({5, 1}), Cell::Wall);
    EXPECT_EQ(seen.At({4, 1}), Cell::ExitOpen);
}

}  // namespace
}  // namespace game
