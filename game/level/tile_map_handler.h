// Copies floor and decoration tiles into the level's background layer, keeping each tile's
// orientation exactly as authored. One background tile is drawn per cell.
#pragma once

#include <cstdint>

#include "game/level/tile_handler.h"
#include "platform/engine/tilemap/tile_layer.h"

namespace game {

class TileMapHandler final : public ITileHandler {
  public:
    /// The name of the tileset the background layer draws from.
    static constexpr const char* kTileset = "tileset";

    /// Writes into `layer` (which must outlive the handler) at cell (x + offsetX, y + offsetY).
    TileMapHandler(engine::TileLayer& layer, int32_t offsetX, int32_t offsetY);

    /// Writes the first tile into the layer; consumes every tile it is given.
    TileDataList Handle(ILevelManager& manager, const GridInfo& info, const TileDataList& tileData) override;

  private:
    engine::TileLayer& _tileMap;
    int32_t _offsetX;
    int32_t _offsetY;
};

}  // namespace game
