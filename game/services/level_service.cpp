/*
 * Keeps the level index in memory and writes it to the data store on each change, so reading it
 * never reaches the store.
 */
#include "game/services/level_service.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace game {

DefaultLevelService::DefaultLevelService(std::shared_ptr<brenvik::IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {
    if (!_dataManager) {
        throw std::invalid_argument("dataManager");
    }
}

engine::Task<bool> DefaultLevelService::Initialize() {
    co_await _dataManager->Initialize();
    _data = _dataManager->Get(std::string(DataKey), Data{});
    co_return true;
}

void DefaultLevelService::SetCurrentLevel(int32_t level) {
    if (level == _data.currentLevel) {
        return;
    }
    // The record in memory is changed first because the save below writes that whole record.
    _data.currentLevel = level;
    _dataManager->Set(std::string(DataKey), _data);
}

}  // namespace game
