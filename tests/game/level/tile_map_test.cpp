/*
 * Checks how the layers of an authored map become one trimmed grid of tile lists. Building a map
 * sorts out the layers it cannot use, shifts ids by the offset of their tileset and spans the grid
 * over the filled cells of the layers that remain. Problems with single layers go to an error
 * sink, while a map that cannot be used at all throws. The earlier tests build their maps in
 * memory; the last two read files, first by plain path and then by asset name.
 */
#include "game/level/tile_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/assets/assets.h"
#include "tests/game/level/level_test_maps.h"
#include "tests/platform/engine/tilemap/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using leveltest::Ids;
using leveltest::kNone;
using leveltest::SketchMap;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Keeps reported authoring errors in the order they arrive. The sink captures this object's
// address, so the collector has to stay in place for as long as the sink may be called.
struct Collector {
    std::vector<std::string> messages;
    AuthoringErrorSink Sink() {
        return [this](const std::string& message) { messages.push_back(message); };
    }
};

TEST(TileMapTest, EmptyOuterRowsAndColumnsAreTrimmedOverAllLayers) {
    // Ground reaches down to row 1 and right to column 3; Objects reaches left to column 1 and up to
    // row 3. The map spans the union, so cell (0, 0) is layer cell (1, 1).
    const engine::TiledMap authored = SketchMap({
        {"Ground",
         "tileset",
         {{kNone, kNone, kNone, kNone, kNone},
          {kNone, kNone, kNone, kNone, kNone},
          {kNone, kNone, 1, 1, kNone},
          {kNone, kNone, 1, 1, kNone},
          {kNone, kNone, kNone, kNone, kNone}}},
        {"Objects",
         "tileset",
         {{kNone, kNone, kNone, kNone, kNone},
          {kNone, 8, kNone, kNone, kNone},
          {kNone, kNone, kNone, kNone, kNone},
          {kNone, kNone, 2, kNone, kNone},
          {kNone, kNone, kNone, kNone, kNone}}},
    });
    // The sketch lists its top row first, so its last line is row 0. Tile 8 on the second line is
    // at layer cell (1, 3) and becomes map cell (0, 2); tiles 1 and 2, stacked at layer cell (2,
    // 1), become map cell (1, 0).
    const TileMap map(authored, "trim");

    EXPECT_EQ(map.Width(), 3);
    EXPECT_EQ(map.Height(), 3);
    EXPECT_EQ(map.GridSize(), 1.0f);
    EXPECT_EQ(map.MinX(), 1);
    EXPECT_EQ(map.MinY(), 1);
    EXPECT_THAT(Ids(map.GetTileData(1, 0)), ElementsAre(1, 2));  // one per layer, in layer order
    EXPECT_THAT(Ids(map.GetTileData(0, 2)), ElementsAre(8));
    EXPECT_THAT(Ids(map.GetTileData(0, 0)), IsEmpty());
    EXPECT_THAT(Ids(map.GetTileData(3, 0)), IsEmpty());  // outside the trimmed map
    EXPECT_THAT(Ids(map.GetTileData(-1, 0)), IsEmpty());
}

TEST(TileMapTest, TilesetsGiveOffsetsScoreLayersDropAndUnknownOnesAreReported) {
    engine::TiledMap authored(2, 1, 16, 16);
    authored.AddLayer(leveltest::SketchLayer({"Ground", "tileset", {{5, 5}}}));
    authored.AddLayer(leveltest::SketchLayer({"Teleports", "teleport_tileset", {{5, kNone}}}));
    authored.AddLayer(leveltest::SketchLayer({"Score", "score_tileset", {{3, 3}}}));
    authored.AddLayer(leveltest::SketchLayer({"Props", "candy_props", {{kNone, 2}}}));
    engine::TileLayer mixed("Mixed", engine::CellRect{0, 0, 2, 1});
    mixed.SetCell(0, 0, "tileset", 7);
    mixed.SetCell(1, 0, "teleport_tileset", 7);
    authored.AddLayer(mixed);
    authored.AddLayer(engine::TileLayer("Empty", engine::CellRect{0, 0, 2, 1}));

    Collector errors;
    const TileMap map(authored, "levels/forest_1.tmx", errors.Sink());

    // Only Ground and Teleports are kept. Score and Empty vanish without a message, while Props
    // and Mixed are each reported once.
    EXPECT_EQ(map.Layers().size(), 2u);
    EXPECT_THAT(map.TilesetOffsets(), ElementsAre(0, 100));
    // The offset keeps ids of different tilesets apart: both layers hold id 5 here, and the one
    // from teleport_tileset is read as 5 + 100 = 105.
    EXPECT_THAT(Ids(map.GetTileData(0, 0)), ElementsAre(5, 105));
    EXPECT_THAT(Ids(map.GetTileData(1, 0)), ElementsAre(5));
    // An ASSERT, because the lines below index both messages.
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_THAT(errors.messages[0], HasSubstr("levels/forest_1.tmx"));
    EXPECT_THAT(errors.messages[0], HasSubstr("layer 'Props' uses the tileset 'candy_props'"));
    EXPECT_THAT(errors.messages[1],
                HasSubstr("layer 'Mixed' mixes the tilesets 'tileset', 'teleport_tileset'"));
}

