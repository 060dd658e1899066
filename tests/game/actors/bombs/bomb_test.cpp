/*
 * Plays bombs through their whole life in a running level: planting, fuse, flames, chain
 * reactions, damage and reuse from the pool. Tests plant bombs directly or through the hero's
 * controller, advance simulated time with Run, then read the live entities, the map tiles and the
 * hero's hearts. Order matters in several of them, because the flame list is compared in the
 * sequence in which flames appear.
 */
#include "game/actors/bombs/bomb.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/actors/bombs/bomb_fire_renderer.h"
#include "game/services/audio.h"
#include "tests/game/actors/hero_world.h"

namespace game::herotest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// GoogleTest makes a new fixture for each test, so every test starts with its own world and no
// leftover bombs.
class BombTest : public ::testing::Test {
  protected:
    /// Past the fuse of bombs planted now.
    void Explode() { world.Run(kFuse + kStep); }

    HeroWorld world;
};

TEST_F(BombTest, TheFuseEndsInFlamesAlongRowAndColumnAndFreesTheTile) {
    world.BombAt(5, 5, 2);
    world.Run(kFuse - 0.1f);
    EXPECT_EQ(world.Live<Bomb>().size(), 1u);
    // The expectation is set only after the bomb was seen alive, and allows exactly one sound. The
    // next run ends 0.02 s past the fuse.
    EXPECT_CALL(*world.audio, PlaySound(brenvik::AudioId(Audio::BombExplosion)));
    world.Run(0.12f);

    EXPECT_TRUE(world.Live<Bomb>().empty());
    // Centre, then up, down, right and left, nearest first.
    EXPECT_THAT(world.FlameCells(),
                ElementsAre("5,5", "5,6", "5,7", "5,4", "5,3", "6,5", "7,5", "4,5", "3,5"));
    EXPECT_FALSE(world.map->GetTile(5, 5));
}

TEST_F(BombTest, WhatAFlameMeetsDecidesWhetherItsArmGoesOn) {
    Block& hard = world.MapBlock(7, 5, false);                                    // 2 right
    Block& soft = world.MapBlock(5, 6, true);                                     // 1 up
    BoosterBlock& booster = world.map->AddBoosterBlock(5, 3, BoosterType::Fire);  // 2 down
    // With length 3 each arm ends differently. Right stops before the hard block, leaving only
    // 6,5. Up burns the soft block's cell and stops there. Down reaches the booster at 5,3 and
    // goes no further. Left meets nothing and gets its full three cells.
    world.BombAt(5, 5, 3);
    Explode();

    EXPECT_THAT(world.FlameCells(), ElementsAre("5,5", "5,6", "5,4", "5,3", "6,5", "4,5", "3,5", "2,5"));
    EXPECT_TRUE(hard.IsAlive());
    EXPECT_FALSE(soft.IsAlive());
    EXPECT_FALSE(booster.IsAlive()) << "a dropped booster in the way is lost and stops the arm";
}

TEST_F(BombTest, BombsCaughtByAnExplosionGoOffAfterItInTheOrderTheyWereHit) {
    Bomb& first = world.BombAt(5, 5, 3);
    world.Run(1.0f);
    Bomb& left = world.BombAt(3, 5, 1);   // 2 left: hit last
    Bomb& above = world.BombAt(5, 7, 1);  // 2 up: hit first
    // Together with the first second this reaches one step past the first bomb's fuse. The other
    // two still have about a second left, so only the chain can set them off now.
    world.Run(kFuse - 1.0f + kStep);

    std::vector<const Bomb*> owners;
    // Neighbouring flames with the same owner collapse into one entry, so the list gives the order
    // of the explosions. Flames of two bombs mixed together would show up as a repeated owner.
    for (BombFire* fire : world.Live<BombFire>()) {
        if (owners.empty() || owners.back() != fire->Owner()) {
            owners.push_back(fire->Owner());
        }
    }
    EXPECT_THAT(owners, ElementsAre(&first, &above, &left));
    // The first bomb lights 13 cells: its centre plus four arms of three.
    const std::vector<std::string> cells = world.FlameCells();
    // The first bomb's left arm runs on past the other bomb to its full length.
    EXPECT_THAT(std::vector<std::string>(cells.begin(), cells.begin() + 13),
                ElementsAre("5,5", "5,6", "5,7", "5,8", "5,4", "5,3", "5,2", "6,5", "7,5", "8,5", "4,5",
                            "3,5", "2,5"));
    EXPECT_TRUE(world.Live<Bomb>().empty());
}

