#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/engine/physics/physics_world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::Recorder;

constexpr float kStep = 1.0f / 60.0f;

// A small maze kit: the body kinds the level uses, made the way its entities make them.
class PhysicsContactsTest : public ::testing::Test {
  protected:
    PhysicsContactsTest() : world(testing::ShippedLayers()) {}

    int Layer(const char* name) const { return world.Layers().IndexOf(name); }

    // A hard or soft block: static and solid.
    PhysicsBody Block(PhysicsVec2 at, const char* layer, IContactOwner* owner = nullptr) {
        PhysicsBody body = world.CreateBody({.type = BodyType::Static, .position = at});
        body.AddCollider({.shape = BoxShape{}, .layer = Layer(layer), .owner = owner});
        return body;
    }

    // The hero: dynamic, solid, moved by velocity, a little smaller than a tile with cut corners.
    PhysicsBody Hero(PhysicsVec2 at, IContactOwner* owner, const char* layer = "Normal") {
        PhysicsBody body = world.CreateBody({.type = BodyType::Dynamic, .position = at});
        body.AddCollider({.shape = BevelledBoxShape{.size = {0.8f, 0.8f}, .bevel = 0.2f},
                          .layer = Layer(layer),
                          .owner = owner});
        return body;
    }

    // A monster: dynamic, a sensor, moved by setting its position.
    PhysicsBody Monster(PhysicsVec2 at, IContactOwner* owner, const char* layer = "Normal") {
        PhysicsBody body = world.CreateBody({.type = BodyType::Dynamic, .position = at});
        body.AddCollider(
            {.shape = BoxShape{.size = {0.8f, 0.8f}}, .layer = Layer(layer), .sensor = true, .owner = owner});
        return body;
    }

    // A flame, booster or exit: a static sensor on the trigger layer.
    PhysicsBody Trigger(PhysicsVec2 at, IContactOwner* owner) {
        PhysicsBody body = world.CreateBody({.type = BodyType::Static, .position = at});
        body.AddCollider({.shape = BoxShape{}, .layer = Layer("Trigger"), .sensor = true, .owner = owner});
        return body;
    }

    void Walk(PhysicsBody hero, PhysicsVec2 velocity, int steps) {
        for (int i = 0; i < steps; ++i) {
            hero.SetLinearVelocity(velocity);
            world.Step(kStep);
        }
    }

    PhysicsWorld world;
};

TEST_F(PhysicsContactsTest, HeroWalkingIntoAStaticBlockIsStoppedAtItsFace) {
    Recorder heroOwner, blockOwner;
    PhysicsBody hero = Hero({0, 0}, &heroOwner);
    Block({2, 0}, "Default", &blockOwner);

    Walk(hero, {4, 0}, 60);

    EXPECT_NEAR(hero.Position().x, 2.0f - 0.5f - 0.4f, 0.02f);
    EXPECT_NEAR(hero.Position().y, 0.0f, 1e-4f);
    EXPECT_THAT(heroOwner.What(), ElementsAre("collision begin"));
    EXPECT_THAT(blockOwner.What(), ElementsAre("collision begin"));
    EXPECT_EQ(heroOwner.heard[0].otherOwner, &blockOwner);
}

// Turning into a corridor a little off its centre line: the cut corners let the wall's corner push
// the hero into the corridor, where a square box would catch on it.
TEST_F(PhysicsContactsTest, CutCornersSlideTheHeroIntoACorridorItMissesSlightly) {
    Recorder owner;
    Block({2, 1}, "Default");
    Block({2, -1}, "Default");
    PhysicsBody hero = Hero({0, 0.12f}, &owner);
    PhysicsBody square = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 3.12f}});
    square.AddCollider({.shape = BoxShape{.size = {0.8f, 0.8f}}, .layer = Layer("Normal")});
    Block({2, 4}, "Default");
    Block({2, 2}, "Default");

    for (int i = 0; i < 60; ++i) {
        hero.SetLinearVelocity({3, 0});
        square.SetLinearVelocity({3, 0});
        world.Step(kStep);
    }

    EXPECT_GT(hero.Position().x, 2.5f);
    EXPECT_LT(square.Position().x, 1.2f);
}

