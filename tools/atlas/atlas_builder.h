// Builds one sprite atlas page: packs the sprite images, copies them in with padding and
// edge extrusion, and produces the JSON index the runtime sprite library reads.
//
// Index format (one object):
//   {"name": "Tiles", "image": "Tiles.png", "width": 512, "height": 256, "pixelsPerTile": 64,
//    "sprites": {"Hero/idle_down_0": {"x": 1, "y": 1, "w": 64, "h": 64,
//                                     "pivot": {"x": 0.5, "y": 0.875}}, ...}}
// "pivot" is only present when the SVG source declares one (see svg_pivot.h).
#pragma once

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/atlas/svg_pivot.h"

namespace tools::atlas {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// One sprite to pack: its name in the atlas, the rasterised PNG and (optionally) the SVG it came from.
struct SpriteSource {
    std::string name;
    std::filesystem::path image;
    std::filesystem::path svg;  ///< empty when there is no SVG to read a pivot from
};

/// A loaded sprite picture ready to pack.
struct SpriteImage {
    std::string name;
    SurfacePtr pixels;
    std::optional<Pivot> pivot;
};

struct AtlasOptions {
    int padding = 2;     ///< transparent pixels between neighbouring sprites (after extrusion)
    int extrude = 1;     ///< edge pixels repeated around each sprite so filtering never samples a neighbour
    int maxSide = 4096;  ///< largest atlas side, a power of two
    int pixelsPerTile = 64;  ///< rasterisation scale, recorded in the index for the runtime
};

struct Atlas {
    SurfacePtr image;      ///< RGBA32 page, just large enough for its sprites
    nlohmann::json index;  ///< see the format above
};

/// Reads a sprite list file: one sprite per line, "name<TAB>png<TAB>svg" (the svg column may be missing).
/// Throws std::runtime_error naming the file and line on a malformed line.
std::vector<SpriteSource> ReadSpriteList(const std::filesystem::path& listFile);

/// Loads the PNG (and pivot from the SVG, when given). Throws std::runtime_error naming the file.
SpriteImage LoadSprite(const SpriteSource& source);

/// Packs the sprites into one page. Throws std::runtime_error on duplicate or empty names and
/// when the sprites do not fit into options.maxSide.
Atlas BuildAtlas(const std::string& atlasName, std::vector<SpriteImage> sprites, const AtlasOptions& options);

/// Writes <outDir>/<name>.png and <outDir>/<name>.json, creating the folder.
void WriteAtlas(const Atlas& atlas, const std::filesystem::path& outDir);

}  // namespace tools::atlas
