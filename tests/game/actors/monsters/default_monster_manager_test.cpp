/*
 * Checks the configurations the monster manager makes for each skin, how it reuses them, and the
 * strategy that spawns further monsters. The first tests ask the manager directly and compare what
 * it returns. The spawning tests put real monsters in a level, box them in with hard blocks and
 * count the spawns while simulated time runs. Each world is built within its test or case, so
 * elapsed time, blocks and monsters don't carry over.
 */
#include "game/actors/monsters/default_monster_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/actors/monsters/composite_strategy.h"
#include "game/level/monster_config.h"
#include "tests/game/actors/monster_world.h"

namespace game {
namespace {

using monstertest::MonsterWorld;

enum class Kind { Bounce, Chase, ChaseThenSpawn, None };

// Tells the strategy's class by dynamic_cast. A composite counts only if it holds exactly two
// items, a chase and then a spawner. Other contents or another order give None, the same answer as
// for null, so None in the table also covers a strategy of an unlisted kind.
Kind KindOf(const std::shared_ptr<IBehaviorStrategy>& strategy) {
    if (strategy == nullptr) {
        return Kind::None;
    }
    if (dynamic_cast<BounceStrategy*>(strategy.get()) != nullptr) {
        return Kind::Bounce;
    }
    if (dynamic_cast<ChaseStrategy*>(strategy.get()) != nullptr) {
        return Kind::Chase;
    }
    const auto* composite = dynamic_cast<CompositeStrategy*>(strategy.get());
    // The size is tested before the items are read, so a shorter composite is not indexed past its
    // end.
    if (composite != nullptr && composite->Items().size() == 2 &&
        dynamic_cast<ChaseStrategy*>(composite->Items()[0].get()) != nullptr &&
        dynamic_cast<SpawnStrategy*>(composite->Items()[1].get()) != nullptr) {
        return Kind::ChaseThenSpawn;
    }
    return Kind::None;
}

TEST(DefaultMonsterManagerTest, EverySkinGetsItsRowOfTheTable) {
    MonsterWorld world;
    struct Row {
        MonsterSkin skin;
        int32_t health;
        float speed;
        bool throughSoft, throughBomb, eats;
        Kind kind;
    };
    // The bosses expect None because this world has no boss strategy factory plugged in.
    const Row rows[] = {
        {MonsterSkin::MushRoom, 1, 1.0f, false, false, false, Kind::Bounce},
        {MonsterSkin::Bee, 2, 2.0f, false, false, false, Kind::Chase},
        {MonsterSkin::GreenJelly, 2, 2.0f, false, true, false, Kind::Chase},
        {MonsterSkin::Coin, 1, 1.5f, true, false, false, Kind::Bounce},
        {MonsterSkin::Pacman, 1, 2.0f, false, false, true, Kind::Chase},
        {MonsterSkin::Bat, 1, 2.0f, false, false, false, Kind::Bounce},
        {MonsterSkin::YellowFire, 2, 2.0f, false, true, false, Kind::Chase},
        {MonsterSkin::Bomb, 3, 2.0f, false, false, false, Kind::Chase},
        {MonsterSkin::Snow, 1, 2.0f, true, false, false, Kind::Bounce},
        {MonsterSkin::BlueFire, 1, 3.0f, false, false, false, Kind::Bounce},
        {MonsterSkin::Penguin, 2, 3.0f, true, false, false, Kind::ChaseThenSpawn},
        {MonsterSkin::Robot, 2, 3.0f, false, false, false, Kind::Bounce},
        {MonsterSkin::OrangeJelly, 1, 3.0f, true, false, false, Kind::ChaseThenSpawn},
        {MonsterSkin::Squid, 1, 3.0f, true, true, false, Kind::Chase},
        {MonsterSkin::BossForest, 15, 1.0f, true, true, false, Kind::None},
        {MonsterSkin::BossGalaxy, 45, 4.0f, true, true, false, Kind::None},
        {MonsterSkin::BossFire, 25, 3.0f, true, true, false, Kind::None},
        {MonsterSkin::BossIce, 35, 3.0f, true, true, false, Kind::None},
    };
    for (const Row& row : rows) {
        const std::shared_ptr<IMonsterConfig> config = world.monsters->CreateConfig(row.skin);
        // The name is dereferenced, so a skin added to the rows must have one. It labels the
        // failures, since the loop goes on after a mismatch.
        const auto name = *brenvik::EnumNameOf(row.skin);
        EXPECT_EQ(config->Skin(), row.skin) << name;
        EXPECT_EQ(config->Health(), row.health) << name;
        EXPECT_FLOAT_EQ(config->Speed(), row.speed) << name;
        EXPECT_EQ(config->CanMoveThroughSoftBlock(), row.throughSoft) << name;
        EXPECT_EQ(config->CanMoveThroughBomb(), row.throughBomb) << name;
        EXPECT_EQ(config->CanConsumeBomb(), row.eats) << name;
        // Has no column of its own because Bomb is the one skin expected to explode.
        EXPECT_EQ(config->CanExplode(), row.skin == MonsterSkin::Bomb) << name;
        EXPECT_EQ(KindOf(config->BehaviorStrategy()), row.kind) << name;
    }
}

TEST(DefaultMonsterManagerTest, StrategiesAreNeverShared) {
    MonsterWorld world;
    // Compares addresses. Both configurations live until the whole expression ends, so the second
    // can't land in memory freed by the first.
    EXPECT_NE(world.monsters->CreateConfig(MonsterSkin::Bee)->BehaviorStrategy(),
              world.monsters->CreateConfig(MonsterSkin::Bee)->BehaviorStrategy());
}

TEST(DefaultMonsterManagerTest, AWanderersConfigurationIsHandedOutAgainOnlyOnceNothingElseHoldsIt) {
    MonsterWorld world;
    Monster& robot = world.AddMonster(MonsterSkin::Robot, {2.0f, 2.0f});
    // Five frames let the wanderer choose a target tile. Without one, the last check could not
    // show that reuse clears it.
    world.Run(0.1f);
    std::shared_ptr<IMonsterConfig> config = robot.Config();
    std::shared_ptr<IBehaviorStrategy> strategy = config->BehaviorStrategy();
    auto* wandering = dynamic_cast<BounceStrategy*>(strategy.get());
    ASSERT_NE(wandering, nullptr);
    ASSERT_TRUE(wandering->TargetPosition().has_value());
    // A bare pointer, so remembering the address doesn't itself keep the configuration in use.
    const IMonsterConfig* address = config.get();
    EXPECT_NE(world.monsters->CreateConfig(MonsterSkin::Robot).get(), address);

    // The strategy alone, still held, keeps the configuration out of use too.
    robot.SetConfig(nullptr);
    config.reset();
    EXPECT_NE(world.monsters->CreateConfig(MonsterSkin::Robot).get(), address);

    // This was the last holder outside the manager. The next request gets the same object back,
    // with the health and speed of its row and a wanderer that has forgotten its target.
    strategy.reset();
    const std::shared_ptr<IMonsterConfig> again = world.monsters->CreateConfig(MonsterSkin::Robot);
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->Health(), 2);
    EXPECT_FLOAT_EQ(again->Speed(), 3.0f);
    ASSERT_EQ(again->BehaviorStrategy().get(), wandering);
    EXPECT_FALSE(wandering->TargetPosition().has_value());
}

TEST(DefaultMonsterManagerTest, SkinsOutsideTheTableAreRefused) {
    MonsterWorld world;
    // The values -1 and 18 lie just outside the 18 skins, 0 to 17, and 1000 lies far beyond them.
    for (int32_t value : {-1, 18, 1000}) {
        try {
            world.monsters->CreateConfig(static_cast<MonsterSkin>(value));
            // Reached only if nothing was thrown. It records the failure without ending the test,
            // so the remaining values are still tried.
            ADD_FAILURE() << value << " was accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "skin");
        }
    }
}

TEST(DefaultMonsterManagerTest, BossesTakeTheirBehaviourFromThePluggedInFactory) {
    MonsterWorld world;
    std::vector<MonsterSkin> asked;
    // The factory receives the manager, so it can build its strategy with the manager's own
    // methods. This one gives a bounce whichever skin is asked for and notes the skin.
    world.monsters->SetBossStrategyFactory([&asked](DefaultMonsterManager& manager, MonsterSkin skin) {
        asked.push_back(skin);
        return std::static_pointer_cast<IBehaviorStrategy>(manager.CreateBounceStrategy());
    });
    EXPECT_EQ(KindOf(world.monsters->CreateConfig(MonsterSkin::BossIce)->BehaviorStrategy()), Kind::Bounce);
    // A single entry shows that making one configuration asks the factory once, with the skin
    // requested.
    EXPECT_EQ(asked, std::vector<MonsterSkin>{MonsterSkin::BossIce});
}

TEST(SpawnStrategyTest, EachSpawnerMakesItsKindWhereItStandsAtItsInterval) {
    struct Case {
        MonsterSkin spawner;
        MonsterSkin spawned;
        float interval;
    };
    for (const Case& c : {Case{MonsterSkin::OrangeJelly, MonsterSkin::MushRoom, 8.0f},
                          Case{MonsterSkin::Penguin, MonsterSkin::Snow, 20.0f}}) {
        // Boxed in by hard blocks, so neither it nor its spawns can go anywhere.
        MonsterWorld world;
        for (const auto& [x, y] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}}) {
            world.MapBlock(x, y, false);
        }
        world.AddMonster(c.spawner, {2.0f, 2.0f});
        const auto spawns = [&world, &c] {
            int count = 0;
            for (Monster* monster : world.Live<Monster>()) {
                // The place alone is not enough, since the spawner stands on the same tile; the
                // skin tells its spawns apart from it.
                const bool here = monster->Position() == engine::Vec2{2.0f, 2.0f};
                count += monster->Config()->Skin() == c.spawned && here ? 1 : 0;
            }
            return count;
        };
        const auto name = *brenvik::EnumNameOf(c.spawner);

