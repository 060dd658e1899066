/*
 * Walks the grid row by row and sends one message for each tile still in a cell, so it must run
 * after the passes that consume tiles.
 */
#include "game/level/post_validate_tile_parser.h"

#include <fmt/format.h>

#include <utility>

namespace game {

PostValidateTileParser::PostValidateTileParser(AuthoringErrorSink errors) : _errors(std::move(errors)) {}

void PostValidateTileParser::Parse(ILevelManager& /*manager*/, ITileManager& tileManager) {
    Validate(tileManager);
}

void PostValidateTileParser::Validate(const ITileManager& tileManager) const {
    // With an empty sink no message could go anywhere, so the walk is skipped.
    if (!_errors) {
        return;
    }
    for (int32_t y = 0; y < tileManager.Height(); ++y) {
        for (int32_t x = 0; x < tileManager.Width(); ++x) {
            for (const TileDataPtr& tile : tileManager.GetTileData(x, y)) {
                _errors(fmt::format("Tile not handled: id={0} [x={1}, y={2}]", tile->TileId(), x, y));
            }
        }
    }
}

}  // namespace game
