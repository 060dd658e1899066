/*
 * Refuses a null data store at construction and answers start-up with an already completed task
 * that holds true, without reading anything.
 */
#include "game/services/bomb_skin_manager.h"

#include <stdexcept>
#include <utility>

namespace game {

DefaultBombSkinManager::DefaultBombSkinManager(std::shared_ptr<brenvik::IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {
    if (!_dataManager) {
        throw std::invalid_argument("dataManager");
    }
}

engine::Task<bool> DefaultBombSkinManager::Initialize() {
    return engine::Task<bool>::FromResult(true);
}

}  // namespace game
