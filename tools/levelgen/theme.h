// The tile palette of one world: which tile ids draw its floor, its blocks and its decorations.
// The level generator builds every map of a world from its theme, so a world keeps one look.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace levelgen {

enum class ThemeId { Forest, Lava, Ice, Galaxy };

/// The eight pieces of a platform ring; platforms have no middle piece, so they are at most two
/// cells wide or two cells high.
struct PlatformPieces {
    int32_t TopLeft = 0;
    int32_t TopMid = 0;
    int32_t TopRight = 0;
    int32_t MidLeft = 0;
    int32_t MidRight = 0;
    int32_t BottomLeft = 0;
    int32_t BottomMid = 0;
    int32_t BottomRight = 0;
};

struct Theme {
    ThemeId Id = ThemeId::Forest;
    /// Lower-case name used in file names ("forest_01.tmx").
    std::string Name;
    /// Floor ids: the first is the main floor, the others are scattered over it.
    std::vector<int32_t> Floors;
    /// The floor under bridges: a river, a lava flow or open water. 0 when the world has none.
    int32_t Channel = 0;
    std::vector<int32_t> SoftBlocks;
    /// The outer wall.
    int32_t Border = 0;
    /// The pillar grid; several ids are mixed in a fixed pattern.
    std::vector<int32_t> Pillars;
    /// Extra wall segments inside the maze.
    std::vector<int32_t> Walls;
    PlatformPieces Platform;
    /// Left and right halves of the stairs; 0 when the world has none.
    int32_t StairLeft = 0;
    int32_t StairRight = 0;
    /// Bridges walked across from left to right (over a channel that runs up and down), and the
    /// other way round. Empty when the world has no bridges.
    std::vector<int32_t> BridgesHorizontal;
    std::vector<int32_t> BridgesVertical;
    /// Drawn over some hard blocks (the ice world's trees); 0 for none.
    int32_t HardOverlay = 0;
    /// The boss tile of the world's boss level.
    int32_t BossTile = 0;
    /// Backdrop picture behind the map.
    std::string Background;
};

/// The palette of a world.
const Theme& ThemeFor(ThemeId id);

}  // namespace levelgen
