/*
 * Gives the inert managers the little behaviour they have: booster counts are stored and
 * announced, hero stats are read straight from those counts, and monster configurations are made
 * with bare defaults.
 */
#include "game/level/null_managers.h"

#include <stdexcept>

#include "game/level/monster_config.h"

namespace game {

int32_t NullBoosterManager::GetStackableBooster(BoosterType type) const {
    const auto found = _stacks.find(type);
    return found != _stacks.end() ? found->second : 0;
}

// The count is stored before observers run, so one that reads it back sees the new value. Setting
// the same value again still announces it.
void NullBoosterManager::SetStackableBooster(BoosterType type, int32_t value) {
    _stacks[type] = value;
    _observers.DispatchEvent([type, value](const BoosterObserver& observer) {
        // An observer may leave a callback empty, and calling an empty std::function throws.
        if (observer.OnStackedBoosterChanged) {
            observer.OnStackedBoosterChanged(type, value);
        }
    });
}

void NullBoosterManager::ApplyBooster(BoosterType type) {
    _observers.DispatchEvent([type](const BoosterObserver& observer) {
        if (observer.OnBoosterApplied) {
            observer.OnBoosterApplied(type);
        }
    });
}

int32_t NullCharacterManager::GetStats(CharacterStats stats) const {
    switch (stats) {
        case CharacterStats::BombFireLength:
            return _boosterManager.GetStackableBooster(BoosterType::Fire);
        case CharacterStats::MaxBombCount:
            return _boosterManager.GetStackableBooster(BoosterType::Bomb);
        case CharacterStats::Speed:
            return _boosterManager.GetStackableBooster(BoosterType::Skate);
    }
    throw std::invalid_argument("Invalid stats");
}

std::shared_ptr<IMonsterConfig> NullMonsterManager::CreateConfig(MonsterSkin skin) {
    const auto value = static_cast<int32_t>(skin);
    // BossIce is the highest skin, so 17 passes while -1 and 18 throw.
    if (value < 0 || value > static_cast<int32_t>(MonsterSkin::BossIce)) {
        throw std::out_of_range("skin");
    }
    auto config = std::make_shared<DefaultMonsterConfig>();
    config->SetSkin(skin);
    config->SetHealth(1);
    return config;
}

}  // namespace game
