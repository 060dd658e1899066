#include "game/services/iap_manager.h"

#include <stdexcept>
#include <utility>

namespace game {

engine::Task<bool> DefaultIapManager::Initialize() {
    return engine::Task<bool>::FromResult(true);
}

StoreIapManager::StoreIapManager(std::shared_ptr<IIapManager> iapManager,
                                 std::shared_ptr<brenvik::ILogManager> logManager,
                                 std::shared_ptr<IStoreManager> storeManager)
    : _iapManager(std::move(iapManager)),
      _logManager(std::move(logManager)),
      _storeManager(std::move(storeManager)) {
    if (!_iapManager) {
        throw std::invalid_argument("iapManager");
    }
    if (!_logManager) {
        throw std::invalid_argument("logManager");
    }
    if (!_storeManager) {
        throw std::invalid_argument("storeManager");
    }
}

engine::Task<bool> StoreIapManager::Initialize() {
    return _iapManager->Initialize();
}

}  // namespace game
