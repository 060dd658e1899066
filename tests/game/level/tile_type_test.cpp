/*
 * Checks the mapping between tile type values and their names, where several names can stand for
 * one value.
 */
#include "game/level/tile_type.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(TileTypeTest, NamesForMessagesPreferTheRoleNameThenThePlainNameThenTheNumber) {
    EXPECT_EQ(TileTypeName(TileType::Bomb), "Boss_Wall");
    EXPECT_EQ(TileTypeName(TileType::Tile_187), "Monster_Bomb");
    EXPECT_EQ(TileTypeName(TileType::Tile_13), "Tile_13");
    EXPECT_EQ(TileTypeName(TileType::Tile_115), "Tile_115");
    // No enumerator has the value 57, so the name is just the number.
    EXPECT_EQ(TileTypeName(static_cast<TileType>(57)), "57");
    EXPECT_EQ(TileTypeName(TileType::Blank), "Blank");
}

TEST(TileTypeTest, EveryNameReadsBackToItsValue) {
    // Every alias can be read, but only one is written: "Bomb" reads back to the value that
    // TileTypeName calls "Boss_Wall".
    EXPECT_EQ(TileTypeFromName("Bomb"), TileType::Boss_Wall);
    EXPECT_EQ(TileTypeFromName("Dark_Lava_Stair"), static_cast<TileType>(105));
    EXPECT_EQ(TileTypeFromName("Tile_74"), TileType::Ice_Tree);
    EXPECT_EQ(TileTypeFromName("Galaxy_HardBlock_8"), static_cast<TileType>(113));
    EXPECT_EQ(TileTypeFromName("Tile_57"), std::nullopt);
    EXPECT_EQ(TileTypeFromName(""), std::nullopt);
}

}  // namespace
}  // namespace game
