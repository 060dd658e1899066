/*
 * Fills the background layer by running the single-tile parser with the background handlers over
 * the tile store; the layer is emptied before and rebuilt after.
 */
#include "game/level/tile_map_parser.h"

#include "game/level/background_tilemap.h"
#include "game/level/parse_utils.h"
#include "game/level/single_tile_handler.h"
#include "game/level/single_tile_parser.h"

namespace game {

TileMapParser::TileMapParser(int32_t offsetX, int32_t offsetY) : _offsetX(offsetX), _offsetY(offsetY) {}

void TileMapParser::Parse(ILevelManager& manager, ITileManager& tileManager) {
    BackgroundTilemap& background = ParseUtils::CreateEntity<BackgroundTilemap>(manager);
    engine::TileLayer& layer = background.TileMap();
    layer.Clear();
    SingleTileHandler handler;
    handler.AddBackgroundHandlers(layer, _offsetX, _offsetY);
    SingleTileParser(handler).Parse(manager, tileManager);
    // Comes last, so the drawing is made from the copied cells.
    layer.Rebuild();
}

}  // namespace game
