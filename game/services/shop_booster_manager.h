// The shop booster service: boosters bought in the shop for the next levels.
//
// Inert stand-in until that service is built: the interface carries its service name and the
// implementation only gets ready.
#pragma once

#include <memory>
#include <string_view>

#include "framework/core/data_manager.h"
#include "framework/core/service.h"

namespace game {

/// The shop booster service interface.
class IShopBoosterManager : public brenvik::IService {
  public:
    static constexpr std::string_view ServiceName = "IShopBoosterManager";
};

/// The game's implementation (inert for now).
class DefaultShopBoosterManager : public IShopBoosterManager {
  public:
    /// Throws std::invalid_argument("dataManager") for null.
    explicit DefaultShopBoosterManager(std::shared_ptr<brenvik::IDataManager> dataManager);

    /// Completes at once with true.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

  private:
    std::shared_ptr<brenvik::IDataManager> _dataManager;
};

}  // namespace game
