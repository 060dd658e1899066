#include "game/actors/bosses/boss_bounce_strategy.h"

#include <algorithm>
#include <cmath>

#include "game/level/map_manager.h"
#include "game/level/random_manager.h"

namespace game {

namespace {

/// Below this a remaining step counts as nothing: the boss has reached its target.
constexpr float kArrivalEpsilon = 1e-5f;

/// The whole number nearest to `value`, halves going to the even neighbour.
int32_t NearestTile(float value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace

BossBounceStrategy::BossBounceStrategy(IMapManager& mapManager, IRandomManager& randomManager)
    : _mapManager(mapManager), _randomManager(randomManager) {
    _candidates.reserve(4);
}

bool BossBounceStrategy::CanTarget(int32_t x, int32_t y) const {
    return !_mapManager.IsBossWall(x, y);
}

void BossBounceStrategy::Process(IMonster& monster, float delta) {
    const float distance = monster.Speed() * delta;
    const engine::Vec2 position = monster.Position();
    engine::Vec2 next = position;

    if (!_targetPosition) {
        PathUtils::FindSurroundPositions(position, _candidates);
        std::erase_if(_candidates, [this](const SurroundPosition& candidate) {
            return !CanTarget(candidate.Tile.x, candidate.Tile.y);
        });
        if (!_candidates.empty()) {
            const auto count = static_cast<int32_t>(_candidates.size());
            const SurroundPosition& chosen =
                _candidates[static_cast<size_t>(_randomManager.RandomInt(0, count))];
            _targetPosition =
                engine::Vec2{static_cast<float>(chosen.Tile.x), static_cast<float>(chosen.Tile.y)};
            _movingDirection = {static_cast<float>(chosen.Direction.x),
                                static_cast<float>(chosen.Direction.y)};
        }
    }

    if (_targetPosition) {
        const engine::Vec2 target = *_targetPosition;
        const float dx = std::min(std::abs(target.x - position.x), std::abs(_movingDirection.x * distance));
        const float dy = std::min(std::abs(target.y - position.y), std::abs(_movingDirection.y * distance));
        if (dx + dy > kArrivalEpsilon) {
            next = {position.x + dx * _movingDirection.x, position.y + dy * _movingDirection.y};
        } else {
            // At the centre: straight on when the next tile is open, else a fresh choice next step.
            const engine::Vec2 ahead = target + _movingDirection;
            if (CanTarget(NearestTile(ahead.x), NearestTile(ahead.y))) {
                _targetPosition = ahead;
            } else {
                _targetPosition.reset();
            }
        }
    }

    monster.SetPosition(next);
}

}  // namespace game
