#pragma once

// Tiled's global tile ids: the tile number in the low bits and the orientation flags in the top
// bits of one 32-bit value.

#include <cstdint>

#include "platform/engine/tilemap/tile_cell.h"

namespace engine {

inline constexpr uint32_t kGidFlipHorizontal = 0x80000000u;
inline constexpr uint32_t kGidFlipVertical = 0x40000000u;
inline constexpr uint32_t kGidFlipDiagonal = 0x20000000u;
/// Used by hexagonal maps only; we drop it so an orthogonal map never sees a stray bit.
inline constexpr uint32_t kGidRotateHexagonal120 = 0x10000000u;
inline constexpr uint32_t kGidFlagMask =
    kGidFlipHorizontal | kGidFlipVertical | kGidFlipDiagonal | kGidRotateHexagonal120;

struct DecodedGid {
    uint32_t Gid = 0;  ///< The tile number without flags; 0 means no tile.
    TileFlips Flips;
};

/// Splits a stored value into the tile number and its flags.
inline DecodedGid DecodeGid(uint32_t stored) {
    return DecodedGid{stored & ~kGidFlagMask,
                      TileFlips{(stored & kGidFlipHorizontal) != 0, (stored & kGidFlipVertical) != 0,
                                (stored & kGidFlipDiagonal) != 0}};
}

/// Joins a tile number and its flags into the stored value.
inline uint32_t EncodeGid(uint32_t gid, TileFlips flips) {
    return gid | (flips.Horizontal ? kGidFlipHorizontal : 0u) | (flips.Vertical ? kGidFlipVertical : 0u) |
           (flips.Diagonal ? kGidFlipDiagonal : 0u);
}

}  // namespace engine
