// A level the generator has laid out: the four map layers as tile ids per cell and the values of
// its level configuration, ready to be written as a Tiled map and a configuration file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/level_plan.h"

namespace levelgen {

/// One map layer: a tile id per cell, -1 for an empty cell; cell (x, y) is at y * width + x.
struct LayerGrid {
    std::string Name;
    std::vector<int32_t> Tiles;
};

struct BuiltLevel {
    std::string Name;
    int32_t Width = 0;
    int32_t Height = 0;
    /// "Background", "Blocks", "Overlay" and "Actors", in this order.
    std::vector<LayerGrid> Layers;

    // The level configuration.
    std::string Bgm;
    float Duration = 0.0f;
    std::string Background;
    /// The boss first on boss levels, then the monsters placed at random.
    std::vector<MonsterCount> Monsters;

    int32_t At(size_t layer, int32_t x, int32_t y) const {
        return Layers[layer].Tiles[static_cast<size_t>(y) * Width + x];
    }
};

}  // namespace levelgen