TEST_F(BombTest, AnEatenBombVanishesWithoutFlamesAndFreesItsTile) {
    Bomb& bomb = world.BombAt(4, 4, 2);
    EXPECT_CALL(*world.audio, PlaySound(brenvik::AudioId(Audio::BombExplosion))).Times(0);
    // Cleared before Kill, so that this death lights no flames and plays no explosion sound.
    bomb.SetCanSpawnFire(false);
    bomb.Kill();
    EXPECT_TRUE(world.Live<BombFire>().empty());
    EXPECT_FALSE(world.map->GetTile(4, 4));
    // Running past the moment the fuse would have ended shows that no explosion was left waiting
    // in the schedule.
    world.Run(kFuse + kStep);
    EXPECT_TRUE(world.Live<BombFire>().empty()) << "its fuse went with it";
}

TEST_F(BombTest, FlamesBurnHalfASecondAndTheirPictureFollowsTheirAge) {
    // Length 0 lights the bomb's own cell only, which gives the test a single flame to follow.
    Bomb& bomb = world.BombAt(1, 1, 0);
    bomb.SetSkin(BombSkin::Blue);
    Explode();
    ASSERT_EQ(world.Live<BombFire>().size(), 1u);
    BombFire& fire = *world.Live<BombFire>()[0];
    EXPECT_EQ(fire.Skin(), BombSkin::Blue);
    ASSERT_NE(fire.Renderer()->Sprite(), nullptr);
    EXPECT_EQ(*fire.Renderer()->Sprite(), "ice_0");
    world.Run(0.3f);
    EXPECT_NEAR(fire.Renderer()->Time(), 0.3f, 0.03f);
    EXPECT_EQ(*fire.Renderer()->Sprite(), "ice_1");
    // Brings the flame's age to about 0.52 s, just past its half second.
    world.Run(0.22f);
    EXPECT_TRUE(world.Live<BombFire>().empty());
}

TEST_F(BombTest, FlamesOfOneBombCostOneHeartAndFlamesOfTwoBombsTwo) {
    // The shield takes the first hit and the stun would hide a second one: what is left to see is
    // whether the second flame's touch counts at all. The hero overlaps cells 5 and 6 of row 5.
    struct Case {
        const char* name;
        std::vector<Vec2Int> bombs;
        bool shieldLeft;
        int32_t heartsLeft;
    };
    // In both cases the shield absorbs one hit. With one bomb the flame in the second cell has the
    // same source and does not count, so 3 hearts stay. With two bombs the other one's flame
    // counts and leaves 2.
    const Case cases[] = {{"one bomb", {{4, 5}, {9, 5}}, false, 3},
                          {"two bombs", {{4, 5}, {7, 5}}, false, 2}};
    for (const Case& c : cases) {
        // A new world for each case, so hearts and shield start out equal.
        HeroWorld fresh;
        Character& hero = fresh.PushHero(5.5f, 5.0f);
        hero.EnableShield(10.0f);
        // Length 2 from (4, 5) reaches 5 and 6; from (9, 5) it falls short; from (7, 5) it
        // reaches 6 as well.
        for (const Vec2Int at : c.bombs) {
            // No bomb's flames reach the other bomb: from 4 the arm ends at 6, from 7 at 5. Each
            // goes off by its own fuse, not in a chain.
            fresh.BombAt(at.x, at.y, 2);
        }
        fresh.Run(kFuse + 3 * kStep);
        EXPECT_EQ(hero.IsShieldActive(), c.shieldLeft) << c.name;
        EXPECT_EQ(fresh.Hearts(), c.heartsLeft) << c.name;
    }
}

TEST_F(BombTest, AHeroOnItsLastHeartDiesInItsOwnBlast) {
    world.boosters->stacks[BoosterType::Heart] = 1;
    world.PushHero(3.0f, 3.0f);
    world.controller->plant = true;
    world.Run(kFuse + 0.1f);
    EXPECT_THAT(world.failed, ElementsAre(FailureReason::Killed));
    EXPECT_EQ(world.manager->Character(), nullptr);
    EXPECT_EQ(world.Live<CharacterDie>().size(), 1u);
    // Longer than a flame burns, so the flames can only be gone if the level kept updating after
    // the hero died.
    world.Run(0.6f);
    EXPECT_TRUE(world.Live<BombFire>().empty()) << "the level goes on running without a hero";
}

