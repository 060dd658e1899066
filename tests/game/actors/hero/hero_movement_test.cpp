/*
 * Runs HeroMovement against a real physics world and a fake hero, checking speed, open walking,
 * wall stops and the corner assist. A test places walls, creates a body through Hero, then calls
 * Walk, which repeats move, physics step and read-back. The assertions look at the hero's position
 * and moving flag, so a body that moved without FollowBody would go unnoticed. Expected distances
 * come from 4 units a second and steps of 0.02 s, which make 0.08 units a step.
 */
#include "game/actors/hero/hero_movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "game/level/config_manager.h"
#include "platform/engine/physics/physics_world.h"
#include "tests/game/actors/actor_fakes.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;

// Speed is the base plus the bonus for each level above the first: level 1 walks at 4, level 3 at
// 4 + 2 × 0.5 = 5.
DefaultConfigManager::Data Speeds() {
    DefaultConfigManager::Data data;
    data.baseMovementSpeed = 4.0f;
    data.bonusMovementSpeed = 0.5f;
    return data;
}

/// A level's physics with hard blocks on the given tiles and the hero as the game authors it.
class HeroMovementTest : public ::testing::Test {
  protected:
    HeroMovementTest()
        : world(engine::PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json")) {}

    void Wall(int x, int y) {
        world.CreateBody({.position = {static_cast<float>(x), static_cast<float>(y)}})
            .AddCollider({.layer = world.Layers().IndexOf("Default")});
    }
    /// Hard blocks everywhere in [0, 6] × [0, 6] but a corridor along row 1 (x 0 to 4) and one
    /// going up column 2 (y 1 to 5).
    void CorridorTurningUp() {
        // Starting at -1 puts a block at (-1, 1), which closes the row's left end; (2, 6) closes
        // the column's top.
        for (int x = -1; x <= 6; ++x) {
            for (int y = -1; y <= 6; ++y) {
                const bool row = y == 1 && x >= 0 && x <= 4;
                const bool column = x == 2 && y >= 1 && y <= 5;
                if (!row && !column) {
                    Wall(x, y);
                }
            }
        }
    }
    // Sets the fake hero's position along with the body's, so a second hero in the same test
    // starts from its own place and not from where the last one stopped.
    engine::PhysicsBody Hero(engine::Vec2 position) {
        engine::PhysicsBody body =
            world.CreateBody({.type = engine::BodyType::Dynamic, .position = {position.x, position.y}});
        body.AddCollider({.shape = engine::BevelledBoxShape{.size = {0.84f, 0.84f}, .bevel = 0.2f},
                          .layer = world.Layers().IndexOf("Normal")});
        hero.position = position;
        return body;
    }
    /// The character stage's order within a step, with the physics step first.
    void Walk(const HeroMovement& movement, const engine::PhysicsBody& body, engine::Vec2 direction,
              int steps) {
        hero.direction = direction;
        for (int i = 0; i < steps; ++i) {
            // The position is read back after the world step, so it already includes what a
            // collision did to the movement.
            movement.Move(hero, body, kStep);
            world.Step(kStep);
            movement.FollowBody(hero, body);
        }
    }

    // GoogleTest builds a new fixture for each test, so walls and bodies from one test never reach
    // the next.
    DefaultConfigManager config{Speeds()};
    engine::PhysicsWorld world;
    FakeCharacterManager hero;
};

TEST_F(HeroMovementTest, SpeedGrowsWithEverySpeedLevelAboveOne) {
    HeroMovement movement(config, world);
    const std::pair<int32_t, float> cases[] = {{1, 4.0f}, {2, 4.5f}, {5, 6.0f}};
    for (auto [level, speed] : cases) {
        hero.speedLevel = level;
        EXPECT_FLOAT_EQ(movement.ComputeSpeed(hero), speed) << level;
    }
}

TEST_F(HeroMovementTest, WithoutABodyThePositionAdvancesByDirectionTimesSpeedTimesDelta) {
    HeroMovement movement(config, world);
    hero.position = {1.0f, 1.0f};
    hero.direction = {0.0f, -1.0f};
    hero.speedLevel = 3;
    // An empty body selects the path without physics: level 3 gives speed 5, and 5 × 0.1 s moves y
    // from 1.0 to 0.5.
    movement.Move(hero, engine::PhysicsBody{}, 0.1f);
    EXPECT_TRUE(hero.moving);
    EXPECT_FLOAT_EQ(hero.position.y, 0.5f);
    EXPECT_FLOAT_EQ(hero.position.x, 1.0f);

    hero.direction = {0.0f, 0.0f};
    movement.Move(hero, engine::PhysicsBody{}, 0.1f);
    EXPECT_FALSE(hero.moving);
    EXPECT_FLOAT_EQ(hero.position.y, 0.5f);
}

TEST_F(HeroMovementTest, TheBodyWalksAtTheHeroSpeedAndStopsWithTheInput) {
    HeroMovement movement(config, world);
    engine::PhysicsBody body = Hero({0.0f, 0.3f});
    // Ten steps of 0.08 units make the expected 0.8.
    Walk(movement, body, {1.0f, 0.0f}, 10);
    EXPECT_NEAR(hero.position.x, 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(hero.position.y, 0.3f) << "no wall ahead: no sideways pull in the open";
    EXPECT_TRUE(hero.moving);

    Walk(movement, body, {0.0f, 0.0f}, 5);
    EXPECT_NEAR(hero.position.x, 0.8f, 1e-4f);
    EXPECT_FALSE(hero.moving);
}

TEST_F(HeroMovementTest, WallsStopTheHeroAndADeadEndSlidesItNowhere) {
    HeroMovement movement(config, world);
    // Both rows next to the hero are blocked, so there is no free lane to slide into.
    Wall(2, 0);
    Wall(2, 1);
    engine::PhysicsBody body = Hero({0.0f, 0.2f});
    Walk(movement, body, {1.0f, 0.0f}, 50);
    // The wall's near face is at 1.5 and the hero's half width is 0.42, so its centre stops near
    // 1.08, although 50 free steps would cover 4 units.
    EXPECT_NEAR(hero.position.x, 2.0f - 0.5f - 0.42f, 0.03f);
    EXPECT_NEAR(hero.position.y, 0.2f, 1e-4f);
}

TEST_F(HeroMovementTest, CornerAssistTurnsAnOffCentreHeroIntoTheCorridor) {
    CorridorTurningUp();
    HeroMovement movement(config, world);
    for (float offset : {0.1f, 0.3f, -0.3f}) {
        SCOPED_TRACE(offset);
        engine::PhysicsBody body = Hero({2.0f + offset, 1.0f});
        // Forty steps cover 3.2 units, enough to reach y 4.2 in a straight line; the limit of 3.5
        // leaves room for the sideways part.
        Walk(movement, body, {0.0f, 1.0f}, 40);
        EXPECT_GT(hero.position.y, 3.5f) << "went up the corridor";
        EXPECT_NEAR(hero.position.x, 2.0f, 0.0001f);
        // The world is shared by the three rounds, so a body left behind would stand in the next
        // hero's way.
        body.Destroy();
    }
}

TEST_F(HeroMovementTest, CornerAssistDoesTheTurningTheBevelCannot) {
    CorridorTurningUp();
    // Without the assist a hero 0.3 off the line is stuck below the corridor's corner, and one
    // nearly halfway to the next column is never pulled in.
    HeroMovement withoutAssist(config, world, HeroMovement::Tuning{.cornerReach = 0.0f});
    // The hero's right edge is at 2.3 + 0.42 = 2.72 and the corridor's at 2.5, so 0.22 overlaps
    // the corner, slightly more than the 0.2 bevel.
    engine::PhysicsBody stuck = Hero({2.3f, 1.0f});
    Walk(withoutAssist, stuck, {0.0f, 1.0f}, 40);
    EXPECT_LT(hero.position.y, 1.2f);
    stuck.Destroy();

    HeroMovement movement(config, world);
    // The default reach does not cover an offset of 0.45, so x has to stay as it was.
    engine::PhysicsBody tooFar = Hero({2.45f, 1.0f});
    Walk(movement, tooFar, {0.0f, 1.0f}, 40);
    EXPECT_LT(hero.position.y, 1.2f);
    EXPECT_NEAR(hero.position.x, 2.45f, 0.01f);
}

}  // namespace
}  // namespace game
