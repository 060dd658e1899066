#pragma once

// Reads Tiled maps (.tmx, or a whole .tmx.gz gzip file) and tilesets (.tsx, or embedded in the map).
// Only orthogonal, finite maps are taken. Layer data may be written in any of Tiled's encodings:
// <tile> elements, CSV, base64 plain, base64 with zlib or with gzip.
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
    /// Largest map or tileset file we read, before and after unpacking.
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;

    /// Reads a map and the external tilesets it refers to (paths relative to the map's folder).
    static TiledMap Load(const std::filesystem::path& file);
    /// Reads a map from XML text; `file` names it in errors and anchors relative tileset paths.
    static TiledMap Parse(std::string_view xml, const std::filesystem::path& file);
    /// Reads a .tsx tileset on its own; `firstGid` is the first global id a map gives it.
    static TiledTileset LoadTileset(const std::filesystem::path& file, int32_t firstGid = 1);
};

}  // namespace engine
