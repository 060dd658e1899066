#include "game/actors/monsters/strategy_utils.h"

#include "game/actors/blocks/block.h"
#include "game/actors/monsters/behavior_strategy.h"
#include "game/level/map_manager.h"

namespace game {

bool StrategyUtils::CanTarget(const IMapManager& mapManager, const IMonster& monster, int32_t x, int32_t y) {
    const std::optional<TileRecord> record = mapManager.GetTile(x, y);
    if (!record) {
        return true;
    }
    if (record->Type == TileType::Bomb && (monster.CanMoveThroughBomb() || monster.CanConsumeBomb())) {
        return true;
    }
    if (monster.CanMoveThroughSoftBlock()) {
        const auto* block = dynamic_cast<const Block*>(record->Entity);
        if (block != nullptr && block->IsDestroyable()) {
            return true;
        }
    }
    return record->Type == TileType::Booster;
}

}  // namespace game
