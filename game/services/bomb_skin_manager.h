// The bomb skin service: the bomb skins the player owns and uses.
//
// Inert stand-in until that service is built: the interface carries its service name and the
// implementation only gets ready.
#pragma once

#include <memory>
#include <string_view>

#include "framework/core/data_manager.h"
#include "framework/core/service.h"

namespace game {

/// The bomb skin service interface.
class IBombSkinManager : public brenvik::IService {
  public:
    static constexpr std::string_view ServiceName = "IBombSkinManager";
};

/// The game's implementation (inert for now).
class DefaultBombSkinManager : public IBombSkinManager {
  public:
    /// Throws std::invalid_argument("dataManager") for null.
    explicit DefaultBombSkinManager(std::shared_ptr<brenvik::IDataManager> dataManager);

    /// Completes at once with true.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

  private:
    std::shared_ptr<brenvik::IDataManager> _dataManager;
};

}  // namespace game
