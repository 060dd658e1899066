/*
 * Checks three sides of the physics world: overlap queries, the debug walk over colliders, and the
 * refusal of bad input. A fixture lays four static bodies along a row, and the query tests try
 * boxes and points against them with different layer masks and sensor settings. The walk and input
 * tests build worlds of their own, since they need other bodies. A disabled body is hidden from
 * the queries but still handed out by the walk.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/engine/physics/physics_world.h"

namespace engine {
namespace {

using testing::ShippedLayers;

class PhysicsQueriesTest : public ::testing::Test {
  protected:
    // Enabled bodies stand at x 1, 2 and 3, the last one a sensor; the body at 4 is disabled, so
    // that a query there has something to pass over.
    PhysicsQueriesTest() : world(ShippedLayers()) {
        Add({1, 0}, "Soft Block", false, true);
        Add({2, 0}, "Default", false, true);
        Add({3, 0}, "Trigger", true, true);
        Add({4, 0}, "Default", false, false);
    }

    void Add(PhysicsVec2 at, const char* layer, bool sensor, bool enabled) {
        PhysicsBody body = world.CreateBody({.type = BodyType::Static, .position = at, .enabled = enabled});
        body.AddCollider({.shape = BoxShape{}, .layer = world.Layers().IndexOf(layer), .sensor = sensor});
    }

    LayerMask Mask(std::initializer_list<std::string_view> names) const { return world.Layers().Mask(names); }

    PhysicsWorld world;
};

TEST_F(PhysicsQueriesTest, BoxQueriesFindWhatIsOnATileOfTheAskedLayers) {
    struct Case {
        const char* what;
        PhysicsVec2 center;
        OverlapQuery query;
        std::size_t hits;
    };
    // The counts fit boxes one unit wide: a 0.9 query centred on 1.5 spans 1.05 to 1.95 and meets
    // the blocks on both sides of 1.5, while one centred on 0 ends at 0.45, short of the block
    // that starts at 0.5.
    const Case cases[] = {
        {"the soft block's own tile", {1, 0}, {}, 1},
        {"an empty tile beside it: touching edges of a smaller box do not count", {0, 0}, {}, 0},
        {"straddling two blocks", {1.5f, 0}, {}, 2},
        {"straddling, hard blocks only", {1.5f, 0}, {.layers = Mask({"Default"})}, 1},
        {"a layer that is not there", {1, 0}, {.layers = Mask({"New Bomb", "Old Bomb"})}, 0},
        {"a trigger", {3, 0}, {}, 1},
        {"a trigger when sensors are left out", {3, 0}, {.includeSensors = false}, 0},
        {"a disabled body", {4, 0}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PhysicsCollider> hits = world.OverlapBox(c.center, {0.9f, 0.9f}, c.query);
        EXPECT_EQ(hits.size(), c.hits);
        // The yes-or-no query has to agree with the list for the same box and filter.
        EXPECT_EQ(world.AnyOverlapBox(c.center, {0.9f, 0.9f}, c.query), c.hits > 0);
    }
    const std::vector<PhysicsCollider> soft = world.OverlapBox({1, 0}, {0.9f, 0.9f});
    ASSERT_EQ(soft.size(), 1u);
    EXPECT_EQ(soft[0].Layer(), world.Layers().IndexOf("Soft Block"));
    EXPECT_EQ(soft[0].Body().Position(), (PhysicsVec2{1, 0}));
}

TEST_F(PhysicsQueriesTest, PointQueriesFindTheCollidersHoldingThePoint) {
    // The point lies 0.3 and 0.4 from the centre of the soft block, inside its half width of 0.5.
    EXPECT_EQ(world.OverlapPoint({1.3f, -0.4f}).size(), 1u);
    EXPECT_TRUE(world.OverlapPoint({0, 0}).empty());
    EXPECT_EQ(world.OverlapPoint({3, 0}).size(), 1u);
    EXPECT_TRUE(world.OverlapPoint({3, 0}, {.includeSensors = false}).empty());
    EXPECT_TRUE(world.OverlapPoint({1, 0}, {.layers = Mask({"Default"})}).empty());
}

TEST(PhysicsDebugWalkTest, HandsOutEveryColliderInWorldCoordinates) {
    PhysicsWorld world(ShippedLayers());
    const int trigger = world.Layers().IndexOf("Trigger");
    PhysicsBody actor = world.CreateBody({.type = BodyType::Dynamic, .position = {2, 3}});
    actor.AddCollider(
        {.shape = BoxShape{.size = {1, 1}, .offset = {0.5f, 0}}, .layer = trigger, .sensor = true});
    actor.AddCollider({.shape = CircleShape{.radius = 0.25f, .offset = {0, 1}}});
    actor.AddCollider({.shape = BevelledBoxShape{.size = {0.8f, 0.8f}, .bevel = 0.2f}});
    // No type is given and the last check expects Static, so that is the default. The body is
    // disabled, yet the walk must still hand it out.
    PhysicsBody parked = world.CreateBody({.position = {-5, 0}, .enabled = false});
    parked.AddCollider({.shape = BoxShape{}});

    std::vector<DebugCollider> seen;
    world.ForEachCollider([&](const DebugCollider& c) { seen.push_back(c); });

    // The indexes below rely on the order in which bodies were created and colliders added.
    ASSERT_EQ(seen.size(), 4u);
    const DebugCollider& box = seen[0];
    EXPECT_EQ(box.kind, ColliderShapeKind::Box);
    EXPECT_TRUE(box.sensor);
    EXPECT_EQ(box.layer, trigger);
    EXPECT_EQ(box.bodyType, BodyType::Dynamic);
    ASSERT_EQ(box.Outline().size(), 4u);
    for (const PhysicsVec2& v : box.Outline()) {
        // The offset moves the centre from 2 to 2.5, so corners lie at x 2 or 3; checking the
        // distance leaves the order of the corners open.
        EXPECT_NEAR(std::abs(v.x - 2.5f), 0.5f, 1e-5f);
        EXPECT_NEAR(std::abs(v.y - 3.0f), 0.5f, 1e-5f);
    }
    EXPECT_EQ(seen[1].kind, ColliderShapeKind::Circle);
    EXPECT_NEAR(seen[1].center.x, 2.0f, 1e-5f);
    EXPECT_NEAR(seen[1].center.y, 4.0f, 1e-5f);
    EXPECT_FLOAT_EQ(seen[1].radius, 0.25f);
    EXPECT_TRUE(seen[1].Outline().empty());
    EXPECT_EQ(seen[2].kind, ColliderShapeKind::BevelledBox);
    ASSERT_EQ(seen[2].Outline().size(), 8u);
    for (const PhysicsVec2& v : seen[2].Outline()) {
        // Half the side is 0.4, so a cut of 0.2 puts corners at distances 0.4 and 0.2, which add
        // up to 0.6; an uncut corner would give 0.8.
        EXPECT_LE(std::abs(v.x - 2.0f) + std::abs(v.y - 3.0f), 0.6f + 1e-5f) << "corners are cut by 0.2";
    }
    EXPECT_FALSE(seen[3].enabled);
    EXPECT_EQ(seen[3].bodyType, BodyType::Static);
}

TEST(PhysicsInputTest, BadValuesAndGoneHandlesFailWithTheirName) {
    PhysicsWorld world(ShippedLayers());
    PhysicsBody body = world.CreateBody({.type = BodyType::Dynamic});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::function<void()> call;
        // Tells a bad index, std::out_of_range, from a bad value, std::invalid_argument. Neither
        // type derives from the other, so the order of the catch blocks does not matter.
        bool outOfRange;
        const char* message;
    };
    const Case cases[] = {
        {[&] {
             world.CreateBody({.position = {nan, 0}});
         },
         false, "position"},
        {[&] {
             body.AddCollider({.shape = BoxShape{.size = {0, 1}}});
         },
         false, "size"},
        {[&] {
             body.AddCollider({.shape = BoxShape{.offset = {0, inf}}});
         },
         false, "offset"},
        {[&] { body.AddCollider({.shape = CircleShape{.radius = -1}}); }, false, "radius"},
        {[&] {
             // A bevel of 0.4 is exactly half of the 0.8 side, where neighbouring cuts meet, so
             // the limit itself is already refused.
             body.AddCollider({.shape = BevelledBoxShape{.size = {0.8f, 0.8f}, .bevel = 0.4f}});
         },
         false, "bevel"},
        {[&] { body.AddCollider({.shape = BevelledBoxShape{.bevel = -0.1f}}); }, false, "bevel"},
        {[&] { body.AddCollider({.density = -1}); }, false, "density"},
        {[&] { body.AddCollider({.layer = 99}); }, true, "layer"},
        {[&] {
             body.SetPosition({inf, 0});
         },
         false, "position"},
        {[&] {
             body.SetLinearVelocity({0, nan});
         },
         false, "velocity"},
        {[&] { world.Step(-1); }, false, "seconds"},
        {[&] { world.Step(nan); }, false, "seconds"},
        {[&] {
             world.OverlapBox({0, 0}, {0, 1});
         },
         false, "size"},
        {[&] {
             world.OverlapPoint({nan, 0});
         },
         false, "point"},
        {[&] { PhysicsBody{}.Position(); }, false, "body"},
        {[&] { PhysicsCollider{}.Layer(); }, false, "collider"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.call();
            // Reached only when nothing was thrown; the expected text is never empty, so this
            // comparison fails on purpose.
            EXPECT_STREQ(c.message, "") << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_TRUE(c.outOfRange);
            EXPECT_STREQ(error.what(), c.message);
        } catch (const std::invalid_argument& error) {
            EXPECT_FALSE(c.outOfRange);
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_TRUE(body.Colliders().empty()) << "a refused collider leaves nothing behind";
    const PhysicsCollider collider = body.AddCollider({});
    // The range check on layers holds for a later change too, not just at creation.
    EXPECT_THROW(collider.SetLayer(99), std::out_of_range);
}

}  // namespace
}  // namespace engine
