/*
 * Hands the cell's coordinates to the character manager as a position; tile centres are whole
 * numbers, so no half-tile offset is added.
 */
#include "game/level/character_handler.h"

#include "game/level/character_manager.h"
#include "game/level/level_manager.h"

namespace game {

TileDataList CharacterHandler::Handle(ILevelManager& manager, const GridInfo& info,
                                      const TileDataList& tileData) {
    manager.CharacterManager().SetPosition(
        engine::Vec2{static_cast<float>(info.X), static_cast<float>(info.Y)});
    return tileData;
}

}  // namespace game
