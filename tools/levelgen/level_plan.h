// What one level of the campaign should look like, in the designer's terms: its world, size,
// decorations, how full of soft blocks it is and which monsters it holds. The level builder turns a
// plan into map layers; the same plan and seed always give the same map.
//
// Coordinates are map cells with y growing upwards: (0, 0) is the bottom-left corner and the hero
// starts at (1, 1).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/theme.h"

namespace levelgen {

struct CellPos {
    int32_t X = 0;
    int32_t Y = 0;

    bool operator==(const CellPos&) const = default;
};

/// A 4 by 2 statue whose bottom-left cell is (X, Y).
struct StatuePlan {
    int32_t X = 0;
    int32_t Y = 0;
};

/// A raised platform drawn as a ring of pieces, bottom-left cell (X, Y). Platforms have no middle
/// piece: Width or Height must be 2.
struct PlatformPlan {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 3;
    int32_t Height = 2;
};

/// Stairs: the left half at (X, Y), the right half at (X + 1, Y).
struct StairsPlan {
    int32_t X = 0;
    int32_t Y = 0;
};

/// A channel (river, lava flow, water) along one column (Vertical) or one row, from From to To
/// inclusive. The line should be even, so that the pillars standing in it look like rocks and the
/// crossings fall on the corridors. Crossings listed in Bridges get a bridge; the others stay shallow
/// and can be walked through by everyone.
struct ChannelPlan {
    bool Vertical = true;
    int32_t Line = 0;
    int32_t From = 1;
    int32_t To = 1;
    std::vector<int32_t> Bridges;
};

/// A straight run of hard blocks inside the maze, starting at (X, Y).
struct WallPlan {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Length = 1;
    bool Vertical = false;
};

/// So many monsters of one skin ("MushRoom", "Bat", ...).
struct MonsterCount {
    std::string Skin;
    int32_t Count = 1;
};

struct LevelPlan {
    /// Map file name without extension, "forest_01".
    std::string Name;
    ThemeId World = ThemeId::Forest;
    int32_t Width = 15;
    int32_t Height = 11;
    uint32_t Seed = 1;
    /// Share of the open cells that get a soft block.
    double SoftDensity = 0.4;
    std::vector<StatuePlan> Statues;
    std::vector<PlatformPlan> Platforms;
    std::vector<StairsPlan> Stairs;
    std::vector<ChannelPlan> Channels;
    std::vector<WallPlan> Walls;
    /// Monsters drawn on the map, placed far from the hero's start.
    std::vector<MonsterCount> Drawn;
    /// Monsters the game places at random when the level starts (the configuration's list).
    std::vector<MonsterCount> Random;
    /// The boss's cell; set on boss levels only. The arena is the whole map inside the border.
    std::optional<CellPos> Boss;
    /// Music by Audio name.
    std::string Bgm;
    /// Time limit in seconds.
    float Duration = 180.0f;
};

}  // namespace levelgen
