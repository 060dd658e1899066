/*
 * Runs whole monsters in a small level: bombs hurt them or are swallowed, the pool reuses them,
 * their model moves and turns them, and their death leaves a puff. Each test places monsters and
 * bombs, lets time pass with Run and then looks at the monster, the map and the live entities.
 * Sounds go to a mock, whose expectations have to be set before the bombs that cause the sounds.
 */
#include "game/actors/monsters/monster.h"

#include <gtest/gtest.h>

#include "game/actors/bombs/bomb_touch_component.h"
#include "game/actors/monsters/health_monster_renderer.h"
#include "game/level/monster_config.h"
#include "game/services/audio.h"
#include "tests/game/actors/monster_world.h"

namespace game {
namespace {

using monstertest::MonsterWorld;
using ::testing::AnyNumber;

class MonsterTest : public ::testing::Test {
  protected:
    /// A monster that never moves by itself.
    Monster& StillMonster(int32_t health, engine::Vec2 at) {
        // The config sets the skin and the health and nothing else. It goes in together with the
        // position through the creation callback, which serves a reused monster as well as a new
        // one.
        auto config = std::make_shared<DefaultMonsterConfig>();
        config->SetSkin(MonsterSkin::Bee);
        config->SetHealth(health);
        return ParseUtils::CreateEntity<Monster>(world.level, [&](Monster& monster) {
            monster.SetConfig(config);
            monster.SetPosition(at);
        });
    }

    MonsterWorld world;
};

TEST_F(MonsterTest, EachBombCostsOneHeartHoweverManyOfItsFlamesTouch) {
    // Between (1, 1) and (2, 1) it stands in two flames of a bomb at (1, 1).
    Monster& monster = StillMonster(2, {1.5f, 1.0f});
    EXPECT_EQ(monster.Health(), 2);
    EXPECT_FALSE(monster.HealthRenderer()->IsShown());
    // The catch-all has to come first. The mock tries the newest expectation first, so MonsterHit
    // is counted by the one below and other sounds fall through to this one.
    EXPECT_CALL(*world.audio, PlaySound(::testing::_)).Times(AnyNumber());
    // Bumping into each bomb and being burnt by each bomb.
    EXPECT_CALL(*world.audio, PlaySound(brenvik::AudioId(Audio::MonsterHit))).Times(4);

    ASSERT_TRUE(world.map->AddBomb(1, 1, 1, *world.hero));
    // Long enough for the bomb to go off and burn, short enough that the number is still popping.
    world.Run(2.1f);
    EXPECT_EQ(monster.Health(), 1);
    EXPECT_TRUE(monster.HealthRenderer()->IsShown());
    EXPECT_EQ(monster.HealthRenderer()->Text(), "1");
    world.Run(2.1f);  // the pop is over
    EXPECT_FALSE(monster.HealthRenderer()->IsShown());

    // The second bomb lies on the other tile the monster overlaps and takes the last heart.
    ASSERT_TRUE(world.map->AddBomb(2, 1, 1, *world.hero));
    world.Run(2.1f);
    EXPECT_FALSE(monster.IsAlive());
    ASSERT_EQ(world.Live<MonsterDie>().size(), 1u);
    EXPECT_EQ(world.Live<MonsterDie>()[0]->GetNode().LocalPosition().x, 1.5f);
}

TEST_F(MonsterTest, AMonsterBackFromThePoolStartsWithNoHeartsShown) {
    // Killed with hearts left, as the level's teardown kills it; its next life has fewer.
    Monster& first = StillMonster(3, {1.0f, 1.0f});
    first.Kill();
    // One step after the kill lets the object go back to the pool, so that the next creation can
    // pick it up.
    world.Run(monstertest::kStep);
    // Going from 3 hearts to 1 would look like a hit to a renderer that still remembered the
    // earlier life.
    Monster& second = StillMonster(1, {2.0f, 2.0f});
    // Without reuse the checks below would prove nothing, so the test stops here.
    ASSERT_EQ(&second, &first) << "the same object, reused";

    EXPECT_FALSE(second.HealthRenderer()->IsShown());
    world.Run(0.3f);  // a pop would have grown in by now
    EXPECT_FALSE(second.HealthRenderer()->IsShown());
}

TEST_F(MonsterTest, APacmanSwallowsAFreshBombAndFreesItsTileOthersOnlyBumpIntoIt) {
    struct Case {
        MonsterSkin skin;
        bool swallowed;
        int hits;  // the bump, and the flame when the bomb goes off
    };
    // The Pacman gets the bump alone, as a swallowed bomb leaves no flame. The Bee gets the bump
    // and the flame.
    for (const Case& c : {Case{MonsterSkin::Pacman, true, 1}, Case{MonsterSkin::Bee, false, 2}}) {
        // Each case has its own world, so its mock counts the hits of that case alone and checks
        // them when the world goes.
        MonsterWorld level;
        // Boxed in, so it cannot walk off the bomb.
        for (const auto& [x, y] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 2}}) {
            level.MapBlock(x, y, false);
        }
        level.AddMonster(c.skin, {1.0f, 1.0f});
        EXPECT_CALL(*level.audio, PlaySound(::testing::_)).Times(AnyNumber());
        EXPECT_CALL(*level.audio, PlaySound(brenvik::AudioId(Audio::MonsterHit))).Times(c.hits);

