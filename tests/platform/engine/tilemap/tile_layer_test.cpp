/*
 * Exercises the grid behaviour of TileLayer: writing and erasing cells, the bounds that grow to
 * take new cells, and the used bounds that cover just the filled ones. Changes mark the layer
 * dirty, while its draw records stay as they were until Rebuild replaces them. The last test
 * covers refusals and checks that a refused write leaves the layer unchanged.
 */
#include "platform/engine/tilemap/tile_layer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/platform/engine/tilemap/tilemap_printers.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

const TileFlips kTurned{.Horizontal = false, .Vertical = true, .Diagonal = true};

TEST(TileLayerTest, BackgroundCopyKeepsFlagsAndOnlyShowsAfterRebuild) {
    TileLayer source("Ground", CellRect{0, 0, 3, 2});
    source.SetCell(0, 0, "tileset", 1, kTurned);
    source.SetCell(2, 1, "tileset", 37, TileFlips{.Horizontal = true});

    TileLayer background("Background", CellRect{0, 0, 3, 2});
    background.SetCell(1, 1, "tileset", 60);
    background.Rebuild();
    const uint64_t revision = background.DrawRevision();

    // Clear empties the cells but keeps the 3 x 2 bounds, so the copy below writes into the same
    // grid.
    background.Clear();
    for (const PlacedTile& tile : source.NonEmptyCells()) {
        background.SetCell(tile.X, tile.Y, tile.Cell.Tileset, tile.Cell.TileId, tile.Cell.Flips);
    }
    // The renderer still draws the previous build until the layer is rebuilt.
    EXPECT_TRUE(background.IsDirty());
    EXPECT_THAT(background.DrawRecords(), ElementsAre(PlacedTile{1, 1, TileCell{"tileset", 60, {}}}));

    background.Rebuild();
    EXPECT_FALSE(background.IsDirty());
    // One Clear and two SetCell calls came before this Rebuild, yet the revision rises by one: it
    // counts builds, not edits.
    EXPECT_EQ(background.DrawRevision(), revision + 1);
    EXPECT_THAT(background.DrawRecords(),
                ElementsAre(PlacedTile{0, 0, TileCell{"tileset", 1, kTurned}},
                            PlacedTile{2, 1, TileCell{"tileset", 37, TileFlips{.Horizontal = true}}}));
    EXPECT_EQ(background.Bounds(), (CellRect{0, 0, 3, 2}));
}

TEST(TileLayerTest, WritingOutsideTheBoundsGrowsThemAndKeepsEveryCell) {
    TileLayer layer("Background");
    EXPECT_TRUE(layer.GetCell(0, 0).IsEmpty());

    layer.SetCell(2, 1, "tileset", 5);
    layer.SetCell(-1, 3, "teleport_tileset", 7, kTurned);
    layer.SetCell(0, 0, TileCell{});  // erasing outside the bounds must not grow them

    // Columns -1 to 2 and rows 1 to 3 give 4 x 3 cells. Had the erase at (0, 0) counted, the
    // rectangle would start at row 0 and be 4 high.
    EXPECT_EQ(layer.Bounds(), (CellRect{-1, 1, 4, 3}));
    EXPECT_EQ(layer.GetCell(2, 1), (TileCell{"tileset", 5, {}}));
    EXPECT_EQ(layer.GetCell(-1, 3), (TileCell{"teleport_tileset", 7, kTurned}));
    EXPECT_TRUE(layer.GetCell(0, 2).IsEmpty());
    EXPECT_TRUE(layer.GetCell(3, 1).IsEmpty());
    EXPECT_EQ(layer.UsedTilesets(), (std::vector<std::string>{"tileset", "teleport_tileset"}));

    layer.SetCell(2, 1, TileCell{});
    // Used bounds shrink when a cell is erased, here to the one at (-1, 3), and are nullopt once
    // nothing is left.
    EXPECT_EQ(layer.UsedBounds(), (CellRect{-1, 3, 1, 1}));
    layer.Clear();
    EXPECT_EQ(layer.UsedBounds(), std::nullopt);
    EXPECT_EQ(layer.Bounds(), (CellRect{-1, 1, 4, 3}));
}

TEST(TileLayerTest, RefusesBadCellsAndRunawayGrowth) {
    TileLayer layer("Background", CellRect{0, 0, 2, 2});
    EXPECT_THROW(layer.SetCell(0, 0, "", 1), std::invalid_argument);
    EXPECT_THROW(layer.SetCell(0, 0, "tileset", -1), std::invalid_argument);
    EXPECT_THROW(layer.SetCell(INT32_MAX, 0, "tileset", 1), std::out_of_range);
    EXPECT_THROW(layer.SetCell(0, INT32_MIN, "tileset", 1), std::out_of_range);
    // Within the coordinate range, but the grown grid would be far too large.
    EXPECT_THROW(layer.SetCell(1 << 20, 1 << 20, "tileset", 1), std::out_of_range);
    EXPECT_EQ(layer.Bounds(), (CellRect{0, 0, 2, 2}));
    EXPECT_EQ(layer.UsedBounds(), std::nullopt);

    EXPECT_THROW(TileLayer("Huge", CellRect{0, 0, 1 << 13, 1 << 13}), std::invalid_argument);
    EXPECT_THROW(TileLayer("Negative", CellRect{0, 0, -1, 3}), std::invalid_argument);
    // The right edge, INT32_MAX - 1 + 4, does not fit in 32 bits, although the rectangle has just
    // four cells.
    EXPECT_THROW(layer.Reset(CellRect{INT32_MAX - 1, 0, 4, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
