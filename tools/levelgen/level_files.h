// Writes what the generator lays out: Tiled maps, level configurations, the campaign list, the
// shared tileset with its editor markers, and SVG previews for looking at the maps.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelgen/built_level.h"

namespace levelgen {

class LevelFiles {
  public:
    /// Number of tile ids in the tileset: every TileType value (up to 193) is inside it.
    static constexpr int32_t kTileCount = 194;

    /// Writes `<mapsDir>/<name>.tmx`, referring to the tileset "tileset.tsx" beside it.
    static void WriteMap(const BuiltLevel& level, const std::filesystem::path& mapsDir);
    /// Writes the level configuration `<levelsDir>/<name>.json` for the map "Maps/<name>".
    static void WriteConfig(const BuiltLevel& level, const std::filesystem::path& levelsDir);
    /// Writes `<levelsDir>/levels.json` listing the configurations "Levels/<file>" in order.
    static void WriteCampaignList(const std::vector<std::string>& files,
                                  const std::filesystem::path& levelsDir);

    /// Writes `<mapsDir>/tileset.tsx`: a collection of images with one tile per id, the art of
    /// assets/Sprites/Tiles where the id is drawn as a tile and a marker of `<mapsDir>/Editor`
    /// otherwise. Also writes those markers.
    static void WriteTileset(const std::filesystem::path& mapsDir);

    /// Writes an SVG picture of the map to `file`. A tile whose SVG lies beside it in Tiles/<id>.svg
    /// or Editor/<id>.svg (copies: the SVG renderer only opens files below the picture's folder) is
    /// drawn with the PNG of the same name that preview.sh makes from it; other tiles are plain
    /// coloured squares.
    static void WritePreview(const BuiltLevel& level, const std::filesystem::path& file);
};

}  // namespace levelgen
