// A handler turns the tiles of one map cell into something in the level world (a block, the hero's
// start, a monster, a background tile...). The parsing passes hand it each cell in turn and clear
// from the cell the tiles it reports as consumed.
#pragma once

#include "game/level/grid_info.h"
#include "game/level/tile_data.h"

namespace game {

class ILevelManager;

class ITileHandler {
  public:
    virtual ~ITileHandler() = default;

    /// Makes what the tiles stand for at the cell `info` names and returns the tiles it consumed.
    /// `info` is rewritten for the next cell after the call, so it must not be kept.
    virtual TileDataList Handle(ILevelManager& manager, const GridInfo& info,
                                const TileDataList& tileData) = 0;
};

}  // namespace game