TEST(TileMapTest, FlagsCrossOverAndEmptyTilesCarryNothing) {
    engine::TileLayer layer("Ground", engine::CellRect{0, 0, 3, 1});
    layer.SetCell(0, 0, "tileset", 1, engine::TileFlips{.Horizontal = true});
    layer.SetCell(1, 0, "tileset", 1, engine::TileFlips{.Vertical = true});
    layer.SetCell(2, 0, "tileset", 1, engine::TileFlips{.Diagonal = true});
    engine::TiledMap authored(3, 1, 16, 16);
    authored.AddLayer(layer);
    const TileMap map(authored);

    const ITileData& horizontal = *map.GetTileData(0, 0).front();
    const ITileData& vertical = *map.GetTileData(1, 0).front();
    const ITileData& diagonal = *map.GetTileData(2, 0).front();
    // A horizontal flip mirrors the picture about the vertical axis, so the authored Horizontal
    // flag comes back as IsFlippedY, and Vertical as IsFlippedX. The two names are meant to cross;
    // pairing them by name would turn tiles the wrong way.
    EXPECT_TRUE(horizontal.IsFlippedY());
    EXPECT_FALSE(horizontal.IsFlippedX());
    EXPECT_TRUE(vertical.IsFlippedX());
    EXPECT_FALSE(vertical.IsFlippedY());
    EXPECT_TRUE(diagonal.IsRotated());

    // The offset of 100 is not added to an empty cell. Its id stays -1, so it cannot be taken for
    // a tile of the shifted tileset.
    const TileData empty = TileData::FromCell(engine::TileCell{}, 100);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.TileId(), -1);
    EXPECT_FALSE(empty.IsFlippedX() || empty.IsFlippedY() || empty.IsRotated());
}

TEST(TileMapTest, MapWithoutReadableLayersHasNoCells) {
    // The score layer is the only one and gets dropped, so no filled cell is left to span a grid.
    // The size is then zero, and reading a cell still gives an empty list.
    const TileMap map(SketchMap({{"Score", "score_tileset", {{1}}}}));
    EXPECT_EQ(map.Width(), 0);
    EXPECT_EQ(map.Height(), 0);
    EXPECT_THAT(Ids(map.GetTileData(0, 0)), IsEmpty());
}

TEST(TileMapTest, TilesFarApartAreRefusedInsteadOfSpanningAHugeGrid) {
    engine::TileLayer layer("Ground");
    layer.SetCell(0, 0, "tileset", 1);
    engine::TileLayer far("Far");
    // Two tiles are enough to span 4001 x 4001 = 16,008,001 cells, because the grid covers the
    // union of all layers and not only the cells in use. The authored size of 1 x 1 does not limit
    // it.
    far.SetCell(4000, 4000, "tileset", 1);
    engine::TiledMap authored(1, 1, 16, 16);
    authored.AddLayer(layer);
    authored.AddLayer(far);
    try {
        const TileMap map(authored, "huge.tmx");
        FAIL() << "a map spanning 4001 x 4001 cells was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("huge.tmx"));
    }
}

TEST(TileMapTest, LoadsAuthoredFileAndNamesUnreadableOnes) {
    const std::string fixture = std::string(BOOMGRID_FIXTURE_DIR) + "/level/small_level.tmx";
    const TileMap map = TileMap::Load(fixture);
    EXPECT_GT(map.Width(), 0);
    // The map remembers the path it was loaded from exactly as it was passed in.
    EXPECT_EQ(map.Source(), fixture);

    const std::string missing = std::string(BOOMGRID_FIXTURE_DIR) + "/level/no_such_map.tmx";
    try {
        TileMap::Load(missing);
        FAIL() << "a missing file was loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("no_such_map.tmx"));
    }
}

// A level's map from the asset folder (as its configuration names it) keeps to that folder: a tileset
// that reaches out of it is refused, whatever the file holds.
TEST(TileMapTest, AnAssetMapMayNameTilesetsOnlyInsideTheAssetFolder) {
    const engine::TempFolder folder;
    const fs::path assets = folder.Path() / "assets";
    fs::create_directories(assets / "Maps");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a map is loaded.
    std::ofstream(folder.Path() / "outside.tsx")
        << R"(<tileset name="tileset" tilewidth="64" tileheight="64" tilecount="4"/>)";
    for (const char* name : {"inside", "outside"}) {
        // The two maps differ only in the tileset path. "inside" names outside.tsx in its own
        // folder, while "outside" climbs two levels from assets/Maps to the file next to the asset
        // folder.
        std::ofstream(assets / "Maps" / (std::string(name) + ".tmx"))
            << R"(<map orientation="orthogonal" width="1" height="1" tilewidth="64" tileheight="64">)"
            << R"(<tileset firstgid="1" source=")" << (std::string(name) == "inside" ? "" : "../../")
            << "outside.tsx"
            << R"("/><layer name="L" width="1" height="1"><data encoding="csv">2</data></layer></map>)";
    }
    // The same tileset is put beside the maps, so its contents cannot explain why one map loads
    // and the other is refused; only its place can.
    fs::copy_file(folder.Path() / "outside.tsx", assets / "Maps" / "outside.tsx");
    engine::Assets::SetRoot(assets);
    EXPECT_EQ(TileMap::LoadAsset("Maps/inside").Width(), 1);
    try {
        (void)TileMap::LoadAsset("Maps/outside");
        ADD_FAILURE() << "a tileset outside the asset folder was read";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("lies outside the asset folder"));
    }
    // The root is static and shared by the whole test program, so it must not keep pointing at
    // this test's folder.
    engine::Assets::SetRoot({});
}

}  // namespace
}  // namespace game
