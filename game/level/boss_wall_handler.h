// Takes boss wall tiles: the cell is marked in the map manager as a wall of the boss's arena. Boss
// walls stop only bosses; nothing is drawn or made for them.
#pragma once

#include "game/level/tile_handler.h"

namespace game {

class BossWallHandler final : public ITileHandler {
  public:
    /// Marks the cell as boss wall; consumes every tile it is given.
    TileDataList Handle(ILevelManager& manager, const GridInfo& info, const TileDataList& tileData) override;
};

}  // namespace game
