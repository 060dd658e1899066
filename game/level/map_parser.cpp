/*
 * Builds the parsing passes up front and runs them in turn on one tile manager, so each works on
 * what the earlier ones left.
 */
#include "game/level/map_parser.h"

#include <utility>

#include "game/level/post_validate_tile_parser.h"
#include "game/level/pre_validate_tile_parser.h"
#include "game/level/single_tile_handler.h"
#include "game/level/single_tile_parser.h"
#include "game/level/tile_map_parser.h"

namespace game {

// Members initialise in declaration order, so _preValidate copies errors before _postValidate
// takes it by move.
MapParser::MapParser(AuthoringErrorSink errors)
    : _preValidate(std::make_unique<PreValidateTileParser>(errors)),
      _background(std::make_unique<TileMapParser>(0, 0)),
      _mainHandler(std::make_unique<SingleTileHandler>()),
      _postValidate(std::make_unique<PostValidateTileParser>(std::move(errors))) {
    _mainHandler->AddMainHandlers();
    _main = std::make_unique<SingleTileParser>(*_mainHandler);
}

// unique_ptr needs the complete pass types here to delete them; the header only declares them.
MapParser::~MapParser() = default;

void MapParser::Parse(ILevelManager& manager, ITileManager& tileManager) {
    _preValidate->Parse(manager, tileManager);
    _background->Parse(manager, tileManager);
    _main->Parse(manager, tileManager);
    _postValidate->Parse(manager, tileManager);
}

}  // namespace game