TEST_F(PhysicsContactsTest, MonsterMovedByPositionOverlapsAStaticBombAndTheHeroThenLeavesThem) {
    Recorder monsterOwner, bombOwner, heroOwner;
    PhysicsBody monster = Monster({0, 0}, &monsterOwner);
    PhysicsBody bomb = world.CreateBody({.type = BodyType::Static, .position = {3, 0}});
    bomb.AddCollider({.shape = BoxShape{}, .layer = Layer("Old Bomb")});
    bomb.AddCollider({.shape = BoxShape{}, .layer = Layer("Trigger"), .sensor = true, .owner = &bombOwner});
    PhysicsBody hero = Hero({6, 0}, &heroOwner);
    // A second of standing still: long enough for Box2D to put resting bodies to sleep, and a
    // sleeping monster would no longer report anything.
    for (int i = 0; i < 60; ++i) {
        world.Step(kStep);
    }

    for (const float x : {3.0f, 6.0f, 9.0f}) {
        monster.SetPosition({x, 0});
        world.Step(kStep);
    }

    EXPECT_THAT(bombOwner.What(), ElementsAre("trigger begin", "trigger end"));
    EXPECT_THAT(heroOwner.What(), ElementsAre("trigger begin", "trigger end"));
    // Leaving the bomb and reaching the hero happen in one step, in whichever order Box2D reports.
    EXPECT_EQ(monsterOwner.heard.size(), 4u);
    EXPECT_THAT(monsterOwner.WhatWith(&bombOwner), ElementsAre("trigger begin", "trigger end"));
    EXPECT_THAT(monsterOwner.WhatWith(&heroOwner), ElementsAre("trigger begin", "trigger end"));
    EXPECT_EQ(hero.Position(), (PhysicsVec2{6, 0})) << "a sensor never pushes";
}

TEST_F(PhysicsContactsTest, StaticTriggerHearsTheHeroWalkThroughWithoutStoppingIt) {
    Recorder exitOwner, heroOwner;
    Trigger({2, 0}, &exitOwner);
    PhysicsBody hero = Hero({0, 0}, &heroOwner);

    Walk(hero, {4, 0}, 60);

    EXPECT_GT(hero.Position().x, 3.9f);
    EXPECT_THAT(exitOwner.What(), ElementsAre("trigger begin", "trigger end"));
    EXPECT_THAT(heroOwner.What(), ElementsAre("trigger begin", "trigger end"));
}

// Contacts are reported only when one side is dynamic, which is why the hero and the monsters are
// dynamic bodies. A kinematic body on an actor's layer, moved by velocity, is heard by dynamic
// bodies, sensors or not, but passes the static blocks and triggers unheard (though their layers
// would meet), and nothing stops it.
TEST_F(PhysicsContactsTest, KinematicBodyMovedByVelocityIsHeardOnlyByDynamicBodies) {
    using Make = std::function<PhysicsBody(PhysicsVec2, IContactOwner*)>;
    struct Case {
        const char* other;
        Make make;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases{
        {"static trigger", [&](PhysicsVec2 at, IContactOwner* owner) { return Trigger(at, owner); }, {}},
        {"static block",
         [&](PhysicsVec2 at, IContactOwner* owner) { return Block(at, "Default", owner); },
         {}},
        // A solid box on a layer the actor's layer collides with: pushed ahead all the way, so the
        // contact never ends.
        {"dynamic block",
         [&](PhysicsVec2 at, IContactOwner* owner) {
             PhysicsBody body = world.CreateBody({.type = BodyType::Dynamic, .position = at});
             body.AddCollider({.shape = BoxShape{}, .layer = Layer("Default"), .owner = owner});
             return body;
         },
         {"collision begin"}},
        {"dynamic monster",
         [&](PhysicsVec2 at, IContactOwner* owner) { return Monster(at, owner); },
         {"trigger begin", "trigger end"}},
    };
    // One lane per case, far enough apart that nothing crosses lanes.
    std::vector<Recorder> movers(cases.size());
    std::vector<Recorder> others(cases.size());
    std::vector<PhysicsBody> kinematic;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const float lane = 3.0f * static_cast<float>(i);
        PhysicsBody body = world.CreateBody({.type = BodyType::Kinematic, .position = {0, lane}});
        body.AddCollider(
            {.shape = BoxShape{.size = {0.8f, 0.8f}}, .layer = Layer("Normal"), .owner = &movers[i]});
        body.SetLinearVelocity({4, 0});
        kinematic.push_back(body);
        cases[i].make({2, lane}, &others[i]);
    }

    for (int step = 0; step < 60; ++step) {
        world.Step(kStep);
    }

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].other);
        EXPECT_NEAR(kinematic[i].Position().x, 4.0f, 0.02f);
        EXPECT_EQ(kinematic[i].Type(), BodyType::Kinematic);
        EXPECT_THAT(movers[i].What(), ElementsAreArray(cases[i].heard));
        EXPECT_THAT(others[i].What(), ElementsAreArray(cases[i].heard));
    }
}

