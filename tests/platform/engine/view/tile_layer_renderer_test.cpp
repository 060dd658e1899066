/*
 * Fills a tile layer cell by cell, lets a renderer on a node draw it, and checks the queued items
 * or the painted quarters. The renderer turns a cell's tileset and id into a sprite name through a
 * pattern, so the default "Tiles/{id}" finds the fixture's "Tiles/0" and "Tiles/1". Edits reach
 * the screen when the layer is rebuilt, either by hand or by the renderer itself.
 */
#include "platform/engine/view/tile_layer_renderer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "view_fixture.h"

namespace engine {
namespace {

class TileLayerRendererTest : public ViewTest {
  protected:
    TileLayerRenderer& MakeRenderer(std::string pattern = "Tiles/{id}") {
        return scene->CreateNode("Map").AddBehaviour<TileLayerRenderer>(*view, layer, std::move(pattern));
    }

    // Held by reference in the renderers. TearDown destroys the scene, and the renderers with it,
    // before this member goes.
    TileLayer layer{"Ground", CellRect{}};
};

TEST_F(TileLayerRendererTest, DrawsOneItemPerNonEmptyCellCentredOnItsCell) {
    layer.SetCell(0, 0, "tileset", 0);
    layer.SetCell(3, -2, "tileset", 1);
    layer.SetCell(1, 1, "tileset", 0);
    // Writing an empty cell removes the tile, so three cells were set and two are drawn.
    layer.SetCell(1, 1, TileCell{});
    // Cell centres lie on whole coordinates and the node's position is added: cell (3, -2) lands
    // at (3.5, -2). Its depth of 20 is passed on to the items.
    MakeRenderer().GetNode().SetLocalPosition(0.5f, 0.0f, 20.0f);

    // Rows from the lowest up, as the layer keeps its records.
    const std::vector<const DrawItem*> items = Queue().Ordered(DrawLayer::World);
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ((Vec2{3.5f, -2.0f}), items[0]->center);
    EXPECT_EQ((Vec2{0.5f, 0.0f}), items[1]->center);
    EXPECT_EQ(20.0f, items[0]->depth);
    EXPECT_EQ((Vec2{1.0f, 1.0f}), items[1]->size);
}

TEST_F(TileLayerRendererTest, TiledFlagsMirrorAndTurnTheTileAsTiledShowsIt) {
    struct Case {
        TileFlips flips;
        const char* quarters;  // top left, top right, bottom left, bottom right
    };
    // The diagonal flag acts first and swaps the top right and bottom left quarters, so RGBW
    // becomes RBGW. The mirrors follow: with the horizontal flag as well, each row is reversed and
    // gives BRWG.
    const Case cases[] = {
        {{false, false, false}, "RGBW"}, {{true, false, false}, "GRWB"}, {{false, true, false}, "BWRG"},
        {{true, true, false}, "WBGR"},   {{false, false, true}, "RBGW"}, {{true, false, true}, "BRWG"},
        {{false, true, true}, "GWRB"},   {{true, true, true}, "WGBR"},
    };
    MakeRenderer();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "H " << c.flips.Horizontal << " V " << c.flips.Vertical << " D " << c.flips.Diagonal);
        layer.SetCell(0, 0, "tileset", 0, c.flips);
        Paint();
        EXPECT_EQ(c.quarters, QuartersAt({0.0f, 0.0f}));
    }
}

TEST_F(TileLayerRendererTest, EditsShowAfterTheLayerIsRebuilt) {
    layer.SetCell(0, 0, "tileset", 0);
    TileLayerRenderer& tiles = MakeRenderer();
    tiles.SetRebuildsWhenDirty(false);
    layer.Rebuild();
    Paint();
    EXPECT_EQ("RGBW", QuartersAt({0.0f, 0.0f}));

    layer.SetCell(0, 0, "tileset", 1);
    layer.SetCell(2, 0, "tileset", 0);
    Paint();
    // The layer now has two cells, but the frame still shows the last build with its single quad.
    EXPECT_EQ(1u, renderer->Queue().Count(DrawLayer::World));
    EXPECT_EQ("RGBW", QuartersAt({0.0f, 0.0f}));

    layer.Rebuild();
    Paint();
    EXPECT_EQ(2u, renderer->Queue().Count(DrawLayer::World));
    EXPECT_EQ("YYYY", QuartersAt({0.0f, 0.0f}));

    // By default a dirty layer is rebuilt before it is drawn.
    tiles.SetRebuildsWhenDirty(true);
    layer.SetCell(0, 0, TileCell{});
    Paint();
    // Clearing (0, 0) leaves the tile at (2, 0), and the draw itself has done the rebuild.
    EXPECT_EQ(1u, renderer->Queue().Count(DrawLayer::World));
    EXPECT_FALSE(layer.IsDirty());

    layer.SetVisible(false);
    EXPECT_EQ(0u, Queue().Count(DrawLayer::World));
}

TEST_F(TileLayerRendererTest, TheNamePatternMayUseTheTilesetAndRefusesOtherFields) {
    TileLayerRenderer& tiles = MakeRenderer("{tileset}/{id}");
    EXPECT_EQ("Tiles/3", tiles.SpriteNameOf("Tiles", 3));
    EXPECT_THROW(tiles.SetNamePattern("Tiles/{tile}"), std::invalid_argument);
    EXPECT_THROW(tiles.SetNamePattern("Tiles/{id"), std::invalid_argument);
    // A refused pattern must leave the one in force untouched.
    EXPECT_EQ("{tileset}/{id}", tiles.NamePattern());
    Node& other = scene->CreateNode("Other");
    // The constructor makes the same check, so a bad pattern fails when the behaviour is added and
    // not at the first draw.
    EXPECT_THROW(other.AddBehaviour<TileLayerRenderer>(*view, layer, "{row}"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
