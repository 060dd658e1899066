/*
 * Reports the whole tile list back as handled and creates nothing for it.
 */
#include "game/level/empty_handler.h"

namespace game {

TileDataList EmptyHandler::Handle(ILevelManager& /*manager*/, const GridInfo& /*info*/,
                                  const TileDataList& tileData) {
    return tileData;
}

}  // namespace game
