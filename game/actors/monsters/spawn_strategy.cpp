/*
 * Drives a private timer from Process and, whenever it fires, creates a configured monster at the
 * spawner's recorded position.
 */
#include "game/actors/monsters/spawn_strategy.h"

#include <stdexcept>

#include "game/actors/monsters/monster.h"
#include "game/level/parse_utils.h"

namespace game {

SpawnStrategy::SpawnStrategy(ILevelManager& levelManager, float interval, ConfigBuilder configBuilder)
    : _levelManager(levelManager), _configBuilder(std::move(configBuilder)) {
    // Checked here, since an empty builder would otherwise fail only at the first spawn.
    if (!_configBuilder) {
        throw std::invalid_argument("configBuilder");
    }
    _scheduleManager.Schedule(interval, [this](int32_t) { Spawn(); });
}

void SpawnStrategy::Process(IMonster& monster, float delta) {
    // Recorded before the timer advances, so a spawn due in this step uses this step's position.
    _lastPosition = monster.Position();
    _scheduleManager.ProcessUpdate(delta);
}

void SpawnStrategy::Spawn() {
    if (!_lastPosition) {
        return;
    }
    const engine::Vec2 at = *_lastPosition;
    ParseUtils::CreateEntity<Monster>(_levelManager, [this, at](Monster& monster) {
        monster.SetConfig(_configBuilder());
        monster.SetPosition(at);
    });
}

}  // namespace game
