/*
 * Copies the map into a flat array of cells, each with two lists: the tiles as authored, which
 * stay unchanged, and the remaining ones, which ClearTileData shrinks as handlers consume them.
 * Later reads and clears go through IndexOf, which turns a position into an array index or rejects
 * it.
 */
#include "game/level/tile_manager.h"

#include <algorithm>

namespace game {

namespace {

bool HoldsId(const TileDataList& tiles, int32_t tileId) {
    return std::any_of(tiles.begin(), tiles.end(),
                       [tileId](const TileDataPtr& tile) { return tile->TileId() == tileId; });
}

}  // namespace

// _cells is sized from _width and _height, so those must stay declared before it; negative sizes
// become 0.
TileManager::TileManager(const ITileMap& tileMap)
    : _width(std::max(tileMap.Width(), 0)),
      _height(std::max(tileMap.Height(), 0)),
      _gridSize(tileMap.GridSize()),
      _cells(static_cast<size_t>(_width) * static_cast<size_t>(_height)) {
    for (int32_t y = 0; y < _height; ++y) {
        for (int32_t x = 0; x < _width; ++x) {
            Cell& cell = _cells[static_cast<size_t>(y) * _width + x];
            cell.authored = tileMap.GetTileData(x, y);
            for (const TileDataPtr& tile : cell.authored) {
                if (!HoldsId(cell.remaining, tile->TileId())) {
                    cell.remaining.push_back(tile);
                }
            }
        }
    }
}

std::optional<size_t> TileManager::IndexOf(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return std::nullopt;
    }
    // With a width of 5, cell (2, 3) is at 3 * 5 + 2 = 17.
    return static_cast<size_t>(y) * _width + x;
}

TileDataList TileManager::GetTileData(int32_t x, int32_t y) const {
    const std::optional<size_t> index = IndexOf(x, y);
    return index ? _cells[*index].remaining : TileDataList{};
}

void TileManager::ClearTileData(int32_t x, int32_t y, const ITileData& data) {
    const std::optional<size_t> index = IndexOf(x, y);
    if (!index) {
        return;
    }
    const int32_t tileId = data.TileId();
    // Tiles are matched by id, not by pointer, so an equal id from another tile object clears too.
    std::erase_if(_cells[*index].remaining,
                  [tileId](const TileDataPtr& tile) { return tile->TileId() == tileId; });
}

const TileDataList& TileManager::GetAuthoredTileData(int32_t x, int32_t y) const {
    // Static, because the function returns a reference that must outlive the call.
    static const TileDataList kNothing;
    const std::optional<size_t> index = IndexOf(x, y);
    return index ? _cells[*index].authored : kNothing;
}

}  // namespace game
