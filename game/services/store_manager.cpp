#include "game/services/store_manager.h"

#include <stdexcept>
#include <utility>

#include "game/services/iap_manager.h"

namespace game {

DefaultStoreManager::DefaultStoreManager(std::shared_ptr<brenvik::IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {
    if (!_dataManager) {
        throw std::invalid_argument("dataManager");
    }
}

engine::Task<bool> DefaultStoreManager::Initialize() {
    return engine::Task<bool>::FromResult(true);
}

std::shared_ptr<IStoreManager> StoreHelper::CreateStoreManager(
    std::shared_ptr<brenvik::IDataManager> dataManager) {
    return std::make_shared<DefaultStoreManager>(std::move(dataManager));
}

std::shared_ptr<IIapManager> StoreHelper::CreateIapManager(std::shared_ptr<brenvik::ILogManager> logManager,
                                                           std::shared_ptr<IStoreManager> storeManager) {
    return std::make_shared<StoreIapManager>(std::make_shared<DefaultIapManager>(), std::move(logManager),
                                             std::move(storeManager));
}

}  // namespace game
