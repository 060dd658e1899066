// The background pass: makes the level's background layer entity, empties its layer, copies every
// floor and decoration tile of the map into it (consuming them, so the main pass never sees them)
// and rebuilds the layer's drawing at once.
#pragma once

#include <cstdint>

#include "game/level/map_parser.h"

namespace game {

class TileMapParser final : public IMapParser {
  public:
    /// Tiles of map cell (x, y) go to layer cell (x + offsetX, y + offsetY).
    TileMapParser(int32_t offsetX, int32_t offsetY);

    void Parse(ILevelManager& manager, ITileManager& tileManager) override;

  private:
    int32_t _offsetX;
    int32_t _offsetY;
};

}  // namespace game
