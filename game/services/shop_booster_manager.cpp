#include "game/services/shop_booster_manager.h"

#include <stdexcept>
#include <utility>

namespace game {

DefaultShopBoosterManager::DefaultShopBoosterManager(std::shared_ptr<brenvik::IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {
    if (!_dataManager) {
        throw std::invalid_argument("dataManager");
    }
}

engine::Task<bool> DefaultShopBoosterManager::Initialize() {
    return engine::Task<bool>::FromResult(true);
}

}  // namespace game
