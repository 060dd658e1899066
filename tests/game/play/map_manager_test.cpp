#include "game/level/map_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "game/level/block_handler.h"
#include "tests/game/level/level_world.h"

namespace game {
namespace {

using leveltest::LevelWorld;

std::shared_ptr<const IBlockConfig> HardBlock() {
    return BlockHandler::MakeConfig({});
}

std::shared_ptr<const IBlockConfig> SoftBlock() {
    return BlockHandler::MakeConfig({.destroyable = true, .dropBooster = true});
}

class MapManagerTest : public ::testing::Test {
  protected:
    /// The cells holding a flame, as "x,y".
    std::set<std::string> FlameCells() {
        std::set<std::string> cells;
        for (BombFire* fire : world.Live<BombFire>()) {
            const engine::Vec3 at = fire->GetNode().LocalPosition();
            cells.insert(std::to_string(static_cast<int>(at.x)) + "," +
                         std::to_string(static_cast<int>(at.y)));
        }
        return cells;
    }

    Bomb& PlantAt(int32_t x, int32_t y, int32_t length) {
        EXPECT_TRUE(world.Map().AddBomb(x, y, length, world.Hero()));
        return static_cast<Bomb&>(*world.Map().GetTile(x, y)->Entity);
    }

    /// What a bomb's end does: by then the bomb is dead, and its own cell still records it.
    void Explode(Bomb& bomb) {
        const engine::Vec3 at = bomb.GetNode().LocalPosition();
        bomb.Kill();
        world.Map().AddBombFire(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y), bomb.FireLength(),
                                bomb);
    }

