// The shop booster service: the player's stock of boosters kept between levels (bought in the
// shop, watched for, won on boss levels), one count per booster type, saved at every change. The
// level pours the Fire, Bomb and Heart stock into itself when it starts and draws the others one
// press at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>

#include "framework/core/data_manager.h"
#include "framework/core/observer_manager.h"
#include "framework/core/record_fields.h"
#include "framework/core/service.h"
#include "game/services/booster_type.h"
#include "game/services/shop_booster_stock.h"

namespace game {

/// What the stock announces. The field may be left empty.
struct ShopBoosterObserver {
    /// The count of `type` was written (it already holds the new count).
    std::function<void(BoosterType type)> OnNumBoosterChanged;
};

/// The shop booster service interface.
class IShopBoosterManager : public brenvik::IService,
                            public brenvik::IObserverManager<ShopBoosterObserver>,
                            public IShopBoosterStock {
  public:
    static constexpr std::string_view ServiceName = "IShopBoosterManager";

    /// The stored counts, in type order; a type without an entry counts 0, and an entry may hold 0.
    virtual const std::map<BoosterType, int32_t>& AllBoosters() const = 0;
    /// Adds `amount` to the count (the sum held to the 32-bit range) and saves. No price is taken:
    /// the caller pays.
    virtual void BuyBooster(BoosterType type, int32_t amount) = 0;
};

/// The game's booster stock over the data store, under "shop_booster".
class DefaultShopBoosterManager : public IShopBoosterManager,
                                  public brenvik::ObserverManager<ShopBoosterObserver> {
  public:
    static constexpr std::string_view DataKey = "shop_booster";

    struct Data {
        std::map<BoosterType, int32_t> boosters;
        static constexpr auto Fields = std::tuple{brenvik::Field{"boosters", &Data::boosters}};
    };

    /// Throws std::invalid_argument("dataManager") for null.
    explicit DefaultShopBoosterManager(std::shared_ptr<brenvik::IDataManager> dataManager);

    /// The first call awaits the data store's Initialize (a failure there fails this one) and loads
    /// the stock, empty for a new player; later calls answer the same task.
    engine::Task<bool> Initialize() override;
    /// Nothing to release: every change is already saved.
    void Destroy() override {}

    const std::map<BoosterType, int32_t>& AllBoosters() const override { return _data.boosters; }
    int32_t CountBooster(BoosterType type) const override;
    void BuyBooster(BoosterType type, int32_t amount) override;
    /// Removes up to `amount`, never going below 0, announces and saves; a type that has no entry is
    /// left alone (no announcement, nothing saved).
    void UseBooster(BoosterType type, int32_t amount) override;

    int32_t AddObserver(const ShopBoosterObserver& observer) override {
        return ObserverManager<ShopBoosterObserver>::AddObserver(observer);
    }
    bool RemoveObserver(int32_t id) override {
        return ObserverManager<ShopBoosterObserver>::RemoveObserver(id);
    }
    void DispatchEvent(const std::function<void(const ShopBoosterObserver&)>& dispatcher) override {
        ObserverManager<ShopBoosterObserver>::DispatchEvent(dispatcher);
    }

  private:
    engine::Task<bool> RunInitialize();
    void Store(BoosterType type, int32_t count);

    std::shared_ptr<brenvik::IDataManager> _dataManager;
    engine::Task<bool> _initializer;
    Data _data;
};

}  // namespace game
