/*
 * Checks the layer matrix against expectations worked out from the layer names themselves. RoleOf
 * turns a name into a role, and ShouldCollide and ShouldOverlap combine two roles into the
 * expected answer. That answer is compared first with the shipped matrix and then with what bodies
 * do in a stepped PhysicsWorld, so a new or renamed shipped layer must follow the naming scheme
 * RoleOf understands. The remaining tests use small inline JSON texts and bad arguments to pin the
 * parsing, lookup and error rules.
 */
#include "platform/engine/physics/physics_layers.h"

#include <set>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/engine/physics/physics_world.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using testing::Recorder;
using testing::ShippedLayers;

// What a layer is, read from its name alone: the blocks of the maze, the trigger layer, or an
// actor layer that passes the blocks its "Ignore ..." name lists.
struct Role {
    bool actor = false;
    bool blocking = false;
    bool trigger = false;
    // Full names of blocking layers, compared directly with the other layer's name; it stays empty
    // for blocks and triggers.
    std::set<std::string> passes;
};

// Fixed names are matched first; anything else must be "Ignore " followed by parts joined with "
// and ". For "Ignore New Bomb and Soft Block" the loop first takes "New Bomb" (cut is 8),
// continues from offset 13 with "Soft Block", finds no further separator and empties rest, which
// ends it.
Role RoleOf(const std::string& name) {
    if (name == "Default" || name == "Soft Block" || name == "New Bomb" || name == "Old Bomb") {
        return {.blocking = true};
    }
    if (name == "Trigger") {
        return {.trigger = true};
    }
    Role role{.actor = true};
    if (name == "Normal") {
        return role;
    }
    const std::string prefix = "Ignore ";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(name.rfind(prefix, 0), 0u) << "layer without a known role: " << name;
    std::string rest = name.substr(prefix.size());
    while (!rest.empty()) {
        const std::size_t cut = rest.find(" and ");
        const std::string part = rest.substr(0, cut);
        rest = cut == std::string::npos ? "" : rest.substr(cut + 5);
        // Plain "Bomb" stands for both bomb layers, while "New Bomb" leaves the actor blocked by
        // "Old Bomb".
        if (part == "Bomb") {
            role.passes.insert({"New Bomb", "Old Bomb"});
        } else if (part == "New Bomb") {
            role.passes.insert("New Bomb");
        } else if (part == "Soft Block") {
            role.passes.insert("Soft Block");
        } else {
            ADD_FAILURE() << "unknown thing to ignore in " << name << ": " << part;
        }
    }
    return role;
}

// Either argument may be the actor, so the answer is the same both ways round. Two actors never
// collide, nor do two blocks; "Ignore Bomb" passes "Old Bomb" but is stopped by "Soft Block".
bool ShouldCollide(const std::string& a, const std::string& b) {
    const Role ra = RoleOf(a);
    const Role rb = RoleOf(b);
    return (ra.actor && rb.blocking && !ra.passes.contains(b)) ||
           (rb.actor && ra.blocking && !rb.passes.contains(a));
}

// Actors overlap triggers and each other, their own layer included. The passes set plays no part,
// so an actor that ignores bombs still meets triggers.
bool ShouldOverlap(const std::string& a, const std::string& b) {
    const Role ra = RoleOf(a);
    const Role rb = RoleOf(b);
    return (ra.actor && (rb.actor || rb.trigger)) || (rb.actor && ra.trigger);
}

TEST(PhysicsLayersTest, ShippedMatrixHasEveryLayerTheGameNames) {
    const PhysicsLayers layers = ShippedLayers();
    for (const char* name :
         {"Default", "Soft Block", "New Bomb", "Old Bomb", "Trigger", "Normal", "Ignore Soft Block",
          "Ignore Bomb", "Ignore Bomb and Soft Block", "Ignore New Bomb", "Ignore New Bomb and Soft Block"}) {
        EXPECT_TRUE(layers.Find(name).has_value()) << name;
    }
    // An index is the position in the "layers" array, so this requires "Default" to be listed
    // first.
    EXPECT_EQ(layers.IndexOf("Default"), 0);
}

