/*
 * Walks the authored tiles cell by cell and reports an id each time it turns up again in the same
 * cell.
 */
#include "game/level/pre_validate_tile_parser.h"

#include <fmt/format.h>

#include <set>
#include <utility>

namespace game {

PreValidateTileParser::PreValidateTileParser(AuthoringErrorSink errors) : _errors(std::move(errors)) {}

void PreValidateTileParser::Parse(ILevelManager& /*manager*/, ITileManager& tileManager) {
    Validate(tileManager);
}

void PreValidateTileParser::Validate(const ITileManager& tileManager) const {
    for (int32_t y = 0; y < tileManager.Height(); ++y) {
        for (int32_t x = 0; x < tileManager.Width(); ++x) {
            // Fresh for each cell: the same id in two cells is no repeat.
            std::set<int32_t> seen;
            for (const TileDataPtr& tile : tileManager.GetAuthoredTileData(x, y)) {
                // The insert fails for an id already seen, so ids 5, 7, 5, 5 give two messages for
                // 5.
                if (!seen.insert(tile->TileId()).second && _errors) {
                    _errors(fmt::format("Duplicate tile: {0} [{1}, {2}]", tile->TileId(), x, y));
                }
            }
        }
    }
}

}  // namespace game