// A placed walker (a monster) is kept out of the solver. It is heard by what the solver moves, a
// kinematic bomb and the dynamic hero, and hears them; a static trigger and another walker never
// meet it. Walked a tile per step at the real frame, it ends exactly where it was put, and a
// velocity given to it moves nothing.
TEST_F(PhysicsContactsTest, PlacedWalkerMeetsOnlyKinematicAndDynamicBodies) {
    Recorder walkerOwner, bombOwner, heroOwner, exitOwner, otherWalkerOwner;
    PhysicsBody walker = world.CreateBody({.type = BodyType::Placed, .position = {0, 0}});
    walker.AddCollider({.shape = CircleShape{.radius = 0.35f},
                        .layer = Layer("Normal"),
                        .sensor = true,
                        .owner = &walkerOwner});
    PhysicsBody bomb = world.CreateBody({.type = BodyType::Kinematic, .position = {2, 0}});
    bomb.AddCollider({.shape = BoxShape{}, .layer = Layer("Old Bomb")});
    bomb.AddCollider({.shape = BoxShape{}, .layer = Layer("Trigger"), .sensor = true, .owner = &bombOwner});
    Hero({4, 0}, &heroOwner);
    Trigger({6, 0}, &exitOwner);
    PhysicsBody otherWalker = world.CreateBody({.type = BodyType::Placed, .position = {8, 0}});
    otherWalker.AddCollider({.shape = CircleShape{.radius = 0.35f},
                             .layer = Layer("Normal"),
                             .sensor = true,
                             .owner = &otherWalkerOwner});

    for (int x = 1; x <= 10; ++x) {
        walker.SetPosition({static_cast<float>(x), 0});
        walker.SetLinearVelocity({5, 5});
        world.Step(kStep);
    }

    EXPECT_EQ(walker.Type(), BodyType::Placed);
    EXPECT_EQ(walker.Position(), (PhysicsVec2{10, 0}));
    EXPECT_EQ(walker.LinearVelocity(), (PhysicsVec2{0, 0}));
    EXPECT_THAT(walkerOwner.WhatWith(&bombOwner), ElementsAre("trigger begin", "trigger end"));
    EXPECT_THAT(walkerOwner.WhatWith(&heroOwner), ElementsAre("trigger begin", "trigger end"));
    EXPECT_THAT(bombOwner.What(), ElementsAre("trigger begin", "trigger end"));
    EXPECT_THAT(heroOwner.What(), ElementsAre("trigger begin", "trigger end"));
    EXPECT_THAT(exitOwner.What(), IsEmpty());
    EXPECT_THAT(otherWalkerOwner.What(), IsEmpty());
    EXPECT_EQ(walkerOwner.heard.size(), 4u);
    // A solid outline would let a push wake it into the solver.
    EXPECT_THROW(walker.AddCollider({.shape = BoxShape{}, .layer = Layer("Normal")}), std::invalid_argument);
}