        // The checks fall 0.1 s, or five frames, to either side of the first spawn. For
        // OrangeJelly they come at 7.9 s, 8.1 s and 16.1 s and find 0, 1 and 2 spawns; for Penguin
        // at 19.9 s, 20.1 s and 40.1 s.
        world.Run(c.interval - 0.1f);
        EXPECT_EQ(spawns(), 0) << name;
        world.Run(0.2f);
        EXPECT_EQ(spawns(), 1) << name;
        world.Run(c.interval);
        EXPECT_EQ(spawns(), 2) << name;
    }
}

TEST(SpawnStrategyTest, AFrozenSpawnerSpawnsAsMuchLaterAsItWasFrozen) {
    // One OrangeJelly boxed in (so it stays put), one frozen by a clock for 5 s.
    MonsterWorld world;
    // Leaves only (1, 1) and (5, 1) open in a field of seven by three tiles, so each jelly has a
    // closed cell of its own.
    for (int32_t x = 0; x <= 6; ++x) {
        for (int32_t y = 0; y <= 2; ++y) {
            if (!(y == 1 && (x == 1 || x == 5))) {
                world.MapBlock(x, y, false);
            }
        }
    }
    world.AddMonster(MonsterSkin::OrangeJelly, {1.0f, 1.0f});
    // The x of a mushroom tells which jelly made it, because the spawns can't leave the cell they
    // appear in.
    const auto mushrooms = [&world](float x) {
        int count = 0;
        for (Monster* monster : world.Live<Monster>()) {
            count += monster->Config()->Skin() == MonsterSkin::MushRoom && monster->Position().x == x ? 1 : 0;
        }
        return count;
    };

    // Stops 0.1 s before the first jelly is due at 8 s. The second one joins now, with its whole
    // interval still ahead.
    world.Run(7.9f);
    world.AddMonster(MonsterSkin::OrangeJelly, {5.0f, 1.0f});
    world.boosters->ApplyBooster(BoosterType::Clock);  // freezes both for 5 s
    EXPECT_EQ(mushrooms(1.0f), 0);
    world.Run(0.2f);
    EXPECT_EQ(mushrooms(1.0f), 0);  // the first one was frozen 0.1 s before its spawn

    // The freeze ends at 12.9 s and the first jelly has 0.1 s left to wait, so it spawns at about
    // 13.0 s. The second has by now run only 0.2 s of its 8 s.
    world.Run(5.0f);  // 13.1 s
    EXPECT_EQ(mushrooms(1.0f), 1);
    EXPECT_EQ(mushrooms(5.0f), 0);
    // The second jelly is due at 20.9 s. The first is due again at about 21.0 s, right at the end
    // of this run, so its count would be a poor thing to check here.
    world.Run(7.9f);  // 21 s: the second has run 8 s since its freeze ended at 12.9 s
    EXPECT_EQ(mushrooms(5.0f), 1);
}

TEST(SpawnStrategyTest, RefusesAnIntervalThatWouldNeverEndAPass) {
    MonsterWorld world;
    // Each call has one bad argument, a zero interval here and an empty maker below, so each
    // exception can have only one cause.
    EXPECT_THROW(world.monsters->CreateSpawnStrategy(0.0f, [] { return nullptr; }), std::invalid_argument);
    EXPECT_THROW(world.monsters->CreateSpawnStrategy(1.0f, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace game
