#include "game/actors/autoplay/autoplay_input_detector.h"

#include <gtest/gtest.h>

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

    monster.SetPosition({4.0f, 3.0f});
    EXPECT_TRUE(bot.IsPressed(ButtonControllerType::Shield)) << "next tile";
    EXPECT_FALSE(bot.IsPressed(ButtonControllerType::ThroughBomb));
    EXPECT_FALSE(bot.IsPressed(ButtonControllerType::ThroughSoftBlock));

    world.hero->EnableShield(5.0f);
    EXPECT_FALSE(bot.IsPressed(ButtonControllerType::Shield)) << "already shielded";
}

}  // namespace
}  // namespace game
