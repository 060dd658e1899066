// One tile in one map cell, as the parsing passes see it: its game-wide tile id and its
// orientation. Tiles are read once from the map and then shared, unchanged, by the map's cell cache,
// the cell store that parsing consumes and the handlers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/tilemap/tile_cell.h"

namespace game {

class ITileData {
  public:
    virtual ~ITileData() = default;

    /// True for a cell without a tile.
    virtual bool IsEmpty() const = 0;
    /// The map runtime's vertical-flip flag (the names are crossed on purpose: the background copy
    /// writes each flag back into the runtime flag it came from).
    virtual bool IsFlippedX() const = 0;
    /// The map runtime's horizontal-flip flag.
    virtual bool IsFlippedY() const = 0;
    /// The map runtime's rotation (diagonal) flag.
    virtual bool IsRotated() const = 0;
    /// The layer's tileset offset plus the tile's id within its tileset; -1 for an empty cell.
    virtual int32_t TileId() const = 0;
};

/// Tiles are immutable once read, so lists share them.
using TileDataPtr = std::shared_ptr<const ITileData>;
using TileDataList = std::vector<TileDataPtr>;

class TileData final : public ITileData {
  public:
    /// An empty cell: id -1, no flags.
    TileData() = default;
    /// A tile with the given game-wide id and runtime flags.
    TileData(int32_t tileId, engine::TileFlips flips);
    /// The tile of a layer cell, its id moved by the layer's tileset offset; an empty cell gives an
    /// empty tile.
    static TileData FromCell(const engine::TileCell& cell, int32_t tilesetOffset);

    bool IsEmpty() const override { return _tileId < 0; }
    bool IsFlippedX() const override { return _flips.Vertical; }
    bool IsFlippedY() const override { return _flips.Horizontal; }
    bool IsRotated() const override { return _flips.Diagonal; }
    int32_t TileId() const override { return _tileId; }

  private:
    int32_t _tileId = -1;
    engine::TileFlips _flips;
};

}  // namespace game
