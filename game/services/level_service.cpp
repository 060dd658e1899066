#include "game/services/level_service.h"

#include <stdexcept>
#include <utility>

namespace game {

DefaultLevelService::DefaultLevelService(std::shared_ptr<brenvik::IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {
    if (!_dataManager) {
        throw std::invalid_argument("dataManager");
    }
}

engine::Task<bool> DefaultLevelService::Initialize() {
    return engine::Task<bool>::FromResult(true);
}

}  // namespace game
