#include "game/level/tile_map_handler.h"

namespace game {

TileMapHandler::TileMapHandler(engine::TileLayer& layer, int32_t offsetX, int32_t offsetY)
    : _tileMap(layer), _offsetX(offsetX), _offsetY(offsetY) {}

TileDataList TileMapHandler::Handle(ILevelManager& /*manager*/, const GridInfo& info,
                                    const TileDataList& tileData) {
    if (tileData.empty()) {
        return tileData;
    }
    const ITileData& tile = *tileData.front();
    // IsFlippedY carries the runtime's horizontal flip and IsFlippedX its vertical one; writing each
    // back where it came from keeps the tile turned the way the author drew it.
    const engine::TileFlips flips{
        .Horizontal = tile.IsFlippedY(), .Vertical = tile.IsFlippedX(), .Diagonal = tile.IsRotated()};
    _tileMap.SetCell(info.X + _offsetX, info.Y + _offsetY, kTileset, tile.TileId(), flips);
    return tileData;
}

}  // namespace game
