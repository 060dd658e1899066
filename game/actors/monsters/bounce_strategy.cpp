#include "game/actors/monsters/bounce_strategy.h"

#include <algorithm>
#include <cmath>

#include "game/actors/monsters/strategy_utils.h"
#include "game/level/map_manager.h"
#include "game/level/random_manager.h"

namespace game {

namespace {

/// Moves below this count as none: the target has been reached.
constexpr float kReachedEpsilon = 1e-5f;

/// The monster goes `step` along `direction` towards `target` on one axis, never past it; closing the
/// gap lands it exactly on the target, so tile centres stay whole numbers.
float Approach(float position, float target, float direction, float step) {
    const float gap = std::fabs(target - position);
    const float move = std::fabs(direction * step);
    if (move >= gap) {
        return direction == 0.0f ? position : target;
    }
    return position + direction * move;
}

}  // namespace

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
        if (!_candidates.empty()) {
            const int32_t count = static_cast<int32_t>(_candidates.size());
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
        const engine::Vec2 target = *_targetPosition;
        const engine::Vec2 dir = _movingDirection;
        const float dx = std::min(std::fabs(target.x - p.x), std::fabs(dir.x * distance));
        const float dy = std::min(std::fabs(target.y - p.y), std::fabs(dir.y * distance));
        if (dx + dy > kReachedEpsilon) {
            next = {Approach(p.x, target.x, dir.x, distance), Approach(p.y, target.y, dir.y, distance)};
        } else {
            // At the centre: keep going straight if the next tile is open, else choose again on the
            // next step. Either way the monster rests for this step.
            const engine::Vec2 ahead = target + dir;
            const auto aheadX = static_cast<int32_t>(std::nearbyint(ahead.x));
            const auto aheadY = static_cast<int32_t>(std::nearbyint(ahead.y));
            if (StrategyUtils::CanTarget(*_mapManager, monster, aheadX, aheadY)) {
                _targetPosition = engine::Vec2{static_cast<float>(aheadX), static_cast<float>(aheadY)};
            } else {
                _targetPosition.reset();
            }
        }
    }
    monster.SetPosition(next);
}

}  // namespace game
