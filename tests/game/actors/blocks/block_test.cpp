/*
 * Builds blocks in a MonsterWorld and checks what their configuration decides: physics layer,
 * collider, picture, the hint over a hidden exit and what is left behind on destruction. Add()
 * turns a Shape into a block on the map, and Kill() destroys it. Timed checks move the world on
 * with Run(), while drops are scripted by filling world.random->floats before the kill.
 */
#include "game/actors/blocks/block.h"

#include <gtest/gtest.h>

#include "platform/engine/log/log_capture.h"
#include "tests/game/actors/monster_world.h"

namespace game {
namespace {

using monstertest::MonsterWorld;

/// Seconds of `steps` steps of the hint.
constexpr float kHintSteps(int steps) {
    return Block::kHintStepSeconds * static_cast<float>(steps);
}

class BlockTest : public ::testing::Test {
  protected:
    // The tile (x, y) is the lower left one of the footprint; a larger width or height extends it
    // to the right and upwards.
    Block& Add(int32_t x, int32_t y, const BlockHandler::Shape& shape,
               TileType skin = TileType::Forest_SoftBlock_1, TileType aux = TileType::Blank) {
        return world.map->AddBlock(x, y, 0, skin, aux, BlockHandler::MakeConfig(shape));
    }

    MonsterWorld world;
    // Refers into `world`, so it must stay declared after it: members are initialised in
    // declaration order.
    const engine::PhysicsLayers& layers = world.level.EntityManager().Physics().Layers();
};

TEST_F(BlockTest, ConfigurationChoosesLayerBodyAndFootprint) {
    Block& soft = Add(3, 5, {.destroyable = true, .width = 2, .height = 3});
    EXPECT_EQ(soft.Collider().Layer(), layers.IndexOf("Soft Block"));
    // The anchor layer moves from the centre of tile (3, 5) to the centre of the footprint: (2 -
    // 1) / 2 = 0.5 across and (3 - 1) / 2 = 1 up.
    EXPECT_EQ(soft.AnchorLayer()->LocalPosition().x, 0.5f);
    EXPECT_EQ(soft.AnchorLayer()->LocalPosition().y, 1.0f);
    // The picture's parent sits back by half the size, (-2 / 2, -3 / 2), yet the picture itself
    // must still end up on the centre: 3 + 0.5 = 3.5 and 5 + 1 = 6.
    const engine::Vec3 render = soft.MainNode()->Parent()->LocalPosition();
    EXPECT_EQ(render.x, -1.0f);
    EXPECT_EQ(render.y, -1.5f);
    const engine::Vec3 picture = soft.MainNode()->WorldPosition();
    EXPECT_EQ(picture.x, 3.5f);  // the middle of the footprint
    EXPECT_EQ(picture.y, 6.0f);
    // The collider covers the footprint: (3..4, 5..7) around the tile centres.
    auto& physics = world.level.EntityManager().Physics();
    // A tile reaches half a unit past its centre, so the collider's upper right corner is at (4.5,
    // 7.5). The first probe is centred just inside that corner, the second just outside.
    EXPECT_TRUE(physics.AnyOverlapBox({4.4f, 7.4f}, {0.1f, 0.1f}));
    EXPECT_FALSE(physics.AnyOverlapBox({4.6f, 7.6f}, {0.1f, 0.1f}));

    Block& hard = Add(8, 1, {});
    EXPECT_EQ(hard.Collider().Layer(), layers.IndexOf("Default"));
    Block& bridge = Add(9, 1, {.passable = true});
    EXPECT_FALSE(bridge.Collider().IsValid());
    EXPECT_FALSE(physics.AnyOverlapBox({9.0f, 1.0f}, {0.9f, 0.9f})) << "walked over";
}

TEST_F(BlockTest, PicturesComeFromTheFirstAuthoredEntryAndAMissingOneIsLogged) {
    // Capturing starts before the block is made, so errors logged while it is being built are
    // counted too.
    engine::LogCapture log;
    Block& block = Add(1, 1, {}, TileType::Forest_SoftBlock_1, TileType::Ice_Tree);
    EXPECT_EQ(block.MainPicture(), "soft");
    EXPECT_EQ(block.AuxPicture(), "tree");
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);

    // This skin has no entry: the lookup logs an error, and the block goes on reporting "soft"
    // instead of an empty name.
    block.SetSkin(TileType::Lava_SoftBlock_1);
    EXPECT_EQ(block.MainPicture(), "soft");
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "Missing block for tile Lava_SoftBlock_1"));
    // No overlay is not a missing picture.
    block.SetAuxSkin(TileType::Blank);
    EXPECT_EQ(block.AuxPicture(), "");
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
}

