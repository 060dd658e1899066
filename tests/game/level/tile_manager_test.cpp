/*
 * Checks the tile lists that a manager keeps for each cell of a const map. A cell's working list
 * holds each id once and shrinks as tiles are cleared, while its authored list keeps repeats and
 * is not touched by clearing. Reading outside the map gives an empty list.
 */
#include "game/level/tile_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/level/level_test_maps.h"

namespace game {
namespace {

using leveltest::Ids;
using leveltest::kNone;
using leveltest::SketchMap;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TileManagerTest, RepeatedIdsInOneCellAreKeptOnceButStayVisibleAsAuthored) {
    // Ground and Blocks both put id 1 in cell (1, 0), so its working list is 1 and its authored
    // list is 1, 1.
    const TileMap map(SketchMap({
        {"Ground", "tileset", {{1, 1}}},
        {"Blocks", "tileset", {{2, 1}}},
        {"Objects", "tileset", {{9, kNone}}},
    }));
    TileManager tiles(map);

    EXPECT_EQ(tiles.Width(), 2);
    EXPECT_EQ(tiles.Height(), 1);
    EXPECT_THAT(Ids(tiles.GetTileData(0, 0)), ElementsAre(1, 2, 9));
    EXPECT_THAT(Ids(tiles.GetTileData(1, 0)), ElementsAre(1));
    EXPECT_THAT(Ids(tiles.GetAuthoredTileData(1, 0)), ElementsAre(1, 1));
}

TEST(TileManagerTest, ClearingRemovesByIdAndLeavesTheRestInOrder) {
    const TileMap map(SketchMap({
        {"Ground", "tileset", {{1}}},
        {"Blocks", "tileset", {{2}}},
        {"Objects", "tileset", {{9}}},
    }));
    TileManager tiles(map);

    TileDataList handed = tiles.GetTileData(0, 0);
    handed.pop_back();  // the copy is the caller's own
    EXPECT_THAT(Ids(tiles.GetTileData(0, 0)), ElementsAre(1, 2, 9));

    // A newly made TileData is enough here: the entry is found by its id, not by being the same
    // object.
    tiles.ClearTileData(0, 0, TileData(2, {}));
    EXPECT_THAT(Ids(tiles.GetTileData(0, 0)), ElementsAre(1, 9));
    tiles.ClearTileData(0, 0, TileData(74, {}));  // not there: nothing happens
    tiles.ClearTileData(5, 5, TileData(1, {}));   // outside: nothing happens
    EXPECT_THAT(Ids(tiles.GetTileData(0, 0)), ElementsAre(1, 9));
    EXPECT_THAT(Ids(tiles.GetAuthoredTileData(0, 0)), ElementsAre(1, 2, 9));
    EXPECT_THAT(Ids(tiles.GetTileData(-1, 0)), IsEmpty());
    EXPECT_THAT(Ids(tiles.GetAuthoredTileData(0, 1)), IsEmpty());
}

}  // namespace
}  // namespace game
