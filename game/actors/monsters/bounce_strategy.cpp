/*
 * Moves a monster tile by tile along a row or column. Process works from the stored target:
 * without one it draws a random open neighbour, with one it steps towards it, and once a step no
 * longer moves the monster it pushes the target one tile further or drops it. Target and direction
 * carry over between calls, so Restart has to clear them before the object serves another monster.
 */
#include "game/actors/monsters/bounce_strategy.h"

#include <algorithm>
#include <cmath>

#include "game/actors/monsters/strategy_utils.h"
#include "game/level/map_manager.h"
#include "game/level/random_manager.h"

namespace game {

BounceStrategy::BounceStrategy(IMapManager& mapManager, IRandomManager& randomManager)
    : _mapManager(&mapManager), _randomManager(&randomManager) {
    _candidates.reserve(4);
}

void BounceStrategy::Restart(IMapManager& mapManager, IRandomManager& randomManager) {
    _mapManager = &mapManager;
    _randomManager = &randomManager;
    _targetPosition.reset();
    _movingDirection = {};
}

void BounceStrategy::Process(IMonster& monster, float delta) {
    const float distance = monster.Speed() * delta;
    const engine::Vec2 p = monster.Position();

    if (!_targetPosition) {
        PathUtils::FindSurroundPositions(p, _candidates);
        std::erase_if(_candidates, [&](const SurroundPosition& candidate) {
            return !StrategyUtils::CanTarget(*_mapManager, monster, candidate.Tile.x, candidate.Tile.y);
        });
        // With every neighbour closed there is no target: the monster is set back where it stands
        // and the choice is tried again on the next step.
        if (!_candidates.empty()) {
            const int32_t count = static_cast<int32_t>(_candidates.size());
            // The clamp keeps the index inside the list even if the draw returns `count` itself:
            // with 3 candidates a 3 becomes 2.
            const int32_t pick = std::clamp(_randomManager->RandomInt(0, count), 0, count - 1);
            const SurroundPosition& chosen = _candidates[static_cast<std::size_t>(pick)];
            _targetPosition =
                engine::Vec2{static_cast<float>(chosen.Tile.x), static_cast<float>(chosen.Tile.y)};
            _movingDirection = {static_cast<float>(chosen.Direction.x),
                                static_cast<float>(chosen.Direction.y)};
        }
    }

    engine::Vec2 next = p;
    if (_targetPosition) {
        const TileStep step = StrategyUtils::StepTowards(p, *_targetPosition, _movingDirection, distance);
        next = step.Position;
        if (!step.Moved) {
            // At the centre: keep going straight if the next tile is open, else choose again on the
            // next step. Either way the monster rests for this step.
            const engine::Vec2 ahead = *_targetPosition + _movingDirection;
            const auto aheadX = static_cast<int32_t>(std::nearbyint(ahead.x));
            const auto aheadY = static_cast<int32_t>(std::nearbyint(ahead.y));
            if (StrategyUtils::CanTarget(*_mapManager, monster, aheadX, aheadY)) {
                // Only the target advances; the direction stays, which is what keeps the run
                // straight.
                _targetPosition = engine::Vec2{static_cast<float>(aheadX), static_cast<float>(aheadY)};
            } else {
                _targetPosition.reset();
            }
        }
    }
    monster.SetPosition(next);
}

}  // namespace game
