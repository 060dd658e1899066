/*
 * Checks what five services do when the data store under them is missing or cannot start. A fake
 * store whose Initialize answers a faulted task is shared by the services, and that fault has to
 * come out of each service's own Initialize with its type kept. A null store has to be refused
 * earlier, by the constructors.
 */
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/data_manager.h"
#include "game/services/bomb_skin_manager.h"
#include "game/services/hero_skin_manager.h"
#include "game/services/level_service.h"
#include "game/services/shop_booster_manager.h"
#include "game/services/store_manager.h"

namespace game {
namespace {

/// A data store that cannot get ready.
class BrokenDataManager : public brenvik::IDataManager {
  public:
    // The error travels inside the returned task instead of being thrown by the call, so a service
    // meets it only through the task.
    engine::Task<bool> Initialize() override {
        return engine::Task<bool>::FromException(std::make_exception_ptr(std::runtime_error("no disk")));
    }
    void Destroy() override {}

  protected:
    bool ReadDocument(const std::string&, const std::function<void(const brenvik::Json&)>&) override {
        return false;
    }
    void WriteDocument(const std::string&, const brenvik::Json&) override {}
};

TEST(ServiceStartTest, EveryServiceFailsToStartWhenItsDataStoreDoes) {
    auto data = std::make_shared<BrokenDataManager>();
    const std::pair<const char*, std::shared_ptr<brenvik::IService>> services[] = {
        {"level", std::make_shared<DefaultLevelService>(data)},
        {"store", StoreHelper::CreateStoreManager(data)},
        {"shop boosters", std::make_shared<DefaultShopBoosterManager>(data)},
        {"hero skins", std::make_shared<DefaultHeroSkinManager>(data)},
        {"bomb skins", std::make_shared<DefaultBombSkinManager>(data)},
    };
    for (const auto& [name, service] : services) {
        SCOPED_TRACE(name);
        const engine::Task<bool> ready = service->Initialize();
        // Nothing here runs frames that could finish a task later, so it has to be done on return.
        ASSERT_TRUE(ready.IsDone());
        EXPECT_TRUE(ready.IsFaulted());
        // Result() rethrows the stored exception, which shows that the store's own error type got
        // through.
        EXPECT_THROW(ready.Result(), std::runtime_error);
    }
}

TEST(ServiceStartTest, EveryServiceNeedsADataStore) {
    EXPECT_THROW(DefaultLevelService(nullptr), std::invalid_argument);
    EXPECT_THROW(DefaultStoreManager(nullptr), std::invalid_argument);
    EXPECT_THROW(DefaultShopBoosterManager(nullptr), std::invalid_argument);
    EXPECT_THROW(DefaultHeroSkinManager(nullptr), std::invalid_argument);
    EXPECT_THROW(DefaultBombSkinManager(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace game
