#pragma once

// A rectangle of grid cells: the declared or used extent of a tile layer.
// Cell coordinates grow to the right (x) and upwards (y).

#include <algorithm>
#include <cstdint>

namespace engine {

struct CellRect {
    int32_t X = 0;       ///< Lowest x held by the rectangle.
    int32_t Y = 0;       ///< Lowest y held by the rectangle.
    int32_t Width = 0;   ///< Number of columns; 0 for an empty rectangle.
    int32_t Height = 0;  ///< Number of rows; 0 for an empty rectangle.

    /// True when the rectangle holds no cell.
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    int32_t MinX() const { return X; }
    int32_t MinY() const { return Y; }
    /// Highest x held; MinX() - 1 for an empty rectangle.
    int32_t MaxX() const { return X + Width - 1; }
    /// Highest y held; MinY() - 1 for an empty rectangle.
    int32_t MaxY() const { return Y + Height - 1; }

    /// True when cell (x, y) lies inside.
    bool Contains(int32_t x, int32_t y) const {
        return !IsEmpty() && x >= X && y >= Y && x <= MaxX() && y <= MaxY();
    }

    /// The smallest rectangle holding both; an empty side is ignored.
    CellRect United(const CellRect& other) const {
        if (other.IsEmpty()) {
            return *this;
        }
        if (IsEmpty()) {
            return other;
        }
        return FromMinMax(std::min(MinX(), other.MinX()), std::min(MinY(), other.MinY()),
                          std::max(MaxX(), other.MaxX()), std::max(MaxY(), other.MaxY()));
    }

    /// The rectangle from (minX, minY) to (maxX, maxY), both corners included.
    static CellRect FromMinMax(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) {
        return CellRect{minX, minY, maxX - minX + 1, maxY - minY + 1};
    }

    bool operator==(const CellRect&) const = default;
};

}  // namespace engine