TEST(PhysicsLayersTest, ShippedMatrixDoesWhatEveryPairOfNamesSays) {
    const PhysicsLayers layers = ShippedLayers();
    // Walks ordered pairs, the diagonal included, so a relation that held in one direction only
    // would show up.
    for (int a = 0; a < layers.Count(); ++a) {
        for (int b = 0; b < layers.Count(); ++b) {
            const std::string& nameA = layers.NameOf(a);
            const std::string& nameB = layers.NameOf(b);
            SCOPED_TRACE(nameA + " / " + nameB);
            EXPECT_EQ(layers.Collide(a, b), ShouldCollide(nameA, nameB));
            EXPECT_EQ(layers.Overlap(a, b), ShouldOverlap(nameA, nameB));
        }
    }
}

// The same rule end to end through Box2D: a dynamic solid body on every layer walks into a static
// collider on every layer, once solid and once a sensor.
TEST(PhysicsLayersTest, WorldStopsOrPassesOrOverlapsExactlyAsTheNamesSay) {
    const PhysicsLayers layers = ShippedLayers();
    for (int mover = 0; mover < layers.Count(); ++mover) {
        for (int still = 0; still < layers.Count(); ++still) {
            for (const bool sensor : {false, true}) {
                const std::string& a = layers.NameOf(mover);
                const std::string& b = layers.NameOf(still);
                SCOPED_TRACE(a + " walking into " + b + (sensor ? " (sensor)" : " (solid)"));
                // A fresh world and recorder for each combination keep earlier bodies and contacts
                // out of the counts.
                PhysicsWorld world(layers);
                Recorder walker;
                PhysicsBody wall = world.CreateBody({.type = BodyType::Static, .position = {2, 0}});
                wall.AddCollider({.shape = BoxShape{}, .layer = still, .sensor = sensor});
                PhysicsBody body = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 0}});
                body.AddCollider({.shape = BoxShape{.size = {0.8f, 0.8f}}, .layer = mover, .owner = &walker});
                for (int i = 0; i < 60; ++i) {
                    // Set again before each step, because a collision takes the speed away and the
                    // body has to keep pushing.
                    body.SetLinearVelocity({4, 0});
                    world.Step(1.0f / 60.0f);
                }
                // The wall's near face is at 2 - 0.5 = 1.5 and the mover's half width is 0.4, so a
                // blocked mover rests near 1.1. An unblocked one covers 4 * 60 / 60 = 4 tiles.
                const bool stopped = body.Position().x < 1.2f;
                const bool blocks = !sensor && ShouldCollide(a, b);
                EXPECT_EQ(stopped, blocks) << "x = " << body.Position().x;
                if (!stopped) {
                    EXPECT_GT(body.Position().x, 3.9f);
                }
                // By x = 4 the mover's rear edge is at 3.6, past the wall's far face at 2.5, so an
                // overlap that began must also have ended.
                const bool overlaps = sensor && ShouldOverlap(a, b);
                EXPECT_EQ(walker.Count("trigger begin"), overlaps ? 1 : 0);
                EXPECT_EQ(walker.Count("trigger end"), overlaps ? 1 : 0);
                EXPECT_EQ(walker.Count("collision begin"), blocks ? 1 : 0);
            }
        }
    }
}

