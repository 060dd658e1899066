/*
 * Steers a monster towards a nearby hero and hands it to a wandering strategy at other times.
 * Process asks CanChase on every step, so the two modes can change from one step to the next.
 * While chasing, the target is worked out anew each time and nothing is carried over, whereas the
 * wandering strategy keeps its own target between steps.
 */
#include "game/actors/monsters/chase_strategy.h"

#include <cmath>

#include "game/actors/monsters/strategy_utils.h"
#include "game/level/character_manager.h"

namespace game {

namespace {

float ManhattanDistance(Vec2Int tile, engine::Vec2 to) {
    return std::fabs(static_cast<float>(tile.x) - to.x) + std::fabs(static_cast<float>(tile.y) - to.y);
}

}  // namespace

ChaseStrategy::ChaseStrategy(ICharacterManager& characterManager, IMapManager& mapManager,
                             IRandomManager& randomManager)
    : _characterManager(characterManager),
      _mapManager(mapManager),
      _randomManager(randomManager),
      _fallbackStrategy(mapManager, randomManager) {
    _candidates.reserve(4);
}

bool ChaseStrategy::CanChase(engine::Vec2 position) const {
    // The null check comes first, so the hero's position is read only when there is a hero.
    if (_characterManager.Character() == nullptr || _characterManager.IsInvincible() ||
        _characterManager.IsStunning()) {
        return false;
    }
    const engine::Vec2 hero = _characterManager.Position();
    return std::fabs(position.x - hero.x) + std::fabs(position.y - hero.y) <= _maxDistance;
}

void ChaseStrategy::Process(IMonster& monster, float delta) {
    const engine::Vec2 p = monster.Position();
    if (!CanChase(p)) {
        // Restarts only on the first step after a chase. Doing it on every step would wipe the
        // target each time, and the monster would keep choosing a new way.
        if (!_wandering) {
            _fallbackStrategy.Restart(_mapManager, _randomManager);
            _wandering = true;
        }
        _fallbackStrategy.Process(monster, delta);
        return;
    }

    // Cleared before the search, so that a monster with no open neighbour reports no target.
    _targetPosition.reset();
    _wandering = false;
    PathUtils::FindSurroundPositions(p, _candidates);
    const engine::Vec2 hero = _characterManager.Position();
    // The closest open tile; on a tie the earlier one in the neighbour order wins.
    const SurroundPosition* best = nullptr;
    float bestDistance = 0.0f;
    for (const SurroundPosition& candidate : _candidates) {
        if (!StrategyUtils::CanTarget(_mapManager, monster, candidate.Tile.x, candidate.Tile.y)) {
            continue;
        }
        const float distance = ManhattanDistance(candidate.Tile, hero);
        if (best == nullptr || distance < bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    // Hemmed in: the position is not set, so the monster stands still for this step.
    if (best == nullptr) {
        return;
    }
    const engine::Vec2 target{static_cast<float>(best->Tile.x), static_cast<float>(best->Tile.y)};
    const engine::Vec2 dir{static_cast<float>(best->Direction.x), static_cast<float>(best->Direction.y)};
    _targetPosition = target;
    _movingDirection = dir;

    monster.SetPosition(StrategyUtils::StepTowards(p, target, dir, monster.Speed() * delta).Position);
}

}  // namespace game