// Flames share one dynamic body: each keeps its own contacts and owner, they never meet each
// other, and one put out ends only its own contacts.
TEST_F(PhysicsContactsTest, CollidersOnASharedBodyKeepTheirOwnContacts) {
    Recorder leftFlame, rightFlame, walkerOwner, heroOwner;
    PhysicsBody flames = world.SharedBody(BodyType::Dynamic);
    EXPECT_EQ(world.SharedBody(BodyType::Dynamic), flames);
    EXPECT_TRUE(flames.IsShared());
    EXPECT_NE(world.SharedBody(BodyType::Static), flames);
    EXPECT_THROW(world.SharedBody(BodyType::Placed), std::invalid_argument);
    const auto flameAt = [&](PhysicsVec2 at, Recorder* owner) {
        return flames.AddCollider({.shape = BoxShape{.size = {0.8f, 0.8f}, .offset = at},
                                   .layer = Layer("Trigger"),
                                   .sensor = true,
                                   .owner = owner});
    };
    const PhysicsCollider left = flameAt({3, 0}, &leftFlame);
    flameAt({3.5f, 0}, &rightFlame);  // overlapping its neighbour, as flames of a cross do
    PhysicsBody walker = world.CreateBody({.type = BodyType::Placed, .position = {3, 0}});
    walker.AddCollider({.shape = CircleShape{.radius = 0.35f},
                        .layer = Layer("Normal"),
                        .sensor = true,
                        .owner = &walkerOwner});
    Hero({4, 0}, &heroOwner);
    world.Step(kStep);

    EXPECT_THAT(leftFlame.WhatWith(&walkerOwner), ElementsAre("trigger begin"));
    EXPECT_THAT(rightFlame.WhatWith(&heroOwner), ElementsAre("trigger begin"));
    EXPECT_THAT(leftFlame.WhatWith(&rightFlame), IsEmpty());

    left.Destroy();
    EXPECT_THAT(walkerOwner.WhatWith(&leftFlame), ElementsAre("trigger begin", "trigger end"));
    EXPECT_THAT(walkerOwner.WhatWith(&rightFlame), ElementsAre("trigger begin")) << "still burning";
    EXPECT_THAT(heroOwner.What(), ElementsAre("trigger begin"));
    EXPECT_EQ(flames.Position(), (PhysicsVec2{0, 0}));
}

TEST_F(PhysicsContactsTest, CallsArriveAfterStepSoOwnersMayChangeTheWorld) {
    Recorder exitOwner, heroOwner;
    Trigger({1, 0}, &exitOwner);
    PhysicsBody hero = Hero({0, 0}, &heroOwner);
    std::vector<std::string> order;
    bool stepRefused = false;
    exitOwner.react = [&](const std::string& what, const Contact& contact) {
        order.push_back("exit " + what);
        // Inside Box2D's step every one of these would be refused or corrupt the world.
        PhysicsBody spawned = world.CreateBody({.type = BodyType::Dynamic, .position = {5, 5}});
        spawned.AddCollider({.shape = CircleShape{}, .layer = Layer("Normal"), .sensor = true});
        contact.other.SetLayer(Layer("Ignore Bomb"));
        spawned.Destroy();
        try {
            world.Step(kStep);
        } catch (const std::runtime_error&) {
            stepRefused = true;
        }
    };
    heroOwner.react = [&](const std::string& what, const Contact&) { order.push_back("hero " + what); };

    hero.SetPosition({1, 0});
    world.Step(kStep);

    // Both sides of one contact are told back to back, in the order Box2D paired them.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_TRUE(order == std::vector<std::string>({"exit trigger begin", "hero trigger begin"}) ||
                order == std::vector<std::string>({"hero trigger begin", "exit trigger begin"}));
    EXPECT_TRUE(stepRefused);
    EXPECT_EQ(hero.Colliders()[0].Layer(), Layer("Ignore Bomb"));
    EXPECT_EQ(world.BodyCount(), 2);
}

