// The boss in a running arena: its configuration, the rules of its three activity flags, summoning
// against hits and attacks, flames, contacts with the hero, death and reuse from its pool.
#include <gtest/gtest.h>

#include "game/actors/body/physics_utils.h"
#include "game/actors/bosses/boss_attack_strategy.h"
#include "game/actors/bosses/boss_summon_strategy.h"
#include "game/actors/bosses/boss_triggers.h"
#include "game/actors/bosses/boss_weapon.h"
#include "game/actors/bosses/health_bar.h"
#include "tests/game/actors/boss_world.h"

namespace game::bosstest {
namespace {

using ::testing::ElementsAre;

/// Steps until `done` holds (at most `seconds`); false if it never did.
template <class Condition>
bool RunUntil(BossWorld& world, Condition done, float seconds = 30.0f) {
    // The condition is tested before each step, so one that already holds costs no game time, and
    // once more after the loop so that the last step counts too.
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
        if (done()) {
            return true;
        }
        world.Run(kStep);
    }
    return done();
}

TEST(BossTest, ConfigurationSetsHealthSpeedLayerAndSummonDelayOfTheKind) {
    struct Case {
        MonsterSkin skin;
        int32_t health;
        float speed;
        float delay;
    };
    // Each kind gets a world of its own, because the announcements are compared as a whole and
    // must hold this boss's two entries only.
    for (const Case& c :
         {Case{MonsterSkin::BossForest, 15, 1.0f, 0.5f}, Case{MonsterSkin::BossGalaxy, 45, 4.0f, 1.0f},
          Case{MonsterSkin::BossFire, 25, 3.0f, 0.5f}, Case{MonsterSkin::BossIce, 35, 3.0f, 1.3f}}) {
        BossWorld world;
        Boss& boss = world.AddBoss(c.skin, {5.0f, 5.0f});
        SCOPED_TRACE(static_cast<int>(c.skin));
        EXPECT_EQ(boss.Health(), c.health);
        EXPECT_FLOAT_EQ(boss.Model().Speed(), c.speed);
        EXPECT_FLOAT_EQ(boss.DelaySpawn(), c.delay);
        EXPECT_FLOAT_EQ(boss.GetHealthBar()->MaxHealth(), static_cast<float>(c.health));
        EXPECT_FALSE(boss.Model().CanConsumeBomb());
        const auto& layers = world.level.EntityManager().Physics().Layers();
        EXPECT_EQ(boss.Layer(), layers.IndexOf("Ignore Bomb and Soft Block"));
        // ActiveTriggers() may be null; an empty list then takes its place and the loop checks
        // nothing.
        for (const engine::PhysicsCollider& collider : boss.ActiveTriggers() != nullptr
                                                           ? boss.ActiveTriggers()->Colliders()
                                                           : std::vector<engine::PhysicsCollider>{}) {
            EXPECT_EQ(collider.Layer(), boss.Layer());
        }
        // It announces its kind first, then its health, so the panel knows whose health it shows.
        EXPECT_THAT(world.announced, ElementsAre("skin " + std::to_string(static_cast<int>(c.skin)),
                                                 "health " + std::to_string(c.health)));
    }
}

TEST(BossTest, OnlyTheTriggersOfItsOwnKindAreInTheWorldAndSpeakForTheBossOrItsWeapon) {
    BossWorld world;
    Boss& boss = world.AddBoss(MonsterSkin::BossGalaxy, {5.0f, 5.0f});
    // The boss keeps trigger sets by kind and switches them on and off, so the sets of other kinds
    // exist but must be off.
    for (const auto& [skin, triggers] : boss.MapSkinTriggers()) {
        EXPECT_EQ(triggers->IsOn(), skin == MonsterSkin::BossGalaxy);
        for (TriggerEntity* body : triggers->Bodies()) {
            EXPECT_EQ(body->Owner(), &boss);
        }
        for (TriggerEntity* weapon : triggers->Weapons()) {
            // Weapon triggers answer to the weapon object and body triggers to the boss, so
            // whoever is touched can tell the two apart by the owner.
            EXPECT_EQ(weapon->Owner(), &triggers->Weapon());
        }
    }
    // The weapon reaches out only while the boss attacks.
    EXPECT_FALSE(boss.ActiveTriggers()->AreWeaponsOn());
    boss.Model().SetAttack(true);
    EXPECT_TRUE(boss.ActiveTriggers()->AreWeaponsOn());
    // The extra step carries the time past the end of the attack, so the check does not hang on
    // rounding at the exact moment.
    world.Run(kAttackSeconds + kStep);
    EXPECT_FALSE(boss.ActiveTriggers()->AreWeaponsOn());
}

TEST(BossTest, ActivityFlagsRefuseWhatTheRulesForbid) {
    BossWorld world;
    // With a null strategy nothing but the test itself raises the flags, so each refusal can be
    // put down to the rule under test.
    Boss& boss = world.AddBossWith(MonsterSkin::BossGalaxy, {5.0f, 5.0f}, nullptr);
    Boss::BossModel& model = boss.Model();
    std::vector<bool> summons;
    model.SetSpawnCallback([&summons](bool summoned) { summons.push_back(summoned); });

    // Being hit refuses attacks and summons.
    model.SetBeAttacked(true);
    model.SetAttack(true);
    model.SetIsSpawning(true);
    EXPECT_FALSE(model.Attack());
    EXPECT_FALSE(model.IsSpawning());
    // A refused summon is not silent: the callback gets false at once, so the one who asked knows
    // that no monster will come.
    EXPECT_THAT(summons, ElementsAre(false));
    world.Run(kHitSeconds + kStep);
    EXPECT_TRUE(model.CanMove());

    // Summoning refuses attacks; attacking refuses summons.
    model.SetIsSpawning(true);
    // The request is dropped, not queued. Between attack and summon the flag raised first wins,
    // and the other has to be asked for again later.
    model.SetAttack(true);
    EXPECT_FALSE(model.Attack());
    world.Run(kSpawnSeconds + kStep);
    model.SetAttack(true);
    model.SetIsSpawning(true);
    EXPECT_TRUE(model.Attack());
    EXPECT_FALSE(model.IsSpawning());
    // A hit while attacking replaces the attack; all flags go when the hit ends.
    model.SetBeAttacked(true);
    EXPECT_EQ(boss.Renderer()->CurrentAnimation(), "BossGalaxy hit");
    world.Run(kHitSeconds + kStep);
    EXPECT_FALSE(model.Attack());
    EXPECT_FALSE(model.BeAttacked());
    EXPECT_EQ(boss.Renderer()->CurrentAnimation(), "BossGalaxy move");
}

TEST(BossTest, StandsStillWhileBusyAndTurnsWithItsMovesOtherwise) {
    BossWorld world;
    Boss& boss = world.AddBossWith(MonsterSkin::BossForest, {5.0f, 5.0f}, nullptr);
    // The facing comes from the difference between old and new position: +0.5 in x means Right.
    boss.Model().SetPosition({5.5f, 5.0f});
    EXPECT_EQ(boss.Direction(), MoveDirection::Right);
    EXPECT_EQ(boss.GetNode().LocalPosition(), (engine::Vec3{5.5f, 5.0f, Boss::kDepth}));
    EXPECT_FLOAT_EQ(boss.Renderer()->ScaleX(), -1.0f);

    boss.Model().SetAttack(true);
    // While the boss is busy the write is ignored altogether. Had it been taken, the -0.5 in x
    // would also have turned the boss to the left.
    boss.Model().SetPosition({5.0f, 5.0f});
    EXPECT_EQ(boss.Model().Position(), (engine::Vec2{5.5f, 5.0f}));
    EXPECT_EQ(boss.Direction(), MoveDirection::Right);

    world.Run(kAttackSeconds + kStep);
    // Because the earlier write was ignored, x is still 5.5 and this move is purely upward.
    boss.Model().SetPosition({5.5f, 5.5f});
    EXPECT_EQ(boss.Direction(), MoveDirection::Up);
    EXPECT_FLOAT_EQ(boss.Renderer()->ScaleX(), 1.0f);
    // A zero move keeps the facing.
    boss.Model().SetPosition({5.5f, 5.5f});
    EXPECT_EQ(boss.Direction(), MoveDirection::Up);
}

/// A Galaxy boss summoning through its own summon strategy only, so the test decides when it is hit.
struct SummonCase {
    const char* name;
    float hitAfter;  ///< seconds into the summon; negative: never
    // How many monsters must be alive once the summon is over; above zero, the arrival of the
    // first one is checked as well.
    size_t robots;
};

class BossSummonTest : public ::testing::TestWithParam<SummonCase> {};

TEST_P(BossSummonTest, AHitDuringTheSummonLetsTheMonsterComeOnlyIfTheDelayRanOutFirst) {
    BossWorld world;
    // The strategy is handed to the boss, so its 10 s interval runs with the world's steps. The 11
    // s limit below leaves a second to spare.
    auto summon = std::make_shared<BossSpawnStrategy>(
        world.level, 10.0f, [&world] { return world.monsters->CreateConfig(MonsterSkin::Robot); });
    Boss& boss = world.AddBossWith(MonsterSkin::BossGalaxy, {5.0f, 5.0f}, summon);
    ASSERT_TRUE(RunUntil(
        world, [&] { return boss.Model().IsSpawning(); }, 11.0f));
    EXPECT_EQ(boss.Renderer()->CurrentAnimation(), "BossGalaxy spawn");
    if (GetParam().hitAfter >= 0.0f) {
        world.Run(GetParam().hitAfter);
        // Lowering the health is what starts the hit; no flame or bomb is needed.
        boss.SetHealth(boss.Health() - 1);
        EXPECT_EQ(boss.Renderer()->CurrentAnimation(), "BossGalaxy hit");
    }
    // Stops at whichever comes first, the monster or the end of the summon. Stopping at once
    // matters because the robot starts walking as soon as it is there, and its starting tile is
    // checked next.
    ASSERT_TRUE(
        RunUntil(world, [&] { return !world.Live<Monster>().empty() || !boss.Model().IsSpawning(); }));
    if (GetParam().robots > 0) {
        ASSERT_FALSE(world.Live<Monster>().empty());
        const Monster& robot = *world.Live<Monster>().front();
        EXPECT_EQ(robot.Config()->Skin(), MonsterSkin::Robot);
        // Every tile of the scan is empty and each replaces the last: the scan's last tile, (10, 8),
        // from which the robot has already taken its first step (up, as the script picks).
        EXPECT_FLOAT_EQ(robot.Position().x, 10.0f);
        // The tolerance covers the little way the robot may have walked before the check, plus
        // rounding.
        EXPECT_NEAR(robot.Position().y, 8.0f, 3.0f * kStep + 1e-4f);
    }
    // Runs on before counting, so that a monster arriving late after a broken-off summon, or a
    // second one, would be noticed.
    world.Run(kSpawnSeconds + kStep);
    EXPECT_FALSE(boss.Model().IsSpawning());
    EXPECT_EQ(world.Live<Monster>().size(), GetParam().robots);
}

// A hit lasts 0.5 s and clears the summon when it ends. Begun at 0.3 s it ends at 0.8 s, ahead of
// the 1.0 s delay; begun at 0.6 s it ends at 1.1 s, when the monster is already there.
INSTANTIATE_TEST_SUITE_P(Hits, BossSummonTest,
                         ::testing::Values(SummonCase{"NoHit", -1.0f, 1},
                                           // The hit ends 0.8 s into the summon, before its 1.0 s delay.
                                           SummonCase{"HitAt03", 0.3f, 0},
                                           // The delay runs out during the hit, while it still summons.
                                           SummonCase{"HitAt06", 0.6f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BossTest, ASummonedMonsterShakesTheCamera) {
    BossWorld world;
    Boss& boss = world.AddBoss(MonsterSkin::BossIce, {5.0f, 5.0f});
    boss.Model().SetSpawnCallback([](bool) {});
    boss.Model().SetIsSpawning(true);
    // The ice boss's delay is 1.3 s: 1.2 s falls just short of it, and the 0.2 s more makes 1.4 s,
    // just past it.
    world.Run(1.2f);
    EXPECT_FALSE(world.camera.IsShaking());
    world.Run(0.2f);
    EXPECT_TRUE(world.camera.IsShaking());
    world.Run(Boss::kShakeDuration + kStep);
    EXPECT_FALSE(world.camera.IsShaking());
}

TEST(BossTest, ASummonTickWhileBeingHitMakesNothingAndTheNextTryComesAnIntervalLater) {
    BossWorld world;
    Boss& boss = world.AddBossWith(MonsterSkin::BossGalaxy, {5.0f, 5.0f}, nullptr);
    // This strategy is not given to the boss but driven by hand, so there are two clocks: Process
    // moves the 10 s interval, and world.Run moves only the boss and its world.
    BossSpawnStrategy summon(world.level, 10.0f,
                             [&world] { return world.monsters->CreateConfig(MonsterSkin::Robot); });
    // The first step binds the strategy to the model; passing zero time does that without using up
    // any of the interval.
    summon.Process(boss.Model(), 0.0f);
    boss.SetHealth(boss.Health() - 1);
    summon.Process(boss.Model(), 10.0f);
    EXPECT_FALSE(boss.Model().IsSpawning());
    // Two seconds is longer than this kind's 1.0 s delay, so a summon started in spite of the hit
    // would have shown its monster by now.
    world.Run(2.0f);
    EXPECT_TRUE(world.Live<Monster>().empty());

    // The refused tick started the interval afresh: 9.9 s is still too early, and the next 0.1 s
    // makes the full 10 s.
    summon.Process(boss.Model(), 9.9f);
    EXPECT_FALSE(boss.Model().IsSpawning());
    summon.Process(boss.Model(), 0.1f);
    EXPECT_TRUE(boss.Model().IsSpawning());
    world.Run(1.0f + kStep);
    EXPECT_EQ(world.Live<Monster>().size(), 1u);
}

TEST(BossTest, AnAttackTickWhileSummoningIsLostAndTheNextComesAnIntervalLater) {
    BossWorld world;
    Boss& boss = world.AddBossWith(MonsterSkin::BossGalaxy, {5.0f, 5.0f}, nullptr);
    BossAttackStrategy attack(5.0f);
    attack.Process(boss.Model(), 0.0f);
    boss.Model().SetIsSpawning(true);
    // The tick falls due during the summon and is used up although the model refuses the attack.
    attack.Process(boss.Model(), 5.0f);
    EXPECT_FALSE(boss.Model().Attack());
    // Ends the summon without moving the attack timer, so the 4.9 s and 0.1 s below count from the
    // lost tick and add up to the full 5 s.
    world.Run(kSpawnSeconds + kStep);

    attack.Process(boss.Model(), 4.9f);
    EXPECT_FALSE(boss.Model().Attack());
    attack.Process(boss.Model(), 0.1f);
    EXPECT_TRUE(boss.Model().Attack());
}

TEST(BossTest, EachBombHurtsItOnceAndFifteenBombsKillTheForestBoss) {
    BossWorld world;
    Boss& boss = world.AddBossWith(MonsterSkin::BossForest, {5.0f, 5.0f}, nullptr);
    Bomb& one = world.PlantBomb(2, 2);
    // All fifteen flames come from the same bomb and burn on the boss's tile, yet together they
    // take one point: 15 becomes 14.
    for (int i = 0; i < 15; ++i) {
        world.Flame(one, 5, 5);
    }
    world.Run(kStep * 2);
    EXPECT_EQ(boss.Health(), 14);
    EXPECT_TRUE(boss.Model().BeAttacked());

    // Fourteen more bombs take the remaining 14 points. The formula gives each its own tile, from
    // (3, 3) for i = 1 to (2, 4) for i = 8 and (8, 4) for i = 14. The hit outlasts two steps, as
    // checked above, so later bombs strike a boss that is still being hit: a hit gives no
    // protection from another bomb.
    for (int i = 1; i < 15; ++i) {
        world.Flame(world.PlantBomb(2 + i % 8, 3 + i / 8), 5, 5);
        world.Run(kStep * 2);
    }
    EXPECT_TRUE(world.Live<Boss>().empty());
    EXPECT_EQ(world.announced.back(), "health 0");
    // The death animation plays where it fell, then goes.
    ASSERT_EQ(world.Live<BossDie>().size(), 1u);
    EXPECT_EQ(world.Live<BossDie>().front()->GetNode().LocalPosition().x, 5.0f);
    EXPECT_EQ(world.Live<BossDie>().front()->Renderer()->CurrentAnimation(), "BossForest die");
    world.Run(kDieSeconds + kStep);
    EXPECT_TRUE(world.Live<BossDie>().empty());
}

TEST(BossTest, ItsBodyAlwaysAndItsWeaponDuringAnAttackDamageTheHero) {
    BossWorld world;
    // The hero stands on the boss's own tile, so the body alone costs a heart without any attack.
    world.PushHero(5.0f, 5.0f);
    world.AddBossWith(MonsterSkin::BossForest, {5.0f, 5.0f}, nullptr);
    world.Run(kStep * 2);
    EXPECT_EQ(world.Hearts(), 2);

    BossWorld armed;
    // Two tiles away is outside the body but within reach of the weapon. The check for three
    // hearts before the attack shows that the later loss comes from the weapon.
    armed.PushHero(7.0f, 5.0f);
    Boss& boss = armed.AddBossWith(MonsterSkin::BossForest, {5.0f, 5.0f}, nullptr);
    armed.Run(kStep * 2);
    EXPECT_EQ(armed.Hearts(), 3);
    boss.Model().SetAttack(true);
    armed.Run(kStep * 2);
    EXPECT_EQ(armed.Hearts(), 2);
}

TEST(BossTest, ABossKilledMidAttackComesBackFromItsPoolIdleAndWhole) {
    BossWorld world;
    Boss& boss = world.AddBossWith(MonsterSkin::BossGalaxy, {5.0f, 5.0f}, nullptr);
    boss.SetHealth(3);
    boss.Model().SetAttack(true);
    boss.Kill();
    // Lets the death animation run out before the next boss is made.
    world.Run(kDieSeconds + kStep);

    // Another kind at another place, so that anything left over from the first life would show up
    // in the checks.
    Boss& again = world.AddBoss(MonsterSkin::BossForest, {4.0f, 4.0f});
    // The same address proves that the pool handed back the old object; with a new one the checks
    // below would say nothing about reuse.
    ASSERT_EQ(&again, &boss);
    EXPECT_TRUE(again.Model().CanMove());
    EXPECT_EQ(again.Health(), 15);
    // A fresh configuration is no hit, however much health the last life had left.
    EXPECT_FALSE(again.Model().BeAttacked());
    EXPECT_EQ(again.Renderer()->CurrentAnimation(), "BossForest move");
    EXPECT_FALSE(again.ActiveTriggers()->AreWeaponsOn());
}

TEST(BossTest, AKindWithoutArtStillFinishesItsActivitiesAndItsDeath) {
    BossWorld world;
    Boss& boss = world.AddBossWith(MonsterSkin::BossFire, {5.0f, 5.0f}, nullptr);
    boss.Model().SetAttack(true);
    // Two steps are enough here because an activity without an animation ends on the next step and
    // does not wait for its usual length.
    world.Run(kStep * 2);
    EXPECT_TRUE(boss.Model().CanMove());
    boss.Kill();
    // Checked before any step is run, since a death without an animation is over almost at once
    // and its entity would already be gone.
    ASSERT_EQ(world.Live<BossDie>().size(), 1u);
    world.Run(kStep * 2);
    EXPECT_TRUE(world.Live<BossDie>().empty());
}

}  // namespace
}  // namespace game::bosstest
