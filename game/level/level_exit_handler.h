// Makes the soft block that hides the level exit, from a cell holding a soft block and the exit
// tile. The exit itself only appears when that block is destroyed.
#pragma once

#include "game/level/tile_handler.h"

namespace game {

class LevelExitHandler final : public ITileHandler {
  public:
    /// A destroyable 1 by 1 block that can drop the exit (and no booster), drawn with the first
    /// tile; consumes every tile it is given.
    TileDataList Handle(ILevelManager& manager, const GridInfo& info, const TileDataList& tileData) override;
};

}  // namespace game
