/*
 * Holds on to a data store that must not be null; start-up reads nothing from it and completes at
 * once with true.
 */
#include "game/services/hero_skin_manager.h"

#include <stdexcept>
#include <utility>

namespace game {

DefaultHeroSkinManager::DefaultHeroSkinManager(std::shared_ptr<brenvik::IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {
    if (!_dataManager) {
        throw std::invalid_argument("dataManager");
    }
}

engine::Task<bool> DefaultHeroSkinManager::Initialize() {
    return engine::Task<bool>::FromResult(true);
}

}  // namespace game
