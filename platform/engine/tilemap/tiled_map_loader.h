#pragma once

// Reads Tiled maps (.tmx, or a whole .tmx.gz gzip file) and tilesets (.tsx, or embedded in the map).
// Only orthogonal, finite maps are taken. Layer data may be written in any of Tiled's encodings:
// <tile> elements, CSV, base64 plain, base64 with zlib or with gzip.
//
// A tileset may leave out its tile count, as Tiled allows: it is worked out from the picture's
// size (reading a PNG's header when the tileset does not give it), or from the tiles of an image
// collection.
//
// Every problem with a file is a std::runtime_error whose message names the file and, where the
// XML says it, the line; problems inside a layer also name the layer.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/engine/tilemap/tiled_map.h"
#include "platform/engine/tilemap/tiled_tileset.h"

namespace engine {

class TiledMapLoader {
  public:
    // Bounds on the work one map may ask for; a file beyond them is refused with a message that
    // names the bound.
    /// Most bytes a map and its tileset files may hold together, after unpacking.
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;
    /// Most tilesets one map may use.
    static constexpr int32_t kMaxTilesets = 256;
    /// Most tile layers one map may have, groups included.
    static constexpr size_t kMaxLayers = 1024;
    /// Most cells the tile layers of one map may declare together.
    static constexpr int64_t kMaxCells = int64_t{1} << 20;

    /// Reads a map and the external tilesets it refers to (paths relative to the map's folder).
    /// When `folder` is not empty the map, its tileset files and their images must lie inside it
    /// (as a map read from the asset folder must), or the map is refused.
    static TiledMap Load(const std::filesystem::path& file, const std::filesystem::path& folder = {});
    /// Reads a map from XML text; `file` names it in errors and anchors relative tileset paths.
    static TiledMap Parse(std::string_view xml, const std::filesystem::path& file);
    /// Reads a .tsx tileset on its own; `firstGid` is the first global id a map gives it.
    static TiledTileset LoadTileset(const std::filesystem::path& file, int32_t firstGid = 1);
};

}  // namespace engine
