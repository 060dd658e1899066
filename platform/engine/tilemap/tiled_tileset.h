#pragma once

// A Tiled tileset as a map uses it: its name (which the game reads meaning into), the range of
// global ids it owns, its picture and the custom properties of its tiles.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// One custom property as Tiled stores it: the type name ("string", "int", "bool", ...) and the
/// value as text.
struct TiledProperty {
    std::string Type = "string";
    std::string Value;

    bool operator==(const TiledProperty&) const = default;
};

using TiledProperties = std::map<std::string, TiledProperty>;

struct TiledTileset {
    std::string Name;
    int32_t FirstGid = 1;  ///< Global id of the tileset's tile 0 in the map that uses it.
    int32_t TileCount = 0;
    int32_t Columns = 0;  ///< Tiles per row of the picture; 0 for a collection of single images.
    int32_t TileWidth = 0;
    int32_t TileHeight = 0;
    int32_t Spacing = 0;  ///< Pixels between tiles in the picture.
    int32_t Margin = 0;   ///< Pixels around the tiles in the picture.

    /// The external .tsx file as the map refers to it (relative to the map); empty when the
    /// tileset is embedded in the map.
    std::string Source;
    /// The picture as the tileset file names it; empty when the tileset has none.
    std::string ImageSource;
    /// ImageSource resolved against the folder of the file that names it.
    std::filesystem::path ImagePath;
    int32_t ImageWidth = 0;
    int32_t ImageHeight = 0;

    /// Custom properties by tile id; tiles without properties are absent.
    std::map<int32_t, TiledProperties> TileProperties;

    /// True when the tileset has a tile with this id (0 to TileCount - 1).
    bool ContainsTile(int32_t tileId) const { return tileId >= 0 && tileId < TileCount; }
    /// True when the global id (flags stripped) falls in this tileset's range.
    bool ContainsGid(uint32_t gid) const {
        return gid >= static_cast<uint32_t>(FirstGid) && ContainsTile(static_cast<int32_t>(gid - FirstGid));
    }

    bool operator==(const TiledTileset&) const = default;
};

}  // namespace engine