TEST_F(PhysicsContactsTest, HeroPassesASoftBlockOnceItsLayerChanges) {
    Recorder owner;
    PhysicsBody hero = Hero({0, 0}, &owner);
    Block({2, 0}, "Soft Block");

    Walk(hero, {4, 0}, 30);
    EXPECT_LT(hero.Position().x, 1.2f);

    hero.SetLayer(Layer("Ignore Soft Block"));
    Walk(hero, {4, 0}, 30);
    EXPECT_GT(hero.Position().x, 2.9f);
    EXPECT_THAT(owner.What(), ElementsAre("collision begin", "collision end"));
}

TEST_F(PhysicsContactsTest, LayerChangeToABlockingLayerStopsTheHeroOnTheVeryNextStep) {
    Recorder owner;
    PhysicsBody hero = Hero({1.0f, 0}, &owner, "Ignore Soft Block");
    Block({2, 0}, "Soft Block");
    world.Step(kStep);

    hero.SetLayer(Layer("Normal"));
    hero.SetLinearVelocity({30, 0});  // half a tile in one step
    world.Step(kStep);

    EXPECT_LT(hero.Position().x, 1.1f + 0.02f);
}

// The walk-off rule: the hero stands on the bomb it just planted and may leave it, but once off it
// the bomb turns old and blocks the hero like a wall.
TEST_F(PhysicsContactsTest, HeroWalksOffItsFreshBombButNotBackOntoIt) {
    Recorder heroOwner, bombOwner;
    PhysicsBody hero = Hero({0, 0}, &heroOwner, "Ignore New Bomb");
    PhysicsBody bomb = world.CreateBody({.type = BodyType::Static, .position = {0, 0}});
    PhysicsCollider solid = bomb.AddCollider({.shape = BoxShape{}, .layer = Layer("New Bomb")});
    bomb.AddCollider({.shape = BoxShape{}, .layer = Layer("Trigger"), .sensor = true, .owner = &bombOwner});
    bombOwner.react = [&](const std::string& what, const Contact& contact) {
        if (what == "trigger end") {
            solid.SetLayer(Layer("Old Bomb"));
            contact.other.SetLayer(Layer("Normal"));
        }
    };

    Walk(hero, {3, 0}, 30);
    ASSERT_THAT(bombOwner.What(), ElementsAre("trigger begin", "trigger end"));
    EXPECT_GT(hero.Position().x, 1.4f);

    Walk(hero, {-3, 0}, 40);
    EXPECT_NEAR(hero.Position().x, 0.5f + 0.4f, 0.02f);
}

TEST_F(PhysicsContactsTest, DisablingEndsContactsAtOnceAndEnablingFindsThemAtTheNextStep) {
    Recorder monsterOwner, flameOwner;
    PhysicsBody monster = Monster({0, 0}, &monsterOwner);
    Trigger({0, 0}, &flameOwner);
    world.Step(kStep);

    monster.SetEnabled(false);
    EXPECT_THAT(monsterOwner.What(), ElementsAre("trigger begin", "trigger end"));
    EXPECT_THAT(flameOwner.What(), ElementsAre("trigger begin", "trigger end"));

    world.Step(kStep);
    monster.SetEnabled(true);
    EXPECT_EQ(flameOwner.heard.size(), 2u);
    world.Step(kStep);
    EXPECT_THAT(flameOwner.What(), ElementsAre("trigger begin", "trigger end", "trigger begin"));
}

