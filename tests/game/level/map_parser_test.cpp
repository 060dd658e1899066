/*
 * Checks what a level becomes once MapParser has run over it. Each test takes a TileMap, wraps it
 * in a TileManager and parses it into a LevelWorld, then reads the result back through the map
 * manager, the entity lists and the reported messages. One test covers a whole arena loaded from a
 * fixture, the other two parses in a row on the same world.
 */
#include "game/level/map_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/tile_manager.h"
#include "game/level/tile_map.h"
#include "platform/engine/log/log_capture.h"
#include "tests/game/level/level_test_maps.h"
#include "tests/game/level/level_world.h"

namespace game {
namespace {

using leveltest::kNone;
using leveltest::LevelWorld;
using leveltest::SketchMap;
using ::testing::ElementsAre;

// Keeps the logged order, which the exact list at the end of the arena test relies on. Entries of
// other kinds are dropped and so cannot make that comparison fail.
std::vector<std::string> Errors(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries()) {
        if (entry.kind == engine::LogKind::Error) {
            errors.push_back(entry.message);
        }
    }
    return errors;
}

/// The occupancy as a picture, top row first: '#' hard block, 's' soft block, 'S' statue, '='
/// stairs, 'b' bridge, '?' anything else, '.' free.
std::vector<std::string> Occupancy(IMapManager& map, int32_t width, int32_t height) {
    std::vector<std::string> rows;
    // Cell y grows upwards, so going from height - 1 down to 0 puts the top row first and lets the
    // expected picture read as it looks on screen. For height 7, rows[0] is y = 6 and rows[6] is y
    // = 0.
    for (int32_t y = height - 1; y >= 0; --y) {
        std::string row;
        for (int32_t x = 0; x < width; ++x) {
            const std::optional<TileRecord> record = map.GetTile(x, y);
            if (!record) {
                row += '.';
                continue;
            }
            switch (record->Type) {
                case TileType::Forest_HardBlock_1:
                    row += '#';
                    break;
                case TileType::Forest_SoftBlock_1:
                    row += 's';
                    break;
                case TileType::Forest_Statue:
                    row += 'S';
                    break;
                case TileType::Dark_Lava_Stair:
                    row += '=';
                    break;
                case TileType::Bridge_Horizontal:
                    row += 'b';
                    break;
                // A type without a sign of its own shows as '?', so an unexpected tile spoils the
                // picture instead of passing for a free cell.
                default:
                    row += '?';
                    break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(MapParserTest, SmallArenaBecomesBlocksExitStartMonstersBossAndWalls) {
    const TileMap map = TileMap::Load(std::string(BOOMGRID_FIXTURE_DIR) + "/level/small_level.tmx");
    ASSERT_EQ(map.Width(), 9);
    ASSERT_EQ(map.Height(), 7);
    LevelWorld world;
    world.Map().SetWidth(map.Width());
    world.Map().SetHeight(map.Height());
    TileManager tiles(map);
    // Capturing starts after the map is loaded and the world is built, so the list compared at the
    // end is about the parse.
    engine::LogCapture log;

    MapParser().Parse(world.Level(), tiles);

    EXPECT_THAT(Occupancy(world.Map(), 9, 7), ElementsAre("#########",  //
                                                          "#.SSSS..#",  //
                                                          "#.SSSS..#",  //
                                                          "#.......#",  //
                                                          "#.==.b#.#",  //
                                                          "#..s.s..#",  //
                                                          "#########"));
    // The footprint cells of a big block all point at the one block.
    EXPECT_EQ(world.Map().GetTile(5, 5)->Entity, world.Map().GetTile(2, 4)->Entity);
    EXPECT_EQ(world.Map().GetTile(3, 2)->Entity, world.Map().GetTile(2, 2)->Entity);
    // Blocks are counted once however many cells they cover: 29 hard blocks, 2 soft blocks, 1
    // bridge, 1 statue over 4 x 2 cells and 1 stair over 2 cells make 34, although the picture
    // shows 42 occupied cells.
    EXPECT_EQ(world.Live<Block>().size(), 34u);

    // The exit is only a mark on the soft block at (3, 1) at this point. The other soft block must
    // not carry it, and no LevelExit entity may exist yet.
    const auto* hidingExit = static_cast<Block*>(world.Map().GetTile(3, 1)->Entity);
    EXPECT_TRUE(hidingExit->CanDropExit());
    EXPECT_FALSE(static_cast<Block*>(world.Map().GetTile(5, 1)->Entity)->CanDropExit());
    // This cell is '#' in the picture: the record keeps the hard block's type, while the tree is
    // held apart as the block's second skin.
    EXPECT_EQ(static_cast<Block*>(world.Map().GetTile(6, 2)->Entity)->AuxSkin(), TileType::Ice_Tree);
    EXPECT_TRUE(world.Live<LevelExit>().empty());

    EXPECT_EQ(world.Hero().Position(), (engine::Vec2{1.0f, 1.0f}));
    // An assertion that stops the test, because front() on an empty list is undefined. The same
    // goes for the boss and the background below.
    ASSERT_EQ(world.Live<Monster>().size(), 1u);
    EXPECT_EQ(world.Live<Monster>().front()->Config()->Skin(), MonsterSkin::GreenJelly);
    EXPECT_EQ(world.Live<Monster>().front()->Position(), (engine::Vec2{1.0f, 3.0f}));
    ASSERT_EQ(world.Live<Boss>().size(), 1u);
    EXPECT_EQ(world.Live<Boss>().front()->Config()->Skin(), MonsterSkin::BossForest);
    EXPECT_EQ(world.Live<Boss>().front()->Model().Position(), (engine::Vec2{7.0f, 3.0f}));
    // The walls lie two cells below and two cells above the boss at (7, 3); its own cell is not
    // one.
    EXPECT_TRUE(world.Map().IsBossWall(7, 1));
    EXPECT_TRUE(world.Map().IsBossWall(7, 5));
    EXPECT_FALSE(world.Map().IsBossWall(7, 3));

    // Floor tiles went to the background, drawn at once; the main pass never saw them.
    ASSERT_EQ(world.Live<BackgroundTilemap>().size(), 1u);
    const engine::TileLayer& background = world.Live<BackgroundTilemap>().front()->TileMap();
    EXPECT_FALSE(background.IsDirty());
    // The used area is 7 x 5 cells from (1, 1), the inside of the 9 x 7 level's border. Its 35
    // cells match the 35 records, so each cell has one floor tile and the duplicate added none.
    EXPECT_EQ(background.DrawRecords().size(), 35u);
    EXPECT_EQ(background.UsedBounds(), (engine::CellRect{1, 1, 7, 5}));

    // The floor tile repeated in two layers is reported once and drawn once; the tiles no handler
    // takes are reported row by row from the bottom. Nothing else is reported.
    EXPECT_THAT(Errors(log),
                ElementsAre("Duplicate tile: 1 [5, 3]", "Tile not handled: id=74 [x=4, y=2]",
                            "Tile not handled: id=181 [x=1, y=3]", "Tile not handled: id=9 [x=6, y=3]"));
}

TEST(MapParserTest, ParsingAgainReusesTheBackgroundAndStartsFromAnEmptyLayer) {
    LevelWorld world;
    // The bottom row of a sketch is y = 0, so 38 lands at (0, 0), 1 and 37 at (0, 1) and (1, 1),
    // and (1, 0) stays empty. The second map has a single tile at (0, 0), so whatever survived
    // from this one would show up as extra draw records.
    const TileMap first(SketchMap({{"Ground", "tileset", {{1, 37}, {38, kNone}}}}));
    TileManager firstTiles(first);
    // Both parsers report into this one list, so the check at the end covers the two runs
    // together.
    std::vector<std::string> messages;
    MapParser([&messages](const std::string& message) {
        messages.push_back(message);
    }).Parse(world.Level(), firstTiles);
    // The pointer is kept across Kill on purpose: a killed entity goes back to its pool and is not
    // destroyed, so it can still be compared and read after the second parse.
    BackgroundTilemap* background = world.Live<BackgroundTilemap>().front();

    // The level view kills every entity before the next level.
    background->Kill();
    const TileMap second(SketchMap({{"Ground", "tileset", {{60}}}}));
    TileManager secondTiles(second);
    MapParser([&messages](const std::string& message) {
        messages.push_back(message);
    }).Parse(world.Level(), secondTiles);

    ASSERT_EQ(world.Live<BackgroundTilemap>().size(), 1u);
    EXPECT_EQ(world.Live<BackgroundTilemap>().front(), background);  // the pooled object again
    EXPECT_THAT(background->TileMap().DrawRecords(),
                ElementsAre(engine::PlacedTile{0, 0, engine::TileCell{"tileset", 60, {}}}));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace game