    LevelWorld world;
};

TEST_F(MapManagerTest, EntitiesStandOnTheirCellAtTheirRowsDepth) {
    Block& statue = world.Map().AddBlock(3, 5, 0, TileType::Forest_Statue, TileType::Blank,
                                         BlockHandler::MakeConfig({.width = 4, .height = 2}));
    LevelExit& exit = world.Map().AddExit(2, 4);
    BoosterBlock& booster = world.Map().AddBoosterBlock(7, 1, BoosterType::Skate);

    EXPECT_EQ(statue.GetNode().LocalPosition(), (engine::Vec3{3.0f, 5.0f, 0.05f}));
    EXPECT_EQ(exit.GetNode().LocalPosition(), (engine::Vec3{2.0f, 4.0f, 0.05f}));
    EXPECT_EQ(booster.GetNode().LocalPosition(), (engine::Vec3{7.0f, 1.0f, 0.02f}));
    EXPECT_EQ(booster.Type(), BoosterType::Skate);
    EXPECT_EQ(statue.Skin(), TileType::Forest_Statue);

    // The statue covers its whole footprint, right and up from its cell, with the same entity.
    const std::map<Vec2Int, TileRecord> tiles = world.Map().Tiles();
    std::vector<std::pair<Vec2Int, TileRecord>> recorded(tiles.begin(), tiles.end());
    std::vector<std::pair<Vec2Int, TileRecord>> expected;
    expected.push_back({{2, 4}, {TileType::LevelExit, &exit}});
    for (int32_t x = 3; x <= 6; ++x) {
        for (int32_t y = 5; y <= 6; ++y) {
            expected.push_back({{x, y}, {TileType::Forest_Statue, &statue}});
        }
    }
    expected.push_back({{7, 1}, {TileType::Booster, &booster}});
    EXPECT_EQ(recorded, expected);  // ordered by x, then y
    EXPECT_FALSE(world.Map().GetTile(7, 5));
    EXPECT_FALSE(world.Map().GetTile(-40, 900));  // outside the map: simply free
}

TEST_F(MapManagerTest, BombsAreRefusedOnAnyOccupiedCell) {
    world.Map().AddExit(1, 1);
    world.Map().AddBoosterBlock(2, 1, BoosterType::Fire);
    world.Map().AddBlock(3, 1, 0, TileType::Forest_SoftBlock_1, TileType::Blank, SoftBlock());
    Bomb& first = PlantAt(4, 1, 2);
    const auto tilesBefore = world.Map().Tiles();

    for (int32_t x = 1; x <= 4; ++x) {
        EXPECT_FALSE(world.Map().AddBomb(x, 1, 3, world.Hero())) << "cell x=" << x;
    }
    EXPECT_EQ(world.Map().Tiles(), tilesBefore);
    EXPECT_EQ(world.Live<Bomb>().size(), 1u);

    EXPECT_EQ(first.CharacterManager(), &world.Hero());
    EXPECT_EQ(first.FireLength(), 2);
    EXPECT_EQ(first.Skin(), LevelWorld::kBombSkin);
    EXPECT_EQ(first.GetNode().LocalPosition(), (engine::Vec3{4.0f, 1.0f, 0.01f}));
    EXPECT_EQ(world.Map().GetTile(4, 1)->Type, TileType::Bomb);

    world.Map().SetTile(4, 1, std::nullopt, nullptr);  // the bomb went off and freed its cell
    EXPECT_TRUE(world.Map().AddBomb(4, 1, 1, world.Hero()));
}

TEST_F(MapManagerTest, FlamesRunLengthCellsEachWayOverOpenFloorAndAreNeverRecorded) {
    Bomb& bomb = PlantAt(5, 5, 2);
    Explode(bomb);

    EXPECT_EQ(FlameCells(),
              (std::set<std::string>{"5,5", "5,6", "5,7", "5,4", "5,3", "6,5", "7,5", "4,5", "3,5"}));
    for (BombFire* fire : world.Live<BombFire>()) {
        EXPECT_EQ(fire->Owner(), &bomb);
        EXPECT_EQ(fire->Skin(), bomb.Skin());
    }
    EXPECT_EQ(world.Map().Tiles().size(), 1u);  // only the bomb itself
}

TEST_F(MapManagerTest, LengthZeroBurnsOnlyTheCentre) {
    Explode(PlantAt(5, 5, 0));
    EXPECT_EQ(FlameCells(), (std::set<std::string>{"5,5"}));
}

TEST_F(MapManagerTest, WhatAFlameMeetsDecidesWhetherItsArmGoesOn) {
    // Up: a hard block two cells away. Down: a soft block next to the centre. Right: a dropped
    // booster two cells away. Left: another bomb two cells away, then open floor.
    Block& hard = world.Map().AddBlock(5, 7, 0, TileType::Forest_HardBlock_1, TileType::Blank, HardBlock());
    Block& soft = world.Map().AddBlock(5, 4, 0, TileType::Forest_SoftBlock_1, TileType::Blank, SoftBlock());
    BoosterBlock& booster = world.Map().AddBoosterBlock(7, 5, BoosterType::Bomb);
    Bomb& other = PlantAt(3, 5, 1);
    Explode(PlantAt(5, 5, 3));

    EXPECT_EQ(FlameCells(), (std::set<std::string>{"5,5",         // centre
                                                   "5,6",         // up, stopped by the hard block
                                                   "5,4",         // down: on the soft block, then stop
                                                   "6,5", "7,5",  // right: on the booster, then stop
                                                   "4,5", "3,5", "2,5"}));  // left: through the other bomb
    EXPECT_TRUE(hard.IsAlive());
    EXPECT_FALSE(soft.IsAlive());
    EXPECT_FALSE(booster.IsAlive());
    EXPECT_FALSE(other.IsAlive());  // it goes off in its turn
}

TEST_F(MapManagerTest, PassableIndestructibleBlocksStopFlamesAndTheExitDoesNot) {
    world.Map().AddBlock(6, 5, 1, TileType::Bridge_Horizontal, TileType::Blank,
                         BlockHandler::MakeConfig({.passable = true}));
    LevelExit& exit = world.Map().AddExit(4, 5);
    Explode(PlantAt(5, 5, 2));

    EXPECT_EQ(FlameCells(), (std::set<std::string>{"5,5", "5,6", "5,7", "5,4", "5,3", "4,5", "3,5"}));
    EXPECT_TRUE(exit.IsAlive());
}

TEST_F(MapManagerTest, CellsBeyondTheEdgeKeepTheirOwnRecordsWhileOthersComeAndGo) {
    world.Map().SetWidth(2);
    world.Map().SetHeight(2);
    world.Map().SetTile(0, 1, TileType::NoEntry, nullptr);  // inside
    world.Map().SetTile(5, 0, TileType::Bomb, nullptr);
    world.Map().SetTile(-1, 3, TileType::Booster, nullptr);
    world.Map().SetTile(9, 9, TileType::LevelExit, nullptr);

    // Freeing one between others, overwriting one and freeing a free cell touch nothing else.
    world.Map().SetTile(-1, 3, std::nullopt, nullptr);
    world.Map().SetTile(9, 9, TileType::Booster, nullptr);
    world.Map().SetTile(7, 7, std::nullopt, nullptr);
    const std::map<Vec2Int, TileRecord> expected = {{{0, 1}, {TileType::NoEntry, nullptr}},
                                                    {{5, 0}, {TileType::Bomb, nullptr}},
                                                    {{9, 9}, {TileType::Booster, nullptr}}};
    EXPECT_EQ(world.Map().Tiles(), expected);
    EXPECT_FALSE(world.Map().GetTile(-1, 3));

    // A cell freed and taken again, then the map grown over some of them: nothing is lost.
    world.Map().SetTile(-1, 3, TileType::Bomb, nullptr);
    world.Map().SetWidth(6);
    world.Map().SetHeight(6);
    std::map<Vec2Int, TileRecord> grown = expected;
    grown[{-1, 3}] = {TileType::Bomb, nullptr};
    EXPECT_EQ(world.Map().Tiles(), grown);
    EXPECT_EQ(world.Map().GetTile(5, 0), (TileRecord{TileType::Bomb, nullptr}));
}

TEST_F(MapManagerTest, BossWallsAreMarkedPerCellAndForgottenOnClear) {
    // Taller than wide: a key of y + x × Width would make (1, 0) and (0, 3) the same cell.
    world.Map().SetWidth(3);
    world.Map().SetHeight(5);
    world.Map().SetBossWall(1, 0);
    world.Map().AddBlock(2, 2, 0, TileType::NoEntry, TileType::Blank, HardBlock());

    EXPECT_TRUE(world.Map().IsBossWall(1, 0));
    EXPECT_FALSE(world.Map().IsBossWall(0, 3));
    EXPECT_FALSE(world.Map().IsBossWall(2, 2));

    world.Map().Clear();
    EXPECT_FALSE(world.Map().IsBossWall(1, 0));
    EXPECT_TRUE(world.Map().Tiles().empty());
    EXPECT_THROW(world.Map().AddBlock(0, 0, 0, TileType::NoEntry, TileType::Blank, nullptr),
                 std::invalid_argument);
}

}  // namespace
}  // namespace game