// Frames are whole steps, so each reading lands a frame or so past the end of a hint step.
TEST_F(BlockTest, TheExitsHidingPlacePulsesOnceTheLastMonsterIsGone) {
    Block& hiding = Add(2, 2, {.destroyable = true, .dropExit = true});
    Block& plain = Add(4, 2, {.destroyable = true});
    // As long as this monster lives the hint must stay off, even for the block that hides the
    // exit.
    Monster& monster = world.AddMonster(MonsterSkin::MushRoom, {6.0f, 6.0f});
    world.Run(0.1f);
    EXPECT_FALSE(hiding.IsTriggered());

    monster.Kill();
    world.Run(kHintSteps(1));
    EXPECT_TRUE(hiding.IsTriggered());
    EXPECT_FALSE(plain.IsTriggered());
    EXPECT_NEAR(hiding.AnchorLayer()->LocalScale().x, 0.8f, 0.03f);
    EXPECT_NEAR(hiding.MainNode()->Tint().r, 0.5f, 0.03f);
    // The pulse repeats every four steps: 0.8 after step 1, 1.2 after step 3 and 0.8 again after
    // step 5. The tolerance of 0.03 absorbs the frame or so by which a reading overshoots.
    world.Run(kHintSteps(2));
    EXPECT_NEAR(hiding.AnchorLayer()->LocalScale().x, 1.2f, 0.03f);
    world.Run(kHintSteps(2));  // round again
    EXPECT_NEAR(hiding.AnchorLayer()->LocalScale().x, 0.8f, 0.03f);

    // Killed in mid-pulse, the block must put scale and tint back, because its object is pooled
    // and the next block made from it would otherwise start shrunken and dark.
    hiding.Kill();
    EXPECT_EQ(hiding.AnchorLayer()->LocalScale().x, 1.0f);
    EXPECT_EQ(hiding.MainNode()->Tint().r, 1.0f);
}

// A big map holds thousands of blocks; only one that may hide the exit has anything to do in a step.
TEST_F(BlockTest, OnlyABlockThatMayHideTheExitTakesPartInTheStep) {
    Block& plain = Add(4, 2, {.destroyable = true});
    Block& hiding = Add(2, 2, {.destroyable = true, .dropExit = true});
    EXPECT_FALSE(plain.GetUpdateComponent()->UpdatesEachStep());
    EXPECT_TRUE(hiding.GetUpdateComponent()->UpdatesEachStep());

    // Back from its pool as the exit's hiding place, the plain block's object steps and pulses.
    plain.Kill();
    Block& again = Add(6, 2, {.destroyable = true, .dropExit = true});
    // `again` and `plain` have to be one object, or the checks below would say nothing about
    // reuse.
    ASSERT_EQ(&again, &plain);
    EXPECT_TRUE(again.GetUpdateComponent()->UpdatesEachStep());
    // No monster was ever added to this world, so the hint starts without a kill.
    world.Run(kHintSteps(1));
    EXPECT_TRUE(again.IsTriggered());
}

TEST_F(BlockTest, DestroyedItFreesItsFootprintThenDropsABoosterThenTheExit) {
    Block& block =
        Add(3, 5, {.destroyable = true, .dropBooster = true, .dropExit = true, .width = 2, .height = 2});
    // The first number decides whether anything drops, 0.49 being below 0.5. The second picks the
    // type: 0.45 is past Fire's share, which ends at 0.3, and inside Bomb's, which ends at 0.6.
    world.random->floats = {0.49f, 0.45f};  // a drop (rate 0.5), then Bomb of Fire 0.3 / Bomb 0.3

    block.Kill();

    // The fourth tile, (3, 5), is left out because it does not stay empty: the drops land there,
    // and the exit, coming last, holds its record.
    for (const auto& [x, y] : {std::pair{4, 5}, {3, 6}, {4, 6}}) {
        EXPECT_FALSE(world.map->GetTile(x, y).has_value()) << x << "," << y;
    }
    ASSERT_EQ(world.Live<BoosterBlock>().size(), 1u);
    EXPECT_EQ(world.Live<BoosterBlock>()[0]->Type(), BoosterType::Bomb);
    ASSERT_EQ(world.Live<LevelExit>().size(), 1u);
    EXPECT_EQ(world.map->GetTile(3, 5)->Type, TileType::LevelExit);
}

TEST_F(BlockTest, NoBoosterWhenTheDropRollFails) {
    Block& block = Add(1, 1, {.destroyable = true, .dropBooster = true});
    // A roll equal to the rate of 0.5 already fails, whereas the 0.49 of the test above passes.
    world.random->floats = {0.5f};
    block.Kill();
    EXPECT_TRUE(world.Live<BoosterBlock>().empty());
    EXPECT_FALSE(world.map->GetTile(1, 1).has_value());
}

}  // namespace
}  // namespace game