TEST_F(PhysicsContactsTest, DestroyingABodyTellsOnlyTheSurvivorsAndInvalidatesItsHandles) {
    Recorder monsterOwner, flameOwner;
    PhysicsBody monster = Monster({0, 0}, &monsterOwner);
    Trigger({0, 0}, &flameOwner);
    world.Step(kStep);
    const PhysicsCollider monsterCollider = monster.Colliders()[0];

    monster.Destroy();

    EXPECT_THAT(monsterOwner.What(), ElementsAre("trigger begin"));
    ASSERT_THAT(flameOwner.What(), ElementsAre("trigger begin", "trigger end"));
    EXPECT_EQ(flameOwner.heard[1].otherOwner, &monsterOwner);
    EXPECT_FALSE(monster.IsValid());
    EXPECT_FALSE(monsterCollider.IsValid());
    EXPECT_THROW(monster.Position(), std::invalid_argument);
    monster.Destroy();  // a second time does nothing

    // The freed slot serves the next body without bringing the old handle back.
    PhysicsBody next = Monster({0, 0}, &monsterOwner);
    EXPECT_TRUE(next.IsValid());
    EXPECT_FALSE(monster.IsValid());
    EXPECT_FALSE(next == monster);
}

// A pooled block takes a new size by swapping its collider; the body stays and so do its handles.
TEST_F(PhysicsContactsTest, DestroyingOneColliderEndsItsContactsAndKeepsTheBody) {
    Recorder monsterOwner, blockOwner;
    Monster({0, 0}, &monsterOwner);
    PhysicsBody bomb = Trigger({0, 0}, &blockOwner);
    world.Step(kStep);

    bomb.Colliders()[0].Destroy();

    EXPECT_THAT(monsterOwner.What(), ElementsAre("trigger begin", "trigger end"));
    EXPECT_THAT(blockOwner.What(), ElementsAre("trigger begin"));
    EXPECT_TRUE(bomb.IsValid());
    EXPECT_TRUE(bomb.Colliders().empty());
    EXPECT_EQ(bomb.ColliderCount(), 0);
    const PhysicsCollider wider = bomb.AddCollider(
        {.shape = BoxShape{.size = {2, 1}}, .layer = Layer("Trigger"), .sensor = true, .owner = &blockOwner});
    world.Step(kStep);
    EXPECT_THAT(blockOwner.What(), ElementsAre("trigger begin", "trigger begin"));
    ASSERT_EQ(bomb.ColliderCount(), 1);
    EXPECT_EQ(bomb.ColliderAt(0), wider);
    EXPECT_THROW(bomb.ColliderAt(1), std::out_of_range);
}

// Whichever side of a fresh contact hears it first destroys the other: the other's queued call is
// dropped, and the first hears the contact end.
TEST_F(PhysicsContactsTest, BodyDestroyedWhileItsBeginWaitsHearsNothing) {
    Recorder heroOwner, monsterOwner;
    PhysicsBody hero = Hero({0, 0}, &heroOwner);
    PhysicsBody monster = Monster({3, 0}, &monsterOwner);
    heroOwner.react = [&](const std::string& what, const Contact&) {
        if (what == "trigger begin") {
            monster.Destroy();
        }
    };
    monsterOwner.react = [&](const std::string& what, const Contact&) {
        if (what == "trigger begin") {
            hero.Destroy();
        }
    };

    monster.SetPosition({0, 0});
    world.Step(kStep);

    const Recorder& first = heroOwner.heard.empty() ? monsterOwner : heroOwner;
    const Recorder& second = heroOwner.heard.empty() ? heroOwner : monsterOwner;
    EXPECT_THAT(first.What(), ElementsAre("trigger begin", "trigger end"));
    EXPECT_THAT(second.What(), IsEmpty());
    EXPECT_EQ(world.BodyCount(), 1);
}

