#pragma once

// Writes maps and tilesets in Tiled's own format, so that maps made by hand or by generators open
// in the Tiled editor: layer data as CSV, tilesets as external .tsx references.

#include <filesystem>
#include <string>

#include "platform/engine/tilemap/tiled_map.h"
#include "platform/engine/tilemap/tiled_tileset.h"

namespace engine {

class TiledMapWriter {
  public:
    /// The .tmx text of a map. Each tileset is referenced by its Source, or "<name>.tsx" when it has
    /// none. A layer with empty bounds is written as an empty layer of the map's size. Throws
    /// std::invalid_argument naming the layer and cell when a cell's tileset is not in the map or
    /// its tile id is outside that tileset.
    static std::string MapToXml(const TiledMap& map);
    /// Writes MapToXml(map) to a file, replacing it whole or not at all. Throws std::runtime_error
    /// naming the file when it cannot be written.
    static void WriteMap(const TiledMap& map, const std::filesystem::path& file);

    /// The .tsx text of a tileset (its picture, tile count and per-tile properties). Throws
    /// std::invalid_argument when properties belong to a tile id outside the tileset.
    static std::string TilesetToXml(const TiledTileset& tileset);
    /// Writes TilesetToXml(tileset) to a file, replacing it whole or not at all.
    static void WriteTileset(const TiledTileset& tileset, const std::filesystem::path& file);
};

}  // namespace engine
