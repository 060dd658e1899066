// What the monster strategies share: whether a monster may step onto a tile.
#pragma once

#include <cstdint>

namespace game {

class IMapManager;
class IMonster;

struct StrategyUtils {
    /// May `monster` enter tile (x, y)? A free tile and a dropped booster always; a bomb if it
    /// passes or eats bombs; a destroyable block if it passes soft blocks; anything else (hard
    /// blocks, the exit, bombs for most monsters) never. Other monsters are not on the map and
    /// never stop it.
    static bool CanTarget(const IMapManager& mapManager, const IMonster& monster, int32_t x, int32_t y);
};

}  // namespace game
