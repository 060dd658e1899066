/*
 * Answers group membership from a set, so repeated ids in the input count once.
 */
#include "game/level/tile_matcher.h"

namespace game {

TileMatcher::TileMatcher(std::initializer_list<TileType> tiles) : _tiles(tiles) {}

TileMatcher::TileMatcher(const std::vector<TileType>& tiles) : _tiles(tiles.begin(), tiles.end()) {}

bool TileMatcher::Match(TileType tile) const {
    return _tiles.contains(tile);
}

}  // namespace game
