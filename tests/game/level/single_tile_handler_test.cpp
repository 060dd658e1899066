#include "game/level/single_tile_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/level/level_test_maps.h"
#include "tests/game/level/level_world.h"

namespace game {
namespace {

using leveltest::Ids;
using leveltest::LevelWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

TileDataList Tiles(const std::vector<int32_t>& ids, engine::TileFlips flips = {}) {
    TileDataList tiles;
    for (int32_t id : ids) {
        tiles.push_back(std::make_shared<TileData>(id, flips));
    }
    return tiles;
}

class MainTableTest : public ::testing::Test {
  protected:
    MainTableTest() { table.AddMainHandlers(); }

    /// Hands one cell to the main table and returns what it consumed.
    std::vector<int32_t> HandleCell(int32_t x, int32_t y, const std::vector<int32_t>& ids) {
        return Ids(table.Handle(world.Level(), GridInfo{x, y, 1.0f}, Tiles(ids)));
    }

    LevelWorld world;
    SingleTileHandler table;
};

TEST_F(MainTableTest, SoftBlockWithTheExitTileHidesTheExitAndIsNoPlainSoftBlock) {
    // The exit tile's layer comes first here; the block still takes the soft block's picture.
    EXPECT_THAT(HandleCell(4, 2, {9, 39}), UnorderedElementsAre(9, 39));

    ASSERT_EQ(world.Live<Block>().size(), 1u);
    const Block& block = *world.Live<Block>().front();
    EXPECT_EQ(block.Skin(), TileType::Forest_SoftBlock_2);
    EXPECT_EQ(block.AuxSkin(), TileType::Blank);
    EXPECT_TRUE(block.IsDestroyable());
    EXPECT_TRUE(block.CanDropExit());
    EXPECT_FALSE(block.CanDropBooster());
    EXPECT_FALSE(block.Config()->IsPassable());
    EXPECT_TRUE(world.Live<LevelExit>().empty());  // the exit comes only when the block goes

    // The exit tile alone is taken by nobody.
    EXPECT_THAT(HandleCell(5, 2, {9}), IsEmpty());
    EXPECT_FALSE(world.Map().GetTile(5, 2));
}

TEST_F(MainTableTest, IceTreeOnlyGoesOnAHardBlock) {
    EXPECT_THAT(HandleCell(1, 1, {74, 62}), UnorderedElementsAre(74, 62));
    const Block& tree = *world.Live<Block>().front();
    EXPECT_EQ(tree.Skin(), TileType::Ice_HardBlock_1);
    EXPECT_EQ(tree.AuxSkin(), TileType::Ice_Tree);
    EXPECT_FALSE(tree.IsDestroyable());

    EXPECT_THAT(HandleCell(2, 1, {74}), IsEmpty());
    EXPECT_THAT(HandleCell(3, 1, {74, 2}), ElementsAre(2));  // a soft block does not carry it
    EXPECT_EQ(world.Live<Block>().size(), 2u);
}

TEST_F(MainTableTest, BlockKindsGetTheirSizeDepthAndPassability) {
    struct Case {
        int32_t tile;
        int32_t width;
        int32_t height;
        float depth;  // at row 3
        bool passable;
        bool destroyable;
    };
    const Case cases[] = {
        {11, 4, 2, 0.03f, false, false},   // statue
        {105, 2, 1, 0.04f, true, false},   // dark lava stairs (a teleport tileset id)
        {65, 1, 1, 0.04f, true, false},    // ice bridge
        {122, 1, 1, 0.03f, false, true},   // galaxy soft block
        {113, 1, 1, 0.03f, false, false},  // galaxy hard block
    };
    int32_t x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        x += 10;
        EXPECT_THAT(HandleCell(x, 3, {c.tile}), ElementsAre(c.tile));
        const Block* block = world.At<Block>(x, 3);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->Config()->Width(), c.width);
        EXPECT_EQ(block->Config()->Height(), c.height);
        EXPECT_FLOAT_EQ(block->GetNode().LocalPosition().z, c.depth);
        EXPECT_EQ(block->Config()->IsPassable(), c.passable);
        EXPECT_EQ(block->IsDestroyable(), c.destroyable);
        EXPECT_EQ(block->CanDropBooster(), c.destroyable);
        EXPECT_EQ(world.Map().GetTile(x + c.width - 1, 3 + c.height - 1)->Entity, block);
        EXPECT_FALSE(world.Map().GetTile(x + c.width, 3));
    }
    // Right halves of stairs are consumed without making anything.
    EXPECT_THAT(HandleCell(90, 3, {106}), ElementsAre(106));
    EXPECT_FALSE(world.Map().GetTile(90, 3));
}

TEST_F(MainTableTest, MonsterTilesMakeOneMonsterOrBossPerCell) {
    EXPECT_THAT(HandleCell(2, 3, {187}), ElementsAre(187));
    EXPECT_THAT(HandleCell(4, 3, {181, 182}), ElementsAre(181));  // the second monster is left over
    EXPECT_THAT(HandleCell(6, 3, {191}), ElementsAre(191));

    const std::vector<Monster*> monsters = world.Live<Monster>();
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0]->Config()->Skin(), MonsterSkin::Skin5);  // 187 plays a bat
    EXPECT_EQ(monsters[0]->Position(), (engine::Vec2{2.0f, 3.0f}));
    EXPECT_EQ(monsters[1]->Config()->Skin(), MonsterSkin::Bee);
    ASSERT_EQ(world.Live<Boss>().size(), 1u);
    const Boss& boss = *world.Live<Boss>().front();
    EXPECT_EQ(boss.Config()->Skin(), MonsterSkin::BossFire);
    EXPECT_EQ(boss.Model().Position(), (engine::Vec2{6.0f, 3.0f}));
    EXPECT_TRUE(world.Map().Tiles().empty());  // monsters are not recorded
}

TEST_F(MainTableTest, StartAndBossWallTilesSetTheLevelUp) {
    EXPECT_THAT(HandleCell(3, 7, {8}), ElementsAre(8));
    EXPECT_EQ(world.Hero().Position(), (engine::Vec2{3.0f, 7.0f}));
    EXPECT_THAT(HandleCell(1, 2, {123}), ElementsAre(123));
    EXPECT_TRUE(world.Map().IsBossWall(1, 2));
    EXPECT_TRUE(world.Map().Tiles().empty());

    // Floor tiles and ids without a role are not the main table's.
    EXPECT_THAT(HandleCell(0, 0, {1, 20, 115, 57}), IsEmpty());
}

TEST(BackgroundTableTest, CopiesOneFloorTilePerCellKeepingItsOrientation) {
    LevelWorld world;
    engine::TileLayer layer("Background");
    SingleTileHandler table;
    table.AddBackgroundHandlers(layer, 2, -1);
    const engine::TileFlips turned{.Horizontal = true, .Vertical = false, .Diagonal = true};

    const TileDataList consumed =
        table.Handle(world.Level(), GridInfo{3, 4, 1.0f}, Tiles({37, 2, 60}, turned));

    EXPECT_THAT(Ids(consumed), ElementsAre(37));  // 60 is a second floor tile: left over
    EXPECT_EQ(layer.GetCell(5, 3), (engine::TileCell{"tileset", 37, turned}));
    EXPECT_EQ(layer.NonEmptyCells().size(), 1u);
    EXPECT_THAT(Ids(table.Claim(Tiles({52, 9}))), ElementsAre(52));
    EXPECT_EQ(layer.NonEmptyCells().size(), 1u);  // claiming writes nothing
}

}  // namespace
}  // namespace game