TEST_F(BombTest, TheHeroWalksOffItsFreshBombButNotBackOntoIt) {
    Character& hero = world.PushHero(2.0f, 2.0f);
    world.controller->plant = true;
    world.Run(kStep);
    // These assertions stop the test before the first element of a possibly empty list is used.
    ASSERT_TRUE(world.controller->planted);
    ASSERT_EQ(world.Live<Bomb>().size(), 1u);
    Bomb& bomb = *world.Live<Bomb>()[0];
    EXPECT_TRUE(bomb.IsNew());
    const auto& layers = world.level.EntityManager().Physics().Layers();
    // The hero stands on the bomb it just planted, so its layer must let it through new bombs or
    // it would be stuck.
    EXPECT_EQ(layers.NameOf(hero.Body().Colliders()[0].Layer()), "Ignore New Bomb");

    world.controller->direction = {1.0f, 0.0f};
    world.Run(0.4f);
    EXPECT_GT(hero.Position().x, 3.2f);
    // Walking off changes both sides: the bomb becomes old and the hero goes back to the layer
    // that old bombs block.
    EXPECT_FALSE(bomb.IsNew());
    EXPECT_EQ(layers.NameOf(bomb.Physics().Collider().Layer()), "Old Bomb");
    EXPECT_EQ(layers.NameOf(hero.Body().Colliders()[0].Layer()), "Normal");

    world.controller->direction = {-1.0f, 0.0f};
    world.Run(0.5f);
    EXPECT_GE(hero.Position().x, 2.9f) << "an old bomb blocks";

    world.manager->SetCanMoveThroughBomb(true);
    world.Run(0.3f);
    EXPECT_LT(hero.Position().x, 2.5f) << "unless the hero passes bombs";
}

TEST_F(BombTest, AMonsterOnTheBombKeepsItNewButTheHeroStillCannotComeBack) {
    Character& hero = world.PushHero(2.0f, 2.0f);
    hero.EnableInvincible(100.0f);  // the monster is harmless here
    TestMonster& monster = world.Monster({2.0f, 2.0f});
    world.controller->plant = true;
    world.Run(kStep);
    ASSERT_EQ(world.Live<Bomb>().size(), 1u);
    Bomb& bomb = *world.Live<Bomb>()[0];

    world.controller->direction = {1.0f, 0.0f};
    world.Run(0.4f);
    EXPECT_TRUE(bomb.IsNew()) << "the monster still stands on it";
    EXPECT_TRUE(monster.touch.IsTouchingNewBomb());
    // The bomb's state and the hero's touch are tracked apart. The bomb is still new because of
    // the monster, but the hero has let go of it and so no longer passes through new bombs.
    EXPECT_FALSE(hero.TouchComponent()->IsTouchingNewBomb());

    world.controller->direction = {-1.0f, 0.0f};
    world.Run(0.5f);
    EXPECT_GE(hero.Position().x, 2.9f);

    // Moving the body away takes the last toucher off the bomb; the steps that follow let the
    // physics notice.
    monster.body.SetPosition({2.0f, 5.0f});
    world.Run(kStep * 2);
    EXPECT_FALSE(bomb.IsNew());
    EXPECT_FALSE(monster.touch.IsTouchingNewBomb());
}

TEST_F(BombTest, EachLifeOfABombHurtsAVictimOnceEvenWhileItsOldFlamesStillBurn) {
    Bomb& bomb = world.BombAt(1, 1, 0);
    Explode();
    ASSERT_EQ(world.Live<BombFire>().size(), 1u);
    // Kept from the first life: the pool reuses the bomb while this flame still burns, so the
    // flame's owner is by now a bomb in its second life.
    BombFire& oldFlame = *world.Live<BombFire>()[0];
    Bomb& reused = world.BombAt(6, 6, 1);
    ASSERT_EQ(&reused, &bomb) << "the pool hands the same object out again";

    const Block& victim = world.MapBlock(9, 9, true);
    // Damage answers true the first time a victim is hit and false after that. The old flame has
    // used up the first life's hit, yet the reused bomb still gets its own.
    EXPECT_TRUE(oldFlame.Damage(victim));
    EXPECT_FALSE(oldFlame.Damage(victim));
    EXPECT_TRUE(reused.Damage(victim)) << "the new life has hurt nobody yet";
    EXPECT_FALSE(reused.Damage(victim));
}

}  // namespace
}  // namespace game::herotest
