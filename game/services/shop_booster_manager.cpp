/*
 * Keeps the booster counts in memory and writes the whole record to the data store at each change.
 * Initialize loads that record; buying and using then work out a new count in 64 bits and pass it
 * to Store, the one place that updates the map, tells the observers and saves.
 */
#include "game/services/shop_booster_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/services/saturated_int32.h"

namespace game {

DefaultShopBoosterManager::DefaultShopBoosterManager(std::shared_ptr<brenvik::IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {
    if (!_dataManager) {
        throw std::invalid_argument("dataManager");
    }
}

engine::Task<bool> DefaultShopBoosterManager::Initialize() {
    // The task is kept as soon as it is started, so a call made during the load joins it and does
    // not read the record again.
    if (!_initializer.IsValid()) {
        _initializer = RunInitialize();
    }
    return _initializer;
}

engine::Task<bool> DefaultShopBoosterManager::RunInitialize() {
    co_await _dataManager->Initialize();
    _data = _dataManager->Get(std::string(DataKey), Data{});
    co_return true;
}

int32_t DefaultShopBoosterManager::CountBooster(BoosterType type) const {
    const auto found = _data.boosters.find(type);
    return found == _data.boosters.end() ? 0 : found->second;
}

void DefaultShopBoosterManager::BuyBooster(BoosterType type, int32_t amount) {
    Store(type, SaturatedInt32(static_cast<int64_t>(CountBooster(type)) + amount));
}

void DefaultShopBoosterManager::UseBooster(BoosterType type, int32_t amount) {
    const auto found = _data.boosters.find(type);
    if (found == _data.boosters.end()) {
        return;
    }
    // With 2 in stock and 5 asked for, the difference is -3 and 0 is stored; the entry itself
    // stays in the map.
    Store(type, SaturatedInt32(std::max<int64_t>(0, static_cast<int64_t>(found->second) - amount)));
}

void DefaultShopBoosterManager::Store(BoosterType type, int32_t count) {
    // The map is written before the dispatch because observers receive just the type and have to
    // read the new count back.
    _data.boosters.insert_or_assign(type, count);
    DispatchEvent([type](const ShopBoosterObserver& observer) {
        if (observer.OnNumBoosterChanged) {
            observer.OnNumBoosterChanged(type);
        }
    });
    _dataManager->Set(std::string(DataKey), _data);
}

}  // namespace game
