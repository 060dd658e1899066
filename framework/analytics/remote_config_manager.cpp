#include "framework/analytics/remote_config_manager.h"

#include <stdexcept>
#include <utility>

namespace brenvik {

FirebaseRemoteConfigManager::FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager,
                                                         RemoteConfigDefaults defaults)
    : _dataManager(std::move(dataManager)), _defaults(std::move(defaults)) {
    if (!_dataManager) {
        throw std::invalid_argument("dataManager");
    }
}

engine::Task<bool> FirebaseRemoteConfigManager::Initialize() {
    return engine::Task<bool>::FromResult(true);
}

}  // namespace brenvik
