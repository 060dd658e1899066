/*
 * Ties a repeating timer to a boss model. Process links the two on its first call and then feeds
 * the timer; a tick only raises the model's spawning flag, and a monster is made only when the
 * model calls back with true. Spawn then picks a tile, builds a configuration and gives both to
 * the new monster.
 */
#include "game/actors/bosses/boss_summon_strategy.h"

#include <stdexcept>

#include "game/actors/monsters/monster.h"
#include "game/level/level_manager.h"
#include "game/level/map_manager.h"
#include "game/level/parse_utils.h"
#include "game/level/random_manager.h"

namespace game {

BossSpawnStrategy::BossSpawnStrategy(ILevelManager& levelManager, float interval, ConfigBuilder configBuilder)
    : _levelManager(levelManager), _configBuilder(std::move(configBuilder)) {
    // The member is tested, not the parameter, which has already been moved from.
    if (!_configBuilder) {
        throw std::invalid_argument("configBuilder");
    }
    _schedule.Schedule(interval, [this](int32_t) {
        // Null until Process has met a boss model; for another kind of monster the timer runs on
        // without effect.
        if (_model != nullptr) {
            _model->SetIsSpawning(true);
        }
    });
}

void BossSpawnStrategy::Process(IMonster& monster, float delta) {
    if (!_bound) {
        // Set before the cast, so a monster that is not a boss model is tried once and then left
        // alone.
        _bound = true;
        _model = dynamic_cast<Boss::BossModel*>(&monster);
        if (_model != nullptr) {
            _model->SetSpawnCallback([this](bool summoned) {
                if (summoned) {
                    Spawn();
                }
            });
        }
    }
    // Binding comes first, so a tick within the very first call already finds the model.
    _schedule.ProcessUpdate(delta);
}

engine::Vec2 BossSpawnStrategy::RandomEmptyTile(const IMapManager& map, IRandomManager& random) {
    engine::Vec2 chosen{0.0f, 0.0f};
    int32_t seen = 1;
    for (int32_t x = 2; x < map.Width() - 1; ++x) {
        for (int32_t y = 2; y < map.Height() - 1; ++y) {
            if (map.GetTile(x, y)) {
                continue;
            }
            // RandomInt's upper bound is exclusive, so the first two empty tiles are always taken in
            // turn and only later ones may be passed over.
            if (random.RandomInt(1, seen) <= 1) {
                chosen = {static_cast<float>(x), static_cast<float>(y)};
            }
            ++seen;
        }
    }
    return chosen;
}

void BossSpawnStrategy::Spawn() {
    const engine::Vec2 position = RandomEmptyTile(_levelManager.MapManager(), _levelManager.RandomManager());
    std::shared_ptr<IMonsterConfig> config = _configBuilder();
    ParseUtils::CreateEntity<Monster>(_levelManager, [&](Monster& monster) {
        monster.SetConfig(std::move(config));
        monster.SetPosition(position);
    });
}

}  // namespace game
