// A 2-D integer vector: a tile of the grid, or a step of one tile along an axis. Tile centres of the
// level have whole-number coordinates, x growing to the right and y upwards.
#pragma once

#include <compare>
#include <cstdint>

namespace game {

struct Vec2Int {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const Vec2Int&, const Vec2Int&) = default;
    /// Orders by x, then y, so tiles can key ordered maps and sets.
    // clang-tidy 14 mistakes the defaulted comparison's zero for a null pointer.
    friend auto operator<=>(const Vec2Int&, const Vec2Int&) = default;  // NOLINT(modernize-use-nullptr)
    friend Vec2Int operator+(Vec2Int a, Vec2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2Int operator-(Vec2Int a, Vec2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2Int operator*(Vec2Int a, int32_t k) { return {a.x * k, a.y * k}; }
};

}  // namespace game
