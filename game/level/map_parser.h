// Turns a level's map into the level world. MapParser runs four passes over the cell store, in
// this order: the check for ids drawn twice in one cell, the copy of floor tiles into the
// background layer, the main pass that makes blocks, the exit, the hero's start, monsters, bosses
// and boss walls, and the report of every tile nothing took. The checks only report; the level
// always starts with whatever the handlers made.
#pragma once

#include <memory>

#include "game/level/tile_manager.h"
#include "game/level/tile_map.h"

namespace game {

class ILevelManager;
class PreValidateTileParser;
class TileMapParser;
class SingleTileHandler;
class SingleTileParser;
class PostValidateTileParser;

class IMapParser {
  public:
    virtual ~IMapParser() = default;

    /// One parsing pass over the whole map, consuming tiles from `tileManager`.
    virtual void Parse(ILevelManager& manager, ITileManager& tileManager) = 0;
};

class MapParser final : public IMapParser {
  public:
    /// Builds the handler tables; a new parser is made for every level start. Authoring errors of
    /// the two checks go to `errors`.
    explicit MapParser(AuthoringErrorSink errors = LogAuthoringErrors());
    ~MapParser() override;
    MapParser(const MapParser&) = delete;
    MapParser& operator=(const MapParser&) = delete;

    /// Runs the four passes in order.
    void Parse(ILevelManager& manager, ITileManager& tileManager) override;

  private:
    std::unique_ptr<PreValidateTileParser> _preValidate;
    std::unique_ptr<TileMapParser> _background;
    std::unique_ptr<SingleTileHandler> _mainHandler;
    std::unique_ptr<SingleTileParser> _main;
    std::unique_ptr<PostValidateTileParser> _postValidate;
};

}  // namespace game
