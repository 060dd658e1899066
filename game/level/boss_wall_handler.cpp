/*
 * Marks the cell by its grid position alone, without looking at the tiles, and returns them all.
 */
#include "game/level/boss_wall_handler.h"

#include "game/level/level_manager.h"
#include "game/level/map_manager.h"

namespace game {

TileDataList BossWallHandler::Handle(ILevelManager& manager, const GridInfo& info,
                                     const TileDataList& tileData) {
    manager.MapManager().SetBossWall(info.X, info.Y);
    return tileData;
}

}  // namespace game
