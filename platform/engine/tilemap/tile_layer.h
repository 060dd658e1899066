#pragma once

// A rectangular grid of tile cells: one layer of a Tiled map, or a layer the game fills itself (the
// background copy). Besides the cells it keeps a list of draw records that Rebuild() refreshes; the
// renderer draws those records, so edits only show once the layer has been rebuilt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/tilemap/cell_rect.h"
#include "platform/engine/tilemap/tile_cell.h"

namespace engine {

class TileLayer {
  public:
    /// Largest number of cells a layer may hold; keeps a bad file or a stray coordinate from
    /// asking for gigabytes.
    static constexpr int64_t kMaxCells = int64_t{1} << 24;
    /// Largest distance of a cell coordinate from 0, so that every edge sum fits in 32 bits.
    static constexpr int32_t kMaxCoordinate = 1 << 30;

    TileLayer() = default;
    /// An empty layer with the given declared bounds. Throws std::invalid_argument("bounds") for
    /// negative sizes, more than kMaxCells cells or corners beyond kMaxCoordinate.
    explicit TileLayer(std::string name, CellRect bounds = {}, bool visible = true);

    const std::string& Name() const { return _name; }
    /// The cell rectangle the layer declares, empty cells included.
    const CellRect& Bounds() const { return _bounds; }
    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    /// The cell at (x, y); an empty cell outside the bounds.
    TileCell GetCell(int32_t x, int32_t y) const;

    /// Puts a tile at (x, y), growing the bounds when the cell lies outside them. Throws
    /// std::invalid_argument("tileset") for an empty tileset name, std::invalid_argument("tileId")
    /// for a negative id, std::out_of_range("x") / ("y") for a coordinate beyond kMaxCoordinate or when
    /// growing towards it would exceed kMaxCells.
    void SetCell(int32_t x, int32_t y, std::string_view tileset, int32_t tileId, TileFlips flips = {});
    /// Same, from a whole cell; an empty cell erases (x, y) and never grows the bounds.
    void SetCell(int32_t x, int32_t y, const TileCell& cell);

    /// Empties every cell and keeps the bounds.
    void Clear();
    /// Empties every cell and declares new bounds (same limits as the constructor).
    void Reset(CellRect bounds);

    /// Every non-empty cell, row by row from the lowest y upwards, x ascending within a row.
    std::vector<PlacedTile> NonEmptyCells() const;
    /// Smallest rectangle holding every non-empty cell; nothing for a layer without tiles.
    std::optional<CellRect> UsedBounds() const;
    /// Names of the tilesets the layer's tiles come from, in order of first use (rows from the
    /// lowest y, as NonEmptyCells()).
    std::vector<std::string> UsedTilesets() const;

    /// True when cells changed since the last Rebuild() (a new layer starts dirty).
    bool IsDirty() const { return _dirty; }
    /// Refreshes the draw records from the cells, clears the dirty flag and advances DrawRevision().
    void Rebuild();
    /// What the renderer draws: the non-empty cells as of the last Rebuild().
    const std::vector<PlacedTile>& DrawRecords() const { return _drawRecords; }
    /// Counts rebuilds, so a renderer that caches the records knows when to refresh them.
    uint64_t DrawRevision() const { return _drawRevision; }

  private:
    size_t IndexOf(int32_t x, int32_t y) const;
    void GrowToInclude(int32_t x, int32_t y);
    static void CheckBounds(const CellRect& bounds);

    std::string _name;
    CellRect _bounds;
    bool _visible = true;
    std::vector<TileCell> _cells;  // row-major, lowest y first
    bool _dirty = true;
    std::vector<PlacedTile> _drawRecords;
    uint64_t _drawRevision = 0;
};

}  // namespace engine
