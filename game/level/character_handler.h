// Takes the hero's start tile: the cell becomes where the character manager puts the hero.
#pragma once

#include "game/level/tile_handler.h"

namespace game {

class CharacterHandler final : public ITileHandler {
  public:
    /// Sets the character manager's position to the cell; consumes every tile it is given.
    TileDataList Handle(ILevelManager& manager, const GridInfo& info, const TileDataList& tileData) override;
};

}  // namespace game
