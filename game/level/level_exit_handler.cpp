/*
 * Registers the exit's hiding block with the map manager, drawn as the cell's first tile.
 */
#include "game/level/level_exit_handler.h"

#include "game/level/block_handler.h"
#include "game/level/level_manager.h"
#include "game/level/map_manager.h"

namespace game {

TileDataList LevelExitHandler::Handle(ILevelManager& manager, const GridInfo& info,
                                      const TileDataList& tileData) {
    // Guards front() below: an empty list places no block and is returned as it came.
    if (!tileData.empty()) {
        manager.MapManager().AddBlock(info.X, info.Y, 0, static_cast<TileType>(tileData.front()->TileId()),
                                      TileType::Blank,
                                      BlockHandler::MakeConfig({.destroyable = true, .dropExit = true}));
    }
    return tileData;
}

}  // namespace game
