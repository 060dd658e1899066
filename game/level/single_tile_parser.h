// One parsing pass that walks the map cell by cell (rows from y = 0 upwards, x within a row), hands
// each cell's remaining tiles to one handler and clears from the cell what the handler consumed.
#pragma once

#include "game/level/map_parser.h"
#include "game/level/tile_handler.h"

namespace game {

class SingleTileParser final : public IMapParser {
  public:
    /// A pass driving `handler`, which must outlive the parser.
    explicit SingleTileParser(ITileHandler& handler);

    void Parse(ILevelManager& manager, ITileManager& tileManager) override;

  private:
    ITileHandler& _handler;
};

}  // namespace game
