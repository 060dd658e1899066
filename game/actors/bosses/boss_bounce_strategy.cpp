#include "game/actors/bosses/boss_bounce_strategy.h"

#include <algorithm>
#include <cmath>

#include "game/actors/monsters/strategy_utils.h"
#include "game/level/map_manager.h"
#include "game/level/random_manager.h"

namespace game {

namespace {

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

    if (!_targetPosition) {
        monster.SetPosition(position);
        return;
    }
    // Landing exactly on each centre is what lets the boss turn there: a boss left a rounding error
    // short would count as between two tiles and could only go on or back.
    const TileStep step = StrategyUtils::StepTowards(position, *_targetPosition, _movingDirection, distance);
    monster.SetPosition(step.Position);
    if (step.Moved) {
        return;
    }
    if (monster.Position() != step.Position) {
        // Busy (attacking, hit or summoning), the boss refused the last bit of the walk onto the
        // centre: it arrives, and decides where next, once it may move again.
        return;
    }
    // At the centre: straight on when the next tile is open, else a fresh choice next step.
    const engine::Vec2 ahead = *_targetPosition + _movingDirection;
    const Vec2Int aheadTile{NearestTile(ahead.x), NearestTile(ahead.y)};
    if (CanTarget(aheadTile.x, aheadTile.y)) {
        _targetPosition = engine::Vec2{static_cast<float>(aheadTile.x), static_cast<float>(aheadTile.y)};
    } else {
        _targetPosition.reset();
    }
}

}  // namespace game
