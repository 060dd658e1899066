// Tiled map text, read as the game reads a level's map: the loader, then the game's trimmed view of
// the layers, cell by cell. A map the loader accepts must also survive being written back by the
// map writer and read again unchanged.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/level/tile_map.h"
#include "platform/engine/tilemap/tiled_map_loader.h"
#include "platform/engine/tilemap/tiled_map_writer.h"

namespace {

// Beside the test tilesets, so maps that name "tileset.tsx" (as the shipped ones do) find it.
const std::filesystem::path kMapFile = BOOMGRID_SOURCE_DIR "/tests/fixtures/level/fuzz.tmx";

bool SameLayers(const engine::TiledMap& a, const engine::TiledMap& b) {
    if (a.Layers().size() != b.Layers().size() || a.Tilesets() != b.Tilesets()) {
        return false;
    }
    for (size_t i = 0; i < a.Layers().size(); ++i) {
        const engine::TileLayer& left = a.Layers()[i];
        const engine::TileLayer& right = b.Layers()[i];
        if (left.Name() != right.Name() || left.IsVisible() != right.IsVisible() ||
            !(left.Bounds() == right.Bounds()) || left.NonEmptyCells() != right.NonEmptyCells()) {
            return false;
        }
    }
    return true;
}

void CheckRoundTrip(const engine::TiledMap& map) {
    // The writer refers to every tileset by file, so only maps whose tilesets are all files come
    // back whole.
    for (const engine::TiledTileset& tileset : map.Tilesets()) {
        if (tileset.Source.empty()) {
            return;
        }
    }
    const std::string xml = engine::TiledMapWriter::MapToXml(map);
    engine::TiledMap again;
    try {
        again = engine::TiledMapLoader::Parse(xml, kMapFile);
    } catch (const std::runtime_error& error) {
        fuzz::Fault(std::string("a written map cannot be read back: ") + error.what() + "\n" + xml);
    }
    if (!SameLayers(map, again)) {
        fuzz::Fault("a written map reads back different:\n" + xml);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const std::string source = kMapFile.string();
    engine::TiledMap map;
    if (!fuzz::ReadsOrNamesSource(
            source, [&] { map = engine::TiledMapLoader::Parse(fuzz::Text(data, size), kMapFile); })) {
        return 0;
    }
    fuzz::ReadsOrNamesSource(source, [&] {
        const game::TileMap tileMap(map, source, [](const std::string&) {});
        size_t tiles = 0;
        for (int32_t y = 0; y < tileMap.Height(); ++y) {
            for (int32_t x = 0; x < tileMap.Width(); ++x) {
                tiles += tileMap.GetTileData(x, y).size();
            }
        }
        (void)tiles;
    });
    CheckRoundTrip(map);
    return 0;
}
