/*
 * Follows a booster lying on the map until something removes it: the hero's touch applies it, a
 * flame burns it, and a monster leaves it alone. Either removal frees the tile, unless an exit has
 * taken over its record. Boosters are placed through the map, and world.Run() gives contacts and
 * bombs the time to take effect.
 */
#include "game/actors/blocks/booster_block.h"

#include <gtest/gtest.h>

#include "game/actors/blocks/booster_renderer.h"
#include "game/services/audio.h"
#include "tests/game/actors/monster_world.h"

namespace game {
namespace {

using monstertest::MonsterWorld;
using ::testing::_;
using ::testing::AnyNumber;

TEST(BoosterBlockTest, TheHeroPicksItUpWithItsSound) {
    struct Case {
        BoosterType type;
        Audio sound;
    };
    for (const Case& c :
         {Case{BoosterType::Skate, Audio::PickSkate}, Case{BoosterType::Heart, Audio::PickHeart},
          Case{BoosterType::Clock, Audio::PickBooster}}) {
        MonsterWorld world;
        BoosterBlock& booster = world.map->AddBoosterBlock(2, 1, c.type);
        // The count is compared with its starting value, so the test does not depend on what each
        // type starts with.
        const int32_t before = world.boosters->GetStackableBooster(c.type);
        // The catch-all has to come first, since gMock tries the newest expectation first. The
        // other way round it would swallow the pick-up sound and the exact count below would fail.
        EXPECT_CALL(*world.audio, PlaySound(_)).Times(AnyNumber());
        EXPECT_CALL(*world.audio, PlaySound(brenvik::AudioId(c.sound))).Times(1);

        world.PushHero(2.0f, 1.0f);
        world.Run(0.06f);

        EXPECT_FALSE(booster.IsAlive());
        EXPECT_EQ(world.boosters->GetStackableBooster(c.type), before + 1);
        EXPECT_FALSE(world.map->GetTile(2, 1).has_value());
    }
}

TEST(BoosterBlockTest, ShowsOnlyThePictureOfItsType) {
    MonsterWorld world;
    BoosterBlock& booster = world.map->AddBoosterBlock(2, 1, BoosterType::Heart);
    // Layers are indexed by booster type and may hold null for a type without a picture.
    for (std::size_t i = 0; i < booster.Layers().size(); ++i) {
        if (booster.Layers()[i] != nullptr) {
            EXPECT_EQ(booster.Layers()[i]->IsVisible(), i == static_cast<std::size_t>(BoosterType::Heart))
                << i;
        }
    }
    // The loop skips null layers and would pass with none at all, so the heart's own layer is
    // required here.
    ASSERT_NE(booster.Layers()[static_cast<std::size_t>(BoosterType::Heart)], nullptr);
    EXPECT_EQ(booster.Layers()[static_cast<std::size_t>(BoosterType::Heart)]->Sprite(), "heart");
}

TEST(BoosterBlockTest, AMonsterLeavesItButAFlameBurnsItAndFreesItsTile) {
    MonsterWorld world;
    BoosterBlock& booster = world.map->AddBoosterBlock(3, 1, BoosterType::Fire);
    world.AddMonster(MonsterSkin::MushRoom, {3.0f, 1.0f});
    world.Run(0.1f);
    EXPECT_TRUE(booster.IsAlive());

    // The bomb lies one tile to the left, and 2.1 s is enough for it to go off and its flame to
    // reach (3, 1).
    ASSERT_TRUE(world.map->AddBomb(2, 1, 1, *world.hero));
    world.Run(2.1f);
    EXPECT_FALSE(booster.IsAlive());
    EXPECT_FALSE(world.map->GetTile(3, 1).has_value());
}

TEST(BoosterBlockTest, ABoosterUnderTheExitLeavesTheExitsRecordAlone) {
    MonsterWorld world;
    BoosterBlock& booster = world.map->AddBoosterBlock(2, 1, BoosterType::Fire);
    // Added second, the exit takes over the record of the tile both stand on. The booster must
    // then leave without clearing it, or the map would lose its exit.
    world.map->AddExit(2, 1);
    world.PushHero(2.0f, 1.0f);
    world.Run(0.06f);

    EXPECT_FALSE(booster.IsAlive());
    ASSERT_TRUE(world.map->GetTile(2, 1).has_value());
    EXPECT_EQ(world.map->GetTile(2, 1)->Type, TileType::LevelExit);
}

}  // namespace
}  // namespace game
