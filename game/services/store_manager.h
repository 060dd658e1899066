// The store service: gold and gem balances and the catalogue of items they buy.
//
// Inert stand-in until that service is built: the interface carries its service name and the
// implementation only gets ready.
#pragma once

#include <memory>
#include <string_view>

#include "framework/analytics/log_manager.h"
#include "framework/core/data_manager.h"
#include "framework/core/service.h"

namespace game {

/// The store service interface.
class IStoreManager : public brenvik::IService {
  public:
    static constexpr std::string_view ServiceName = "IStoreManager";
};

/// The game's implementation (inert for now).
class DefaultStoreManager : public IStoreManager {
  public:
    /// Throws std::invalid_argument("dataManager") for null.
    explicit DefaultStoreManager(std::shared_ptr<brenvik::IDataManager> dataManager);

    /// Completes at once with true.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

  private:
    std::shared_ptr<brenvik::IDataManager> _dataManager;
};

class IIapManager;

/// Builds the store and purchase services the way the game uses them.
class StoreHelper {
  public:
    /// The store manager with the game's catalogue.
    static std::shared_ptr<IStoreManager> CreateStoreManager(
        std::shared_ptr<brenvik::IDataManager> dataManager);
    /// The purchase service that pays into `storeManager`.
    static std::shared_ptr<IIapManager> CreateIapManager(std::shared_ptr<brenvik::ILogManager> logManager,
                                                         std::shared_ptr<IStoreManager> storeManager);
};

}  // namespace game
