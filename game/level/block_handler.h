// Makes a block at the cell from one tile (its picture) or two (its picture and an overlay drawn
// on it, such as an ice tree on a hard block). Every block one handler makes shares the handler's
// configuration.
#pragma once

#include <cstdint>
#include <memory>

#include "game/level/block_config.h"
#include "game/level/tile_handler.h"

namespace game {

class BlockHandler final : public ITileHandler {
  public:
    /// The settings of a block kind; unnamed ones stay false and 1 by 1.
    struct Shape {
        bool destroyable = false;
        bool passable = false;
        bool dropBooster = false;
        bool dropExit = false;
        int32_t width = 1;
        int32_t height = 1;
    };
    /// A block configuration with these settings.
    static std::shared_ptr<const IBlockConfig> MakeConfig(const Shape& shape);

    /// Blocks at depth offset `z` with `config`. Throws std::invalid_argument("config") for null.
    BlockHandler(int32_t z, std::shared_ptr<const IBlockConfig> config);

    /// One tile: skin = its id, overlay Blank; two tiles: skin = the first, overlay = the second;
    /// any other count makes nothing. Consumes every tile it is given.
    TileDataList Handle(ILevelManager& manager, const GridInfo& info, const TileDataList& tileData) override;

    /// The configuration every block of this handler gets.
    const IBlockConfig& Config() const { return *_config; }

  private:
    int32_t _z;
    std::shared_ptr<const IBlockConfig> _config;
};

}  // namespace game
