/*
 * Writes maps and tilesets as Tiled files, reads them back with TiledMapLoader and compares the
 * two, so a change on either side can fail here. Tilesets must be on disk before the map is
 * loaded, because the written map holds just references to them. The later tests cover cells whose
 * tileset or tile id the map does not have, and failed writes, which must leave an existing file
 * as it was.
 */
#include "platform/engine/tilemap/tiled_map_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/engine/tilemap/tiled_map_loader.h"
#include "tests/platform/engine/tilemap/temp_folder.h"
#include "tests/platform/engine/tilemap/tilemap_printers.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

const fs::path kMapFixtures = fs::path(BOOMGRID_FIXTURE_DIR) / "tilemap";

/// Writes every tileset of the map beside it under the name the map refers to, then the map.
fs::path WriteWithTilesets(const TiledMap& map, const fs::path& folder) {
    // A tileset that was embedded has no Source and is stored as its name plus .tsx. The reference
    // in the written map has to agree with that, or the map cannot be loaded again.
    for (const TiledTileset& tileset : map.Tilesets()) {
        TiledMapWriter::WriteTileset(
            tileset, folder / (tileset.Source.empty() ? tileset.Name + ".tsx" : tileset.Source));
    }
    const fs::path file = folder / "level.tmx";
    TiledMapWriter::WriteMap(map, file);
    return file;
}

// Source and ImagePath are not compared: an embedded tileset comes back with a file of its own,
// and image paths depend on the folder. The size asserts end the helper before it can index past a
// shorter list.
void ExpectSameMap(const TiledMap& written, const TiledMap& read) {
    EXPECT_EQ(read.Width(), written.Width());
    EXPECT_EQ(read.Height(), written.Height());
    EXPECT_EQ(read.TileWidth(), written.TileWidth());
    EXPECT_EQ(read.TileHeight(), written.TileHeight());
    ASSERT_EQ(read.Tilesets().size(), written.Tilesets().size());
    for (size_t i = 0; i < written.Tilesets().size(); ++i) {
        const TiledTileset& a = written.Tilesets()[i];
        const TiledTileset& b = read.Tilesets()[i];
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.FirstGid, a.FirstGid);
        EXPECT_EQ(b.TileCount, a.TileCount);
        EXPECT_EQ(b.Columns, a.Columns);
        EXPECT_EQ(b.ImageSource, a.ImageSource);
        EXPECT_EQ(b.TileProperties, a.TileProperties) << a.Name;
    }
    ASSERT_EQ(read.Layers().size(), written.Layers().size());
    for (size_t i = 0; i < written.Layers().size(); ++i) {
        const TileLayer& a = written.Layers()[i];
        const TileLayer& b = read.Layers()[i];
        EXPECT_EQ(b.Name(), a.Name());
        // A layer without bounds is written at the size of the map, so its bounds differ after
        // reading and are skipped here.
        if (!a.Bounds().IsEmpty()) {
            EXPECT_EQ(b.Bounds(), a.Bounds()) << a.Name();
        }
        EXPECT_EQ(b.IsVisible(), a.IsVisible()) << a.Name();
        EXPECT_EQ(b.NonEmptyCells(), a.NonEmptyCells()) << a.Name();
    }
}

TEST(TiledMapWriterTest, AWrittenMapReadsBackWithTheSameCellsAndFlags) {
    const TiledMap original = TiledMapLoader::Load(kMapFixtures / "trimmed.tmx");
    TempFolder folder;
    const fs::path file = WriteWithTilesets(original, folder.Path());

    ExpectSameMap(original, TiledMapLoader::Load(file));
    // Tilesets are referenced, never embedded, as the editor expects for shared tilesets.
    EXPECT_THAT(TiledMapWriter::MapToXml(original), Not(HasSubstr("<image")));
}

TEST(TiledMapWriterTest, PlacesOffsetLayersAndFillsLayersWithoutBounds) {
    TiledMap map(4, 3, 16, 16);
    TiledTileset tileset{
        .Name = "tileset", .FirstGid = 1, .TileCount = 200, .Columns = 10, .TileWidth = 16, .TileHeight = 16};
    tileset.TileProperties[7]["speed"] = TiledProperty{"float", "1.5"};
    map.AddTileset(tileset);

    TileLayer inner("Inner", CellRect{1, 0, 2, 2}, false);
    inner.SetCell(1, 0, "tileset", 190, TileFlips{.Horizontal = true, .Vertical = true, .Diagonal = true});
    // Id 0 is a real tile, stored as gid 1; gid 0 is what marks an empty cell.
    inner.SetCell(2, 1, "tileset", 0);
    map.AddLayer(inner);
    // No bounds are given, so the single write makes them one cell at (3, 2), and that offset must
    // come back too.
    TileLayer grown("Grown");
    grown.SetCell(3, 2, "tileset", 7);
    map.AddLayer(grown);
    map.AddLayer(TileLayer("Blank"));

    TempFolder folder;
    const TiledMap read = TiledMapLoader::Load(WriteWithTilesets(map, folder.Path()));

    ASSERT_EQ(read.Layers().size(), 3u);
    ExpectSameMap(map, read);
    EXPECT_EQ(read.Layers()[2].Bounds(), (CellRect{0, 0, 4, 3}));
}

TEST(TiledMapWriterTest, RefusesCellsTheMapCannotStore) {
    TiledMap map(2, 2, 16, 16);
    map.AddTileset(
        TiledTileset{.Name = "tileset", .FirstGid = 1, .TileCount = 4, .TileWidth = 16, .TileHeight = 16});
    TileLayer layer("Ground", CellRect{0, 0, 2, 2});
    layer.SetCell(1, 0, "mystery_tileset", 0);
    map.AddLayer(layer);
    EXPECT_THAT([&] { TiledMapWriter::MapToXml(map); },
                ::testing::ThrowsMessage<std::invalid_argument>(
                    HasSubstr("cell (1, 0) of layer 'Ground' uses tileset 'mystery_tileset'")));

    // Ids run from 0 to 3, so 4 is the first beyond the set. Overwriting the bad cell removes the
    // first problem and lets this one be reached.
    map.Layers()[0].SetCell(1, 0, "tileset", 4);
    EXPECT_THAT(
        [&] { TiledMapWriter::MapToXml(map); },
        ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("uses tile 4 outside tileset 'tileset'")));
}

TEST(TiledMapWriterTest, AFailedWriteNamesTheFileAndLeavesTheOldOneWhole) {
    TempFolder folder;
    TiledMap map(2, 2, 16, 16);
    // The folder is not there and WriteMap does not create it, so this is a failed file write,
    // reported as a runtime_error. Bad content, as further down, is an invalid_argument instead.
    const fs::path missingFolder = folder.Path() / "missing" / "level.tmx";
    EXPECT_THAT([&] { TiledMapWriter::WriteMap(map, missingFolder); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr(missingFolder.string())));

    const fs::path file = folder.Path() / "level.tmx";
    TiledMapWriter::WriteMap(map, file);
    map.AddLayer(TileLayer("Ground", CellRect{0, 0, 2, 2}));
    map.Layers()[0].SetCell(0, 0, "no_tileset", 1);
    EXPECT_THROW(TiledMapWriter::WriteMap(map, file), std::invalid_argument);
    // Zero layers shows that the file still holds the first write, made before the layer was
    // added.
    EXPECT_EQ(TiledMapLoader::Load(file).Layers().size(), 0u);
    EXPECT_FALSE(fs::exists(folder.Path() / "level.tmx.tmp"));
}

}  // namespace
}  // namespace engine
