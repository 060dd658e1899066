#include "game/actors/monsters/strategy_utils.h"

#include <algorithm>
#include <cmath>

#include "game/actors/blocks/block.h"
#include "game/actors/monsters/behavior_strategy.h"
#include "game/level/map_manager.h"

namespace game {

namespace {

/// One axis of StepTowards: `step` along `direction` towards `target`, landing on it when the step
/// closes the gap.
float Approach(float position, float target, float direction, float step) {
    const float gap = std::fabs(target - position);
    const float move = std::fabs(direction * step);
    if (move >= gap) {
        return direction == 0.0f ? position : target;
    }
    return position + direction * move;
}

}  // namespace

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

TileStep StrategyUtils::StepTowards(engine::Vec2 position, engine::Vec2 target, engine::Vec2 direction,
                                    float distance) {
    const float gapX = std::fabs(target.x - position.x);
    const float gapY = std::fabs(target.y - position.y);
    const float dx = std::min(gapX, std::fabs(direction.x * distance));
    const float dy = std::min(gapY, std::fabs(direction.y * distance));
    if (dx + dy > kReachedEpsilon) {
        return {{Approach(position.x, target.x, direction.x, distance),
                 Approach(position.y, target.y, direction.y, distance)},
                true};
    }
    // Nothing left to walk. Only a gap that is really closed snaps: an actor given no time this
    // step (frozen by a clock) stays where it is, wherever that is.
    const bool atTarget = gapX <= kReachedEpsilon && gapY <= kReachedEpsilon;
    return {atTarget ? target : position, false};
}

}  // namespace game
