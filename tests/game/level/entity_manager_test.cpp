/*
 * Checks how DefaultEntityManager registers, removes and steps entities, against the real pools
 * and the two crate classes of CoreWorld. Each test builds its own CoreWorld, whose constructor
 * clears the shared Journal, so the begin and end lines compared are the test's own. Entities come
 * in through Make or ParseUtils::CreateEntity and leave through Kill. The tests then compare three
 * views that must agree: Entities(), the lists FindEntities returns per class, and
 * UpdateComponents(). The tests that call ProcessUpdate add activities first, to see when
 * removals, time steps and updates take place.
 */
#include "game/level/entity_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/level/update_activity.h"
#include "level_core_world.h"

namespace game::coretest {
namespace {

using ::testing::ElementsAre;

// Keeps the list's own order, which the removal tests depend on. The cast is unchecked, so the
// list may hold only Crate or classes derived from it, as CoreWorld's entities are.
std::vector<std::string> Names(const std::vector<Entity*>& entities) {
    std::vector<std::string> names;
    for (Entity* entity : entities) {
        names.push_back(static_cast<Crate*>(entity)->name);
    }
    return names;
}

// A HeavyCrate is also a Crate, so it must show up in both class lists, while a plain Crate stays
// out of the HeavyCrate list.
TEST(DefaultEntityManagerTest, RegistersInEveryListOfTheClassTreeAndRunsBeginOnce) {
    CoreWorld world;
    Crate& plain = world.Make("plain");
    HeavyCrate& heavy = world.Make<HeavyCrate>("heavy");
    world.entities->AddEntity(heavy);  // already registered: nothing changes

    EXPECT_THAT(Names(world.entities->Entities()), ElementsAre("plain", "heavy"));
    EXPECT_THAT(Names(world.entities->FindEntities<Crate>().Items()), ElementsAre("plain", "heavy"));
    EXPECT_THAT(Names(world.entities->FindEntities<HeavyCrate>().Items()), ElementsAre("heavy"));
    EXPECT_EQ(world.entities->UpdateComponents().size(), 2u);
    // A second "heavy begin" here would mean that the repeated AddEntity had started the entity
    // again.
    EXPECT_THAT(Journal(), ElementsAre("plain begin", "heavy begin"));
    EXPECT_EQ(plain.LevelManager(), &world.level);
    EXPECT_TRUE(heavy.GetNode().IsActiveSelf());
}

// The lists start as a, b, c. Removing a moves c from position 2 to position 0, giving c, b;
// removing c then moves b to the front. Code that walks these lists can't count on registration
// order once something has been removed.
TEST(DefaultEntityManagerTest, RemovalFillsTheHoleWithTheLastEntryInEveryList) {
    CoreWorld world;
    Crate& a = world.Make<HeavyCrate>("a");
    world.Make<HeavyCrate>("b");
    Crate& c = world.Make<HeavyCrate>("c");

    EXPECT_TRUE(a.Kill());
    EXPECT_THAT(Names(world.entities->Entities()), ElementsAre("c", "b"));
    EXPECT_THAT(Names(world.entities->FindEntities<Crate>().Items()), ElementsAre("c", "b"));
    EXPECT_THAT(Names(world.entities->FindEntities<HeavyCrate>().Items()), ElementsAre("c", "b"));
    // The reference still works after Kill because a removed entity is kept for reuse by its pool,
    // not destroyed.
    EXPECT_EQ(a.LevelManager(), nullptr);
    EXPECT_FALSE(a.GetNode().IsActiveSelf());

    // The moved entity's remembered positions were corrected: it can be removed in turn.
    EXPECT_TRUE(c.Kill());
    EXPECT_THAT(Names(world.entities->Entities()), ElementsAre("b"));
    EXPECT_THAT(Names(world.entities->FindEntities<HeavyCrate>().Items()), ElementsAre("b"));
    EXPECT_EQ(world.entities->UpdateComponents().size(), 1u);
    // b was never killed, so it has no end line.
    EXPECT_THAT(Journal(), ElementsAre("a begin", "b begin", "c begin", "a end", "c end"));
}

TEST(DefaultEntityManagerTest, KillingTwiceRemovesOnce) {
    CoreWorld world;
    Crate& crate = world.Make("crate");
    EXPECT_TRUE(crate.Kill());
    // The result tells whether this call did the removal; the second call reports false and must
    // not run the end callback again.
    EXPECT_FALSE(crate.Kill());
    EXPECT_FALSE(crate.IsAlive());
    EXPECT_THAT(Journal(), ElementsAre("crate begin", "crate end"));
    EXPECT_TRUE(world.entities->Entities().empty());
}

TEST(DefaultEntityManagerTest, AListEmptiedByRemovalIsStillTheListLookupsReturn) {
    CoreWorld world;
    // Looked up before any heavy crate exists, so even the list of a class without entities must
    // have a lasting address.
    const std::vector<Entity*>& before = world.entities->FindEntities<HeavyCrate>().Items();
    EXPECT_TRUE(before.empty());
    world.Make<HeavyCrate>("only").Kill();
    const std::vector<Entity*>& after = world.entities->FindEntities<HeavyCrate>().Items();
    // Compares addresses, not contents: a caller may hold on to the reference while the list
    // empties and fills, so the list must never be swapped for another one.
    EXPECT_EQ(&before, &after);
    EXPECT_TRUE(after.empty());
}

// Removal is put off while an activity runs, so the lists it may be walking don't shift under it.
// It is carried out before the next activity: the first one still counts 2 crates after the Kill,
// the second counts 1.
TEST(DefaultEntityManagerTest, AnEntityKilledInsideAnActivityStaysUntilTheActivityReturns) {
    CoreWorld world;
    Crate& victim = world.Make("victim");
    world.Make("other");
    std::vector<std::size_t> seenInFirst;
    std::vector<std::size_t> seenInSecond;
    world.entities->AddActivity(std::make_shared<LambdaActivity>([&](float) {
        victim.Kill();
        seenInFirst.push_back(world.entities->FindEntities<Crate>().size());
        seenInFirst.push_back(world.entities->Entities().size());
    }));
    world.entities->AddActivity(std::make_shared<LambdaActivity>(
        [&](float) { seenInSecond.push_back(world.entities->FindEntities<Crate>().size()); }));

    // 0.02 is exactly one full step of the test configuration, so each activity runs once and
    // notes its counts once.
    world.entities->ProcessUpdate(0.02f);

    EXPECT_THAT(seenInFirst, ElementsAre(2u, 2u));
    EXPECT_THAT(seenInSecond, ElementsAre(1u));
    EXPECT_THAT(Journal(), ElementsAre("victim begin", "other begin", "victim end"));
}

TEST(DefaultEntityManagerTest, RemovalsAskedForByEndCallbacksFollowInRequestOrder) {
    CoreWorld world;
    Crate& first = world.Make("first");
    Crate& second = world.Make("second");
    Crate& third = world.Make("third");
    // These requests arrive while the removal of first is still under way. They are made in the
    // reverse of registration order, so the journal shows which of the two orders counts.
    first.onEnd = [&] {
        third.Kill();
        second.Kill();
    };
    first.Kill();
    EXPECT_THAT(Journal(), ElementsAre("first begin", "second begin", "third begin", "first end", "third end",
                                       "second end"));
    EXPECT_TRUE(world.entities->Entities().empty());
}

// A dying entity leaving a successor of its own class behind (a block splitting, a monster
// summoning its kind): the successor must be a different object, and both entities' list positions
// must stay right, or later removals would take the wrong entries out.
TEST(DefaultEntityManagerTest, AnEndCallbackMakingAnEntityOfItsOwnClassGetsAnotherObject) {
    CoreWorld world;
    world.Make("keeper");
    HeavyCrate& dying = world.Make<HeavyCrate>("dying");
    HeavyCrate* heir = nullptr;
    // Runs in the middle of the removal of dying. Were that object already back in its pool, Make
    // could hand out the very entity that is still ending.
    dying.onEnd = [&] { heir = &world.Make<HeavyCrate>("heir"); };

    EXPECT_TRUE(dying.Kill());
    // Crate doesn't clear onEnd itself, and this object is handed out again below; a callback left
    // in place would make another heir when the reused crate ends.
    dying.onEnd = nullptr;

    ASSERT_NE(heir, nullptr);
    EXPECT_NE(heir, &dying);
    EXPECT_THAT(Names(world.entities->Entities()), ElementsAre("keeper", "heir"));
    EXPECT_THAT(Names(world.entities->FindEntities<Crate>().Items()), ElementsAre("keeper", "heir"));
    EXPECT_THAT(Names(world.entities->FindEntities<HeavyCrate>().Items()), ElementsAre("heir"));
    EXPECT_EQ(world.entities->UpdateComponents().size(), 2u);
    EXPECT_EQ(heir->LevelManager(), &world.level);
    EXPECT_TRUE(heir->GetNode().IsActiveSelf());
    EXPECT_EQ(dying.LevelManager(), nullptr);
    EXPECT_FALSE(dying.GetNode().IsActiveSelf());
    // The end line comes before "heir begin" because the crate writes its journal line before it
    // calls onEnd.
    EXPECT_THAT(Journal(), ElementsAre("keeper begin", "dying begin", "dying end", "heir begin"));

    // The dying object went back to its pool after all; the heir's positions are right.
    EXPECT_EQ(&world.Make<HeavyCrate>("reused"), &dying);
    // The full list is now keeper, heir, reused. Taking out heir at position 1 must pull reused
    // into its place; a wrong remembered position would remove keeper or reused instead.
    EXPECT_TRUE(heir->Kill());
    EXPECT_THAT(Names(world.entities->Entities()), ElementsAre("keeper", "reused"));
    EXPECT_THAT(Names(world.entities->FindEntities<HeavyCrate>().Items()), ElementsAre("reused"));
    EXPECT_EQ(world.entities->UpdateComponents().size(), 2u);
}

TEST(DefaultEntityManagerTest, AnEntityKillingItselfAsItBeginsIsRemovedWhole) {
    CoreWorld world;
    world.Make("keeper");
    // The callback is set in the initialiser, which runs before the entity begins, so Kill is
    // called while registration is still going on.
    Crate& doomed = ParseUtils::CreateEntity<Crate>(world.level, [](Crate& crate) {
        crate.name = "doomed";
        crate.GetNode().GetBehaviour<UpdateComponent>()->OnBegin([&crate] { crate.Kill(); });
    });
    EXPECT_THAT(Names(world.entities->Entities()), ElementsAre("keeper"));
    EXPECT_THAT(Names(world.entities->FindEntities<Crate>().Items()), ElementsAre("keeper"));
    EXPECT_EQ(world.entities->UpdateComponents().size(), 1u);
    EXPECT_FALSE(doomed.GetNode().IsActiveSelf());
    // Its pool has it back: the next crate is the same object.
    EXPECT_EQ(&world.Make("next"), &doomed);
}

TEST(DefaultEntityManagerTest, AnEntityWhoseBeginThrowsIsTakenOutOfEveryListAndReusedCleanly) {
    CoreWorld world;
    world.Make("keeper");
    // The begin callback holds this flag by reference, so clearing it later keeps a callback that
    // stayed on the pooled object from throwing again.
    bool fail = true;
    Crate* broken = nullptr;
    EXPECT_THROW(
        ParseUtils::CreateEntity<Crate>(world.level,
                                        [&](Crate& crate) {
                                            // CreateEntity throws and returns nothing, so this is
                                            // the test's one way to get at the failed object.
                                            broken = &crate;
                                            crate.name = "broken";
                                            crate.GetNode().GetBehaviour<UpdateComponent>()->OnBegin([&] {
                                                if (fail) {
                                                    throw std::runtime_error("bad begin");
                                                }
                                            });
                                        }),
        std::runtime_error);
    ASSERT_NE(broken, nullptr);
    EXPECT_THAT(Names(world.entities->Entities()), ElementsAre("keeper"));
    EXPECT_THAT(Names(world.entities->FindEntities<Crate>().Items()), ElementsAre("keeper"));
    EXPECT_EQ(world.entities->UpdateComponents().size(), 1u);
    EXPECT_EQ(broken->LevelManager(), nullptr);
    EXPECT_FALSE(broken->IsAlive());
    EXPECT_FALSE(broken->GetNode().IsActiveSelf());

    // Its pool has it back, and the next use registers it once, like any other crate.
    fail = false;
    Crate& reused = world.Make("reused");
    EXPECT_EQ(&reused, broken);
    EXPECT_THAT(Names(world.entities->Entities()), ElementsAre("keeper", "reused"));
    EXPECT_THAT(Names(world.entities->FindEntities<Crate>().Items()), ElementsAre("keeper", "reused"));
    // Two and not three: nothing from the failed attempt may remain beside the new registration.
    EXPECT_EQ(world.entities->UpdateComponents().size(), 2u);
    EXPECT_TRUE(reused.Kill());
    EXPECT_THAT(Names(world.entities->FindEntities<Crate>().Items()), ElementsAre("keeper"));
    EXPECT_EQ(world.entities->UpdateComponents().size(), 1u);
}

TEST(DefaultEntityManagerTest, FrameTimeIsSimulatedInFixedSteps) {
    struct Case {
        std::vector<float> frames;
        std::vector<float> steps;
        float carried;
    };
    // Steps are at most 0.02 and a rest below 0.005 is carried over. So 0.05 gives 0.02, 0.02 and
    // 0.01; 0.004 waits, and a second 0.004 makes a step of 0.008. The rest of 0.045 is 0.005,
    // which equals the minimum and is still run.
    const std::vector<Case> cases{
        {{0.05f}, {0.02f, 0.02f, 0.01f}, 0.0f},   {{0.004f}, {}, 0.004f},
        {{0.004f, 0.004f}, {0.008f}, 0.0f},       {{0.02f}, {0.02f}, 0.0f},
        {{0.045f}, {0.02f, 0.02f, 0.005f}, 0.0f},
    };
    for (const Case& test : cases) {
        // A new world for each case, so that no carried time leaks from one into the next.
        CoreWorld world;
        std::vector<float> steps;
        world.entities->AddActivity(std::make_shared<LambdaActivity>([&](float dt) { steps.push_back(dt); }));
        for (float frame : test.frames) {
            world.entities->ProcessUpdate(frame);
        }
        // Must stop the test on a mismatch, since the loop below indexes both vectors by the same
        // count.
        ASSERT_EQ(steps.size(), test.steps.size()) << "first frame " << test.frames.front();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_NEAR(steps[i], test.steps[i], 1e-6f);
        }
        EXPECT_NEAR(world.entities->AccumulatedTime(), test.carried, 1e-6f);
    }
}

TEST(DefaultEntityManagerTest, ActivitiesRunInOrderAndUpdateComponentsLastRegisteredFirst) {
    CoreWorld world;
    std::vector<std::string> order;
    Crate& a = world.Make("a");
    Crate& b = world.Make("b");
    a.onUpdate = [&](float) { order.push_back("a"); };
    b.onUpdate = [&](float) {
        order.push_back("b");
        // Made during the walk: first updated in the next step.
        world.Make("late").onUpdate = [&](float) { order.push_back("late"); };
    };
    world.entities->AddActivity(std::make_shared<LambdaActivity>([&](float) { order.push_back("first"); }));
    world.entities->AddActivity(std::make_shared<UpdateActivity>(*world.entities));

    world.entities->ProcessUpdate(0.02f);
    // b was registered after a and is updated first. "late" is absent although it was registered
    // during this step.
    EXPECT_THAT(order, ElementsAre("first", "b", "a"));
}

TEST(DefaultEntityManagerTest, AFailingActivityDoesNotLeaveRemovalsWaitingForever) {
    CoreWorld world;
    Crate& crate = world.Make("crate");
    world.entities->AddActivity(std::make_shared<LambdaActivity>([&](float) {
        crate.Kill();
        throw std::runtime_error("broken");
    }));
    EXPECT_THROW(world.entities->ProcessUpdate(0.02f), std::runtime_error);
    // Kill takes effect at once only if the manager no longer believes an activity is running. An
    // empty list afterwards shows that crate's pending removal was carried out as well.
    world.Make("next").Kill();
    EXPECT_TRUE(world.entities->Entities().empty());
}

}  // namespace
}  // namespace game::coretest
