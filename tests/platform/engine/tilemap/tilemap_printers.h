/*
 * Lets GoogleTest print tile map values field by field when an expectation fails. It finds these
 * overloads by argument-dependent lookup, so they must stay in the namespace of the types. A
 * placed tile prints its position and hands the rest to its cell, which hands its flips on in
 * turn.
 */
#pragma once

// Readable failure output for the tile map value types.

#include <ostream>

#include "platform/engine/tilemap/cell_rect.h"
#include "platform/engine/tilemap/tile_cell.h"

namespace engine {

inline void PrintTo(const CellRect& rect, std::ostream* out) {
    *out << "CellRect{x=" << rect.X << ", y=" << rect.Y << ", w=" << rect.Width << ", h=" << rect.Height
         << "}";
}

inline void PrintTo(const TileFlips& flips, std::ostream* out) {
    *out << (flips.Horizontal ? "H" : "-") << (flips.Vertical ? "V" : "-") << (flips.Diagonal ? "D" : "-");
}

inline void PrintTo(const TileCell& cell, std::ostream* out) {
    // An empty cell stops here, so no tileset, id or flips are printed for it.
    if (cell.IsEmpty()) {
        *out << "(empty)";
        return;
    }
    *out << cell.Tileset << ":" << cell.TileId << " ";
    PrintTo(cell.Flips, out);
}

inline void PrintTo(const PlacedTile& tile, std::ostream* out) {
    *out << "(" << tile.X << ", " << tile.Y << ") ";
    PrintTo(tile.Cell, out);
}

}  // namespace engine
