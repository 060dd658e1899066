/*
 * Drives one handler over the whole tile store, so a tile it consumes is gone for later passes.
 */
#include "game/level/single_tile_parser.h"

#include "game/level/grid_info.h"

namespace game {

SingleTileParser::SingleTileParser(ITileHandler& handler) : _handler(handler) {}

void SingleTileParser::Parse(ILevelManager& manager, ITileManager& tileManager) {
    GridInfo info;
    info.Size = tileManager.GridSize();
    for (int32_t y = 0; y < tileManager.Height(); ++y) {
        for (int32_t x = 0; x < tileManager.Width(); ++x) {
            info.X = x;
            info.Y = y;
            // GetTileData returns a new list, so clearing below does not disturb what the handler
            // was given.
            const TileDataList consumed = _handler.Handle(manager, info, tileManager.GetTileData(x, y));
            for (const TileDataPtr& tile : consumed) {
                tileManager.ClearTileData(x, y, *tile);
            }
        }
    }
}

}  // namespace game
