/*
 * Checks how a hunting monster picks its next tile and when it wanders instead. The tests place a
 * fake hero and a fake monster on a small map, call Process for single steps and look at the
 * position, the target tile and FallbackStrategy, which is null during a chase and set while
 * wandering. Random numbers are scripted, and with none queued the wanderer takes the first open
 * way.
 */
#include "game/actors/monsters/chase_strategy.h"

#include <gtest/gtest.h>

#include "game/actors/hero/character.h"
#include "tests/game/actors/actor_fakes.h"
#include "tests/game/actors/monster_world.h"
#include "tests/game/actors/strategy_fixture.h"

namespace game {
namespace {

using monstertest::ScriptedRandom;
using strategytest::FakeMonster;
using strategytest::StrategyMap;

/// A hero the test places and makes invincible or stunned.
class ChasedHero : public FakeCharacterManager {
  public:
    // Keeps a bare pointer to a behaviour on a node of the caller's scene, so the scene has to
    // outlive this object.
    explicit ChasedHero(engine::Scene& scene)
        : _hero(&scene.CreateNode("Hero").AddBehaviour<game::Character>()) {}

    // Null plays the part of a missing hero; the behaviour itself stays in the scene, so setting
    // present again brings it back.
    game::Character* Character() const override { return present ? _hero : nullptr; }
    bool IsInvincible() const override { return invincible; }
    bool IsStunning() const override { return stunned; }

    bool present = true;
    bool invincible = false;
    bool stunned = false;

  private:
    game::Character* _hero;
};

class ChaseStrategyTest : public ::testing::Test {
  protected:
    // The order of these members matters: hero is built from scene, and strategy from hero, cells
    // and random.
    engine::Scene scene{"ChaseTest"};
    ChasedHero hero{scene};
    StrategyMap cells;
    ScriptedRandom random;
    ChaseStrategy strategy{hero, cells.map, random};
    FakeMonster monster;
};

TEST_F(ChaseStrategyTest, StepsToTheOpenNeighbourClosestToTheHeroEarlierOnATie) {
    struct Case {
        const char* name;
        engine::Vec2 from;
        engine::Vec2 hero;
        engine::Vec2 expected;
    };
    // Each case moves 0.25 tile. For a hero at (1, 1), the tiles (0, 1) and (1, 0) are equally
    // near, and up wins. From x = 0.9 only 0.1 is left to the centre, so the move ends at 1.0 and
    // not at 1.15.
    const Case cases[] = {
        {"straight ahead", {0.0f, 0.0f}, {2.0f, 0.0f}, {0.25f, 0.0f}},
        {"diagonal tie: up before right", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.25f}},
        {"between tiles it turns back", {0.5f, 0.0f}, {-1.0f, 0.0f}, {0.25f, 0.0f}},
        {"the last stretch lands on the centre", {0.9f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // A new strategy for each case, so that no target tile carries over from the case before.
        ChaseStrategy chase(hero, cells.map, random);
        monster.position = c.from;
        hero.position = c.hero;
        chase.Process(monster, 0.25f);
        EXPECT_EQ(monster.position, c.expected) << c.name;
        EXPECT_EQ(chase.FallbackStrategy(), nullptr) << c.name;
    }
}

TEST_F(ChaseStrategyTest, WalledInTowardsTheHeroItTakesTheBestOpenWayOrStays) {
    cells.Wall(1, 0);
    monster.position = {0.0f, 0.0f};
    hero.position = {2.0f, 0.0f};
    strategy.Process(monster, 0.5f);
    EXPECT_EQ(strategy.TargetPosition(), (engine::Vec2{0.0f, 1.0f}));

    // The ring also covers (0, 1), the target chosen above, so the strategy must not walk on
    // towards it.
    cells.Fence(-1, -1, 1, 1);
    monster.position = {0.0f, 0.0f};
    // The first part's move is still recorded. Once cleared, an empty list shows that no position
    // was written at all.
    monster.written.clear();
    strategy.Process(monster, 0.5f);
    EXPECT_TRUE(monster.written.empty());
}

TEST_F(ChaseStrategyTest, WandersWhileTheHeroIsOutOfReachOrCannotBeHurt) {
    monster.position = {0.0f, 0.0f};
    hero.position = {1.0f, 0.0f};
    hero.invincible = true;

    strategy.Process(monster, 0.25f);
    const BounceStrategy* wandering = strategy.FallbackStrategy();
    ASSERT_NE(wandering, nullptr);
    EXPECT_EQ(monster.position, (engine::Vec2{0.0f, 0.25f}));  // the first open way: up
    strategy.Process(monster, 0.25f);
    // The same wanderer is kept between steps, so it goes on to its target instead of choosing
    // anew each time.
    EXPECT_EQ(strategy.FallbackStrategy(), wandering);

    // Invincibility over, the hero (still within two tiles) is chased again.
    hero.invincible = false;
    // Two wandering steps have brought the monster to (0, 0.5), about 1.12 tiles from the hero at
    // (1, 0).
    strategy.Process(monster, 0.25f);
    EXPECT_EQ(strategy.FallbackStrategy(), nullptr);

    // Wandering again starts afresh: it chooses a new way from where the chase left it instead of
    // heading on for the tile it wandered towards before.
    hero.invincible = true;
    const std::size_t choices = random.intCalls.size();
    strategy.Process(monster, 0.25f);
    ASSERT_NE(strategy.FallbackStrategy(), nullptr);
    EXPECT_EQ(random.intCalls.size(), choices + 1);
    EXPECT_NE(strategy.FallbackStrategy()->TargetPosition(), (engine::Vec2{0.0f, 1.0f}));

    struct Case {
        const char* name;
        bool stunned, present;
        engine::Vec2 at;
    };
    for (const Case& c : {Case{"stunned", true, true, {1.0f, 0.0f}}, Case{"gone", false, false, {1.0f, 0.0f}},
                          Case{"three tiles away", false, true, {2.0f, 1.0f}}}) {
        ChaseStrategy chase(hero, cells.map, random);
        hero.stunned = c.stunned;
        hero.present = c.present;
        hero.position = c.at;
        monster.position = {0.0f, 0.0f};
        chase.Process(monster, 0.25f);
        EXPECT_NE(chase.FallbackStrategy(), nullptr) << c.name;
    }
}

}  // namespace
}  // namespace game
