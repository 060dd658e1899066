/*
 * Builds tiles from map cells and folds every negative id into the one empty form.
 */
#include "game/level/tile_data.h"

namespace game {

TileData::TileData(int32_t tileId, engine::TileFlips flips) : _tileId(tileId), _flips(flips) {
    if (_tileId < 0) {
        // An empty tile never carries orientation.
        _tileId = -1;
        _flips = {};
    }
}

TileData TileData::FromCell(const engine::TileCell& cell, int32_t tilesetOffset) {
    if (cell.IsEmpty()) {
        return TileData();
    }
    // Tile 5 in a layer with offset 100 gets id 105.
    return TileData(cell.TileId + tilesetOffset, cell.Flips);
}

}  // namespace game