        ASSERT_TRUE(level.map->AddBomb(1, 1, 1, *level.hero));
        // Enough time for the touch, but well before the fuse ends.
        level.Run(0.1f);

        EXPECT_EQ(level.Live<Bomb>().empty(), c.swallowed);
        EXPECT_EQ(level.map->GetTile(1, 1).has_value(), !c.swallowed);
        // Now 2.1 seconds in all: the Bee's bomb has gone off and its flames are still there.
        level.Run(2.0f);
        EXPECT_EQ(level.Live<BombFire>().empty(), c.swallowed) << "flames after the fuse";
    }
}

TEST_F(MonsterTest, ItsModelTurnsItTowardsEachRealMove) {
    Monster& monster = StillMonster(1, {3.0f, 3.0f});
    IMonster& model = monster.Model();

    model.SetPosition({3.5f, 3.0f});
    EXPECT_EQ(monster.Direction(), MoveDirection::Right);
    // Writing the same position again is no move, so the facing stays.
    model.SetPosition({3.5f, 3.0f});
    EXPECT_EQ(monster.Direction(), MoveDirection::Right);
    model.SetPosition({3.5f, 2.5f});
    EXPECT_EQ(monster.Direction(), MoveDirection::Down);
    EXPECT_EQ(monster.Position(), (engine::Vec2{3.5f, 2.5f}));
    // The depth follows the height: y 2.5 gives z 0.025, a hundredth of it.
    EXPECT_FLOAT_EQ(monster.GetNode().LocalPosition().z, 0.025f);
    // No step has run, so the body was moved by SetPosition itself.
    EXPECT_EQ(monster.Physics().Body().Position().y, 2.5f);
}

TEST_F(MonsterTest, ItsSensorIsOnTheLayerItsAbilitiesGive) {
    const engine::PhysicsLayers& layers = world.level.EntityManager().Physics().Layers();
    struct Case {
        MonsterSkin skin;
        const char* layer;
    };
    // One skin for each mix of abilities: none, through soft blocks, through bombs, and through
    // both.
    for (const Case& c : {Case{MonsterSkin::Bee, "Normal"}, Case{MonsterSkin::Coin, "Ignore Soft Block"},
                          Case{MonsterSkin::GreenJelly, "Ignore Bomb"},
                          Case{MonsterSkin::Squid, "Ignore Bomb and Soft Block"}}) {
        Monster& monster = world.AddMonster(c.skin, {1.0f, 1.0f});
        EXPECT_EQ(monster.Physics().Trigger().Layer(), layers.IndexOf(c.layer)) << c.layer;
        EXPECT_TRUE(monster.Physics().Trigger().IsSensor());
    }

    // Standing on a fresh bomb it may walk off it, and is held by it again once the bomb is old.
    Monster& bee = world.AddMonster(MonsterSkin::Bee, {4.0f, 4.0f});
    ASSERT_TRUE(world.map->AddBomb(4, 4, 1, *world.hero));
    // The cast relies on the tile holding the bomb that was just added.
    const Bomb& bomb = static_cast<const Bomb&>(*world.map->GetTile(4, 4)->Entity);
    // The touch is reported by hand without running the world, so the layer has to change within
    // the call.
    bee.TouchComponent()->AddTouchingNewBomb(bomb);
    EXPECT_EQ(bee.Physics().Trigger().Layer(), layers.IndexOf("Ignore New Bomb"));
    bee.TouchComponent()->RemoveTouchingNewBomb(bomb);
    EXPECT_EQ(bee.Physics().Trigger().Layer(), layers.IndexOf("Normal"));
}

TEST_F(MonsterTest, ItsDeathShowsThePuffOnceAndGoesAfterTwoAndAHalfSeconds) {
    Monster& monster = StillMonster(1, {2.0f, 2.0f});
    monster.SetDirection(MoveDirection::Left);
    monster.Kill();
    ASSERT_EQ(world.Live<MonsterDie>().size(), 1u);
    // This reference is good only while the puff lives. After the last run the test asks the level
    // instead.
    MonsterDie& die = *world.Live<MonsterDie>()[0];
    EXPECT_EQ(die.Direction(), MoveDirection::Left);
    ASSERT_NE(die.Picture(), nullptr);
    EXPECT_EQ(*die.Picture(), "puff_0");

    world.Run(0.3f);
    ASSERT_NE(die.Picture(), nullptr);
    EXPECT_EQ(*die.Picture(), "puff_1");
    // At 0.7 seconds the pictures are over, but the entity stays.
    world.Run(0.4f);
    EXPECT_EQ(die.Picture(), nullptr);
    // The total is now 2.48 seconds, just short of the 2.5 at which it goes. The next 0.04 take it
    // to 2.52.
    world.Run(1.78f);
    EXPECT_EQ(world.Live<MonsterDie>().size(), 1u);
    world.Run(0.04f);
    EXPECT_TRUE(world.Live<MonsterDie>().empty());
}

}  // namespace
}  // namespace game
