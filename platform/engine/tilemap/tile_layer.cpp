/*
 * Stores a tile layer as one dense row-major array covering a rectangle of cells. Reading outside
 * the rectangle gives an empty cell, while placing a tile there enlarges the rectangle and moves
 * the stored cells. _bounds and _cells must always change together, because IndexOf derives each
 * position from the bounds. Changes mark the layer dirty, and Rebuild turns the filled cells into
 * draw records and clears the mark.
 */
#include "platform/engine/tilemap/tile_layer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

TileLayer::TileLayer(std::string name, CellRect bounds, bool visible)
    : _name(std::move(name)), _bounds(bounds), _visible(visible) {
    // Checked before the resize, so an oversized rectangle throws instead of allocating.
    CheckBounds(bounds);
    _cells.resize(static_cast<size_t>(bounds.IsEmpty() ? 0 : int64_t{bounds.Width} * bounds.Height));
}

TileCell TileLayer::GetCell(int32_t x, int32_t y) const {
    if (!_bounds.Contains(x, y)) {
        return TileCell{};
    }
    return _cells[IndexOf(x, y)];
}

void TileLayer::SetCell(int32_t x, int32_t y, std::string_view tileset, int32_t tileId, TileFlips flips) {
    if (tileset.empty()) {
        throw std::invalid_argument("tileset");
    }
    if (tileId < 0) {
        throw std::invalid_argument("tileId");
    }
    // Growing comes after the argument checks and before the index is taken, since it can change
    // both the origin and the row width.
    GrowToInclude(x, y);
    _cells[IndexOf(x, y)] = TileCell{std::string(tileset), tileId, flips};
    _dirty = true;
}

// Writing an empty cell erases but never grows the layer; outside the bounds it does nothing and
// leaves the dirty mark alone.
void TileLayer::SetCell(int32_t x, int32_t y, const TileCell& cell) {
    if (!cell.IsEmpty()) {
        SetCell(x, y, cell.Tileset, cell.TileId, cell.Flips);
        return;
    }
    if (_bounds.Contains(x, y)) {
        _cells[IndexOf(x, y)] = TileCell{};
        _dirty = true;
    }
}

// Empties the cells but keeps the bounds, unlike Reset, which replaces both.
void TileLayer::Clear() {
    std::fill(_cells.begin(), _cells.end(), TileCell{});
    _dirty = true;
}

void TileLayer::Reset(CellRect bounds) {
    CheckBounds(bounds);
    _bounds = bounds;
    _cells.assign(static_cast<size_t>(bounds.IsEmpty() ? 0 : int64_t{bounds.Width} * bounds.Height),
                  TileCell{});
    _dirty = true;
}

// Goes row by row from the lowest y, with x rising in each row. In an empty rectangle a maximum
// lies below its minimum, so no cell is touched.
std::vector<PlacedTile> TileLayer::NonEmptyCells() const {
    std::vector<PlacedTile> result;
    for (int32_t y = _bounds.MinY(); y <= _bounds.MaxY(); ++y) {
        for (int32_t x = _bounds.MinX(); x <= _bounds.MaxX(); ++x) {
            const TileCell& cell = _cells[IndexOf(x, y)];
            if (!cell.IsEmpty()) {
                result.push_back(PlacedTile{x, y, cell});
            }
        }
    }
    return result;
}

// Gives nullopt when no cell is filled. Tiles at (2, 5) and (4, 1) give X 2, Y 1, width 3 and
// height 5.
std::optional<CellRect> TileLayer::UsedBounds() const {
    std::optional<CellRect> used;
    for (int32_t y = _bounds.MinY(); y <= _bounds.MaxY(); ++y) {
        for (int32_t x = _bounds.MinX(); x <= _bounds.MaxX(); ++x) {
            if (!_cells[IndexOf(x, y)].IsEmpty()) {
                used = used ? used->United(CellRect{x, y, 1, 1}) : CellRect{x, y, 1, 1};
            }
        }
    }
    return used;
}

// Names come in the order in which the scan first meets them, without duplicates.
std::vector<std::string> TileLayer::UsedTilesets() const {
    std::vector<std::string> names;
    for (const PlacedTile& tile : NonEmptyCells()) {
        if (std::find(names.begin(), names.end(), tile.Cell.Tileset) == names.end()) {
            names.push_back(tile.Cell.Tileset);
        }
    }
    return names;
}

void TileLayer::Rebuild() {
    _drawRecords = NonEmptyCells();
    _dirty = false;
    ++_drawRevision;
}

// Valid only for cells inside the bounds, which callers ensure first. With X -2, Y 3 and width 5,
// cell (1, 4) is at 1 * 5 + 3 = 8.
size_t TileLayer::IndexOf(int32_t x, int32_t y) const {
    return static_cast<size_t>(int64_t{y - _bounds.Y} * _bounds.Width + (x - _bounds.X));
}

void TileLayer::GrowToInclude(int32_t x, int32_t y) {
    if (_bounds.Contains(x, y)) {
        return;
    }
    if (x < -kMaxCoordinate || x > kMaxCoordinate) {
        throw std::out_of_range("x");
    }
    if (y < -kMaxCoordinate || y > kMaxCoordinate) {
        throw std::out_of_range("y");
    }
    // The whole rectangle up to the new cell is allocated: a 3 by 3 layer at the origin that
    // receives (9, 0) becomes 10 by 3. An empty layer starts with just the new cell.
    const CellRect wanted = _bounds.United(CellRect{x, y, 1, 1});
    if (int64_t{wanted.Width} * wanted.Height > kMaxCells) {
        const bool xOutside = x < _bounds.MinX() || x > _bounds.MaxX();
        throw std::out_of_range(xOutside ? "x" : "y");
    }
    // Built aside, so a failed allocation leaves the layer as it was. Each cell needs a new index
    // because the origin or row width may differ.
    std::vector<TileCell> cells(static_cast<size_t>(int64_t{wanted.Width} * wanted.Height));
    for (int32_t cy = _bounds.MinY(); cy <= _bounds.MaxY(); ++cy) {
        for (int32_t cx = _bounds.MinX(); cx <= _bounds.MaxX(); ++cx) {
            const auto target = static_cast<size_t>(int64_t{cy - wanted.Y} * wanted.Width + (cx - wanted.X));
            cells[target] = std::move(_cells[IndexOf(cx, cy)]);
        }
    }
    _bounds = wanted;
    _cells = std::move(cells);
}

void TileLayer::CheckBounds(const CellRect& bounds) {
    // The sums are done in 64 bits so that large values cannot wrap round and pass the test.
    const bool cornersInRange = bounds.X >= -kMaxCoordinate && bounds.Y >= -kMaxCoordinate &&
                                int64_t{bounds.X} + bounds.Width <= kMaxCoordinate &&
                                int64_t{bounds.Y} + bounds.Height <= kMaxCoordinate;
    if (bounds.Width < 0 || bounds.Height < 0 || int64_t{bounds.Width} * bounds.Height > kMaxCells ||
        !cornersInRange) {
        throw std::invalid_argument("bounds");
    }
}

}  // namespace engine
