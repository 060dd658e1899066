// The in-app purchase service: gem packs and ad removal for real money.
//
// Inert stand-in until that service is built: the interface carries its service name and the
// implementation only gets ready.
#pragma once

#include <memory>
#include <string_view>

#include "framework/analytics/log_manager.h"
#include "framework/core/service.h"
#include "game/services/store_manager.h"

namespace game {

/// The in-app purchase service interface.
class IIapManager : public brenvik::IService {
  public:
    static constexpr std::string_view ServiceName = "IIapManager";
};

/// The game's implementation (inert for now).
class DefaultIapManager : public IIapManager {
  public:
    /// Completes at once with true.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}
};

/// The purchase service that pays bought items into the store (inert for now): it wraps the
/// purchase back-end and is what the composition root registers.
class StoreIapManager : public IIapManager {
  public:
    /// Throws std::invalid_argument naming the first null argument.
    StoreIapManager(std::shared_ptr<IIapManager> iapManager, std::shared_ptr<brenvik::ILogManager> logManager,
                    std::shared_ptr<IStoreManager> storeManager);

    /// The wrapped back-end's initialisation.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

  private:
    std::shared_ptr<IIapManager> _iapManager;
    std::shared_ptr<brenvik::ILogManager> _logManager;
    std::shared_ptr<IStoreManager> _storeManager;
};

}  // namespace game
