// Takes tiles that stand for nothing of their own, such as the right halves of stairs (the left half
// makes the whole two-cell block), so that they are not reported as unhandled.
#pragma once

#include "game/level/tile_handler.h"

namespace game {

class EmptyHandler final : public ITileHandler {
  public:
    /// Makes nothing; consumes every tile it is given.
    TileDataList Handle(ILevelManager& manager, const GridInfo& info, const TileDataList& tileData) override;
};

}  // namespace game
