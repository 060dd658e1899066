// The cell store that parsing consumes: for every map cell, the tiles not yet taken by a handler.
// Handlers' tiles are cleared as they are taken, so whatever is left after parsing was not handled.
// The store also keeps each cell's tiles as the layers held them, for the check that reports ids
// an author drew twice in one cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/level/tile_data.h"
#include "game/level/tile_map.h"

namespace game {

class ITileManager {
  public:
    virtual ~ITileManager() = default;

    /// Number of map columns.
    virtual int32_t Width() const = 0;
    /// Number of map rows.
    virtual int32_t Height() const = 0;
    /// World units per cell.
    virtual float GridSize() const = 0;
    /// A new list of the cell's remaining tiles, in the order they were added; empty outside the map.
    virtual TileDataList GetTileData(int32_t x, int32_t y) const = 0;
    /// Removes the tile with the same id as `data` from the cell, if it is there.
    virtual void ClearTileData(int32_t x, int32_t y, const ITileData& data) = 0;
    /// The cell's tiles as the map's layers hold them, before repeated ids were merged and before
    /// anything was cleared; empty outside the map.
    virtual const TileDataList& GetAuthoredTileData(int32_t x, int32_t y) const = 0;
};

class TileManager final : public ITileManager {
  public:
    /// Reads every cell of the map once. In each cell two tiles with the same id count as one: the
    /// first (in layer order) is kept.
    explicit TileManager(const ITileMap& tileMap);

    int32_t Width() const override { return _width; }
    int32_t Height() const override { return _height; }
    float GridSize() const override { return _gridSize; }
    TileDataList GetTileData(int32_t x, int32_t y) const override;
    void ClearTileData(int32_t x, int32_t y, const ITileData& data) override;
    const TileDataList& GetAuthoredTileData(int32_t x, int32_t y) const override;

  private:
    struct Cell {
        TileDataList authored;
        TileDataList remaining;
    };

    /// The cell's place in _cells; nothing outside the map.
    std::optional<size_t> IndexOf(int32_t x, int32_t y) const;

    int32_t _width;
    int32_t _height;
    float _gridSize;
    std::vector<Cell> _cells;  // row by row from y = 0
};

}  // namespace game
