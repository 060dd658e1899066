#pragma once

// One cell of a tile layer: which tile of which tileset it shows, and how the tile is turned.

#include <cstdint>
#include <string>

namespace engine {

/// The three orientation flags Tiled stores with every tile. Diagonal swaps the tile's x and y
/// axes; together with the two flips it gives the 90-degree rotations.
struct TileFlips {
    bool Horizontal = false;
    bool Vertical = false;
    bool Diagonal = false;

    bool operator==(const TileFlips&) const = default;
};

struct TileCell {
    std::string Tileset;  ///< Name of the tileset the tile belongs to; empty for an empty cell.
    int32_t TileId = -1;  ///< Id of the tile within its tileset; -1 for an empty cell.
    TileFlips Flips;

    /// True when the cell shows no tile.
    bool IsEmpty() const { return TileId < 0; }

    bool operator==(const TileCell&) const = default;
};

/// A non-empty cell together with its position: what iteration yields and what the renderer draws.
struct PlacedTile {
    int32_t X = 0;
    int32_t Y = 0;
    TileCell Cell;

    bool operator==(const PlacedTile&) const = default;
};

}  // namespace engine