TEST(PhysicsLayersTest, PairsHoldBothWaysAndMasksFollowThem) {
    const PhysicsLayers layers = PhysicsLayers::Parse(
        R"({"layers": ["A", "B", "C"], "collide": {"B": ["A"]}, "overlap": {"C": ["C", "A"]}})", "inline");
    // Only "B" lists "A" in the text, yet the pair must hold from both sides.
    EXPECT_TRUE(layers.Collide(0, 1));
    EXPECT_TRUE(layers.Collide(1, 0));
    EXPECT_FALSE(layers.Collide(0, 2));
    EXPECT_EQ(layers.CollisionMask(0), LayerBit(1));
    EXPECT_EQ(layers.OverlapMask(0), LayerBit(2));
    // "C" lists itself, so its own bit belongs in its mask.
    EXPECT_EQ(layers.OverlapMask(2), LayerBit(0) | LayerBit(2));
    EXPECT_EQ(layers.Mask({"A", "C"}), LayerBit(0) | LayerBit(2));
}

TEST(PhysicsLayersTest, LookupsOfUnknownLayersFail) {
    const PhysicsLayers layers = ShippedLayers();
    EXPECT_FALSE(layers.Find("Player").has_value());
    EXPECT_THROW(layers.IndexOf("Player"), std::invalid_argument);
    EXPECT_THROW(layers.Mask({"Normal", "Nope"}), std::invalid_argument);
    // Valid indices run from 0 to Count() - 1, which makes Count() the first one refused.
    EXPECT_THROW(layers.NameOf(layers.Count()), std::out_of_range);
    EXPECT_THROW(layers.Collide(-1, 0), std::out_of_range);
}

TEST(PhysicsLayersTest, BadTextFailsNamingTheSourceAndTheField) {
    struct Case {
        const char* json;
        // A fragment the error text must contain, not the whole message.
        const char* message;
    };
    // Array positions in the messages count from zero: in ["A", 3] the bad entry is layers[1]. The
    // number 1e400 is too large for a double and is refused even though it sits in a field of no
    // interest, and seventeen names go one past the limit of 16.
    const Case cases[] = {
        {R"({"collide": {}, "overlap": {}})", "layers.json: field \"layers\" is missing"},
        {R"({"layers": "Default", "collide": {}, "overlap": {}})", "field \"layers\" must be"},
        {R"({"layers": [], "collide": {}, "overlap": {}})", "field \"layers\" must be"},
        {R"({"layers": ["A", 3], "collide": {}, "overlap": {}})", "field \"layers[1]\""},
        {R"({"layers": ["A", "A"], "collide": {}, "overlap": {}})",
         "field \"layers[1]\" repeats the layer \"A\""},
        {R"({"layers": ["A"], "overlap": {}})", "field \"collide\" is missing"},
        {R"({"layers": ["A"], "collide": [], "overlap": {}})", "field \"collide\" must be"},
        {R"({"layers": ["A"], "collide": {"B": []}, "overlap": {}})",
         "field \"collide.B\" names an unknown layer"},
        {R"({"layers": ["A"], "collide": {"A": "A"}, "overlap": {}})",
         "field \"collide.A\" must be an array"},
        {R"({"layers": ["A"], "collide": {}, "overlap": {"A": ["A", "Z"]}})",
         "field \"overlap.A[1]\" names an unknown layer \"Z\""},
        {R"({"layers": ["A"], "collide": {}, "overlap": {"A": [1]}})",
         "field \"overlap.A[0]\" must be a layer name"},
        {R"({"layers": ["A",)", "layers.json: not valid JSON"},
        {R"({"layers": ["A"], "collide": {}, "overlap": {}, "scale": 1e400})", "layers.json: not valid JSON"},
        {R"([1, 2])", "layers.json: must hold a JSON object"},
        {R"({"layers": ["1","2","3","4","5","6","7","8","9","10","11","12","13","14","15","16","17"],
             "collide": {}, "overlap": {}})",
         "holds more than 16 layers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            PhysicsLayers::Parse(c.json, "layers.json");
            // Reached only if Parse accepts the text; without it a missing exception would pass
            // silently.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST(PhysicsLayersTest, MissingFileFailsNamingIt) {
    try {
        PhysicsLayers::LoadFile("/nonexistent/physics_layers.json");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("/nonexistent/physics_layers.json"));
    }
}

}  // namespace
}  // namespace engine
