// Builds small Tiled maps in code for the level tests: each layer is drawn as rows of tile ids as
// they look on screen (top row first), with -1 for an empty cell.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/level/tile_data.h"
#include "platform/engine/tilemap/tiled_map.h"

namespace game::leveltest {

using Rows = std::vector<std::vector<int32_t>>;

inline constexpr int32_t kNone = -1;

struct LayerSketch {
    std::string name;
    std::string tileset;
    Rows rows;
};

/// A layer of the given tileset whose bottom row is cell y = 0.
inline engine::TileLayer SketchLayer(const LayerSketch& sketch) {
    const int32_t height = static_cast<int32_t>(sketch.rows.size());
    const int32_t width = height > 0 ? static_cast<int32_t>(sketch.rows.front().size()) : 0;
    engine::TileLayer layer(sketch.name, engine::CellRect{0, 0, width, height});
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t x = 0; x < static_cast<int32_t>(sketch.rows[row].size()); ++x) {
            const int32_t id = sketch.rows[row][x];
            if (id != kNone) {
                layer.SetCell(x, height - 1 - row, sketch.tileset, id);
            }
        }
    }
    return layer;
}

/// A map holding the sketched layers in order; its size is the first layer's.
inline engine::TiledMap SketchMap(const std::vector<LayerSketch>& layers) {
    const int32_t height = layers.empty() ? 1 : static_cast<int32_t>(layers.front().rows.size());
    const int32_t width = layers.empty() ? 1 : static_cast<int32_t>(layers.front().rows.front().size());
    engine::TiledMap map(width, height, 16, 16);
    for (const LayerSketch& sketch : layers) {
        map.AddLayer(SketchLayer(sketch));
    }
    return map;
}

/// The tile ids of a cell's tiles, in their order.
inline std::vector<int32_t> Ids(const TileDataList& tiles) {
    std::vector<int32_t> ids;
    for (const TileDataPtr& tile : tiles) {
        ids.push_back(tile->TileId());
    }
    return ids;
}

}  // namespace game::leveltest
