/*
 * Gives the entity's tile layer its fixed name at construction.
 */
#include "game/level/background_tilemap.h"

namespace game {

BackgroundTilemap::BackgroundTilemap(engine::Node& node) : EntityBase(node), _tileMap(kLayerName) {}

}  // namespace game