// A monster leaves a bomb and, hearing that, is destroyed before the bomb's turn: the bomb must
// still hear that the monster left, or it would think the monster stands on it for ever.
TEST_F(PhysicsContactsTest, SurvivorStillHearsTheEndOfABodyDestroyedBeforeItsTurn) {
    Recorder monsterOwner, bombOwner;
    PhysicsBody monster = Monster({0, 0}, &monsterOwner);
    Trigger({0, 0}, &bombOwner);
    world.Step(kStep);
    monsterOwner.react = [&](const std::string& what, const Contact&) {
        if (what == "trigger end") {
            monster.Destroy();
        }
    };

    monster.SetPosition({3, 0});
    world.Step(kStep);

    EXPECT_THAT(bombOwner.What(), ElementsAre("trigger begin", "trigger end"));
    EXPECT_EQ(bombOwner.heard[1].otherOwner, &monsterOwner);
    EXPECT_THAT(monsterOwner.What(), ElementsAre("trigger begin", "trigger end"));
}

// Hearing that one monster left, a flame destroys another monster that stands on both flames: the
// second removal runs while the first is still telling its survivors, and neither may cut the
// other short. Each flame hears each monster arrive and leave exactly once.
TEST_F(PhysicsContactsTest, RemovalStartedByAFarewellLeavesTheOuterFarewellsWhole) {
    Recorder firstOwner, secondOwner, flameA, flameB;
    PhysicsBody first = Monster({0, 0}, &firstOwner);
    PhysicsBody second = Monster({0, 0}, &secondOwner);
    Trigger({0, 0}, &flameA);
    Trigger({0, 0}, &flameB);
    world.Step(kStep);
    const auto destroySecond = [&](const std::string& what, const Contact& contact) {
        if (what == "trigger end" && contact.otherOwner == &firstOwner && second.IsValid()) {
            second.Destroy();
        }
    };
    flameA.react = destroySecond;
    flameB.react = destroySecond;

    first.Destroy();

    EXPECT_FALSE(second.IsValid());
    for (const Recorder* flame : {&flameA, &flameB}) {
        EXPECT_THAT(flame->WhatWith(&firstOwner), ElementsAre("trigger begin", "trigger end"));
        EXPECT_THAT(flame->WhatWith(&secondOwner), ElementsAre("trigger begin", "trigger end"));
    }
}

// An owner that throws leaves the rest of the queue waiting; destroying a body then must not leave
// its partner with an end it never heard the begin of, nor deliver the begin later. Killing each
// side in turn covers both orders Box2D may report the pair in.
TEST(PhysicsContactsQueueTest, EveryOwnerHearsAsManyEndsAsBeginsWhenABodyDiesWithCallsWaiting) {
    for (const bool killHero : {false, true}) {
        SCOPED_TRACE(killHero ? "hero dies" : "monster dies");
        PhysicsWorld world(testing::ShippedLayers());
        const int normal = world.Layers().IndexOf("Normal");
        Recorder heroOwner, monsterOwner;
        PhysicsBody hero = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 0}});
        hero.AddCollider({.shape = BoxShape{.size = {0.8f, 0.8f}}, .layer = normal, .owner = &heroOwner});
        PhysicsBody monster = world.CreateBody({.type = BodyType::Dynamic, .position = {3, 0}});
        monster.AddCollider({.shape = BoxShape{.size = {0.8f, 0.8f}},
                             .layer = normal,
                             .sensor = true,
                             .owner = &monsterOwner});
        auto refuse = [](const std::string&, const Contact&) { throw std::runtime_error("owner failed"); };
        heroOwner.react = refuse;
        monsterOwner.react = refuse;

        monster.SetPosition({0, 0});
        EXPECT_THROW(world.Step(kStep), std::runtime_error);
        heroOwner.react = nullptr;
        monsterOwner.react = nullptr;
        (killHero ? hero : monster).Destroy();
        world.Step(kStep);

        const Recorder& survivor = killHero ? monsterOwner : heroOwner;
        const Recorder& victim = killHero ? heroOwner : monsterOwner;
        EXPECT_EQ(survivor.Count("trigger begin"), survivor.Count("trigger end"));
        EXPECT_LE(survivor.heard.size(), 2u);
        EXPECT_LE(victim.heard.size(), 1u);
        EXPECT_EQ(victim.Count("trigger end"), 0);
    }
}

}  // namespace
}  // namespace engine
