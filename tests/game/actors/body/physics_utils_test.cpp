/*
 * Checks the helpers that tie actors to physics layers and colliders, against the game's own layer
 * configuration. Two tests cover the layer side: which layer an actor gets from its situation, and
 * which other layers that layer collides with. The last builds a scene and a physics world to show
 * how a collider or a contact leads back to its entity.
 */
#include "game/actors/body/physics_utils.h"

#include <gtest/gtest.h>

#include "game/actors/bombs/bomb.h"
#include "game/actors/hero/character.h"
#include "game/level/trigger_entity.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"

namespace game {
namespace {

// Reads the layer file from the source tree, so renaming a layer there breaks these tests as well.
engine::PhysicsLayers GameLayers() {
    return engine::PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json");
}

TEST(PhysicsUtilsTest, ComputeLayerMaskPicksTheLayerOfTheActorsSituation) {
    const engine::PhysicsLayers layers = GameLayers();
    struct Case {
        bool touchNewBomb;
        bool throughSoftBlock;
        bool throughBomb;
        const char* layer;
    };
    // All eight combinations are listed. Passing bombs outranks touching a new one: with both
    // flags set the layer is "Ignore Bomb", the same as without the touch.
    const Case cases[] = {
        {false, false, false, "Normal"},
        {false, false, true, "Ignore Bomb"},
        {false, true, false, "Ignore Soft Block"},
        {false, true, true, "Ignore Bomb and Soft Block"},
        {true, false, false, "Ignore New Bomb"},
        {true, false, true, "Ignore Bomb"},
        {true, true, false, "Ignore New Bomb and Soft Block"},
        {true, true, true, "Ignore Bomb and Soft Block"},
    };
    for (const auto& c : cases) {
        // On failure the flags print as digits: 101 is the case with touchNewBomb and throughBomb
        // set.
        EXPECT_EQ(layers.NameOf(PhysicsUtils::ComputeLayerMask(layers, c.touchNewBomb, c.throughSoftBlock,
                                                               c.throughBomb)),
                  c.layer)
            << c.touchNewBomb << c.throughSoftBlock << c.throughBomb;
    }
}

TEST(PhysicsUtilsTest, CollisionMaskSaysWhatEachActorLayerWalksThrough) {
    const engine::PhysicsLayers layers = GameLayers();
    auto blocks = [&](const char* actor, const char* other) {
        return (PhysicsUtils::GetCollisionMask(layers, layers.IndexOf(actor)) &
                engine::LayerBit(layers.IndexOf(other))) != 0;
    };
    EXPECT_TRUE(blocks("Ignore New Bomb", "Old Bomb"));
    EXPECT_FALSE(blocks("Ignore New Bomb", "New Bomb"));
    EXPECT_TRUE(blocks("Ignore Bomb and Soft Block", "Default")) << "hard blocks stop everyone";
    EXPECT_FALSE(blocks("Ignore Bomb and Soft Block", "Soft Block"));
    // An index that names no layer throws instead of giving an empty mask, which would read as an
    // actor that nothing stops.
    EXPECT_THROW(PhysicsUtils::GetCollisionMask(layers, 99), std::out_of_range);
}

TEST(PhysicsUtilsTest, GetEntityFindsTheEntityBehindAnyColliderOfItsBody) {
    engine::Scene scene("Test");
    engine::Node& node = scene.CreateNode("hero");
    auto& hero = node.AddBehaviour<Character>();
    auto& relay = node.AddBehaviour<TriggerEntity>();
    // Lookups that meet the relay as a collider's owner must end at the hero, not at the relay
    // itself.
    relay.SetOwner(&hero);

    engine::PhysicsWorld world(GameLayers());
    engine::PhysicsBody body = world.CreateBody({.type = engine::BodyType::Dynamic});
    // The solid collider has no owner; the sensor beside it carries the relay.
    const engine::PhysicsCollider solid = body.AddCollider({});
    const engine::PhysicsCollider sensor = body.AddCollider({.sensor = true, .owner = &relay});

    // This collider names no owner, so the hero can only be found through the sensor on the same
    // body.
    EXPECT_EQ(PhysicsUtils::GetEntity<Character>(solid), &hero);
    EXPECT_EQ(PhysicsUtils::GetEntity<Character>(sensor), &hero);
    EXPECT_EQ(PhysicsUtils::GetEntity<Entity>(sensor), &hero);
    EXPECT_EQ(PhysicsUtils::GetEntity<Bomb>(sensor), nullptr) << "another kind of entity";
    EXPECT_EQ(PhysicsUtils::GetEntity<Character>(engine::PhysicsCollider{}), nullptr);
    EXPECT_EQ(PhysicsUtils::GetEntity<Character>(engine::Contact{.otherOwner = &relay}), &hero)
        << "a contact whose collider is already gone still names its owner";

    // Here no collider of the body has an owner, so the search comes back with null.
    const engine::PhysicsCollider stray = world.CreateBody({}).AddCollider({});
    EXPECT_EQ(PhysicsUtils::GetEntity<Character>(stray), nullptr);
}

}  // namespace
}  // namespace game
