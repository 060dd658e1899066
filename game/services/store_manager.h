// The store service, the game's bank: balances of named items ("gold", shown as coins, "gem", and
// the flag balance "remove_ads") and a catalogue of items with costs and gains. Buying an item
// checks its costs against the balances and adds its gains; every balance change is announced to
// observers and saved at once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/analytics/log_manager.h"
#include "framework/core/data_manager.h"
#include "framework/core/observer_manager.h"
#include "framework/core/record_fields.h"
#include "framework/core/service.h"
#include "game/services/store_item.h"

namespace game {

/// What the store announces. Every field may be left empty.
struct StoreObserver {
    /// Raised by every AddBalance before the new balance is stored: GetBalance still answers the
    /// old one, so take the new one from the argument.
    std::function<void(const std::string& itemId, int32_t balance, int32_t change)> OnItemBalanceChanged;
    std::function<void(const std::string& itemId)> OnItemPurchaseStarted;
    /// After the gains were added.
    std::function<void(const std::string& itemId)> OnItemPurchaseSucceeded;
    std::function<void(const std::string& itemId)> OnItemPurchaseFailed;
};

/// The store service interface.
class IStoreManager : public brenvik::IService, public brenvik::IObserverManager<StoreObserver> {
  public:
    static constexpr std::string_view ServiceName = "IStoreManager";

    /// Adds `item` to the catalogue. False, and no change, for null, for an identifier already
    /// registered (the first stays), and for an item that would gain or cost itself, directly or
    /// through other items: buying it would never end.
    virtual bool RegisterItem(std::shared_ptr<IStoreItem> item) = 0;
    /// The registered item, or null.
    virtual std::shared_ptr<IStoreItem> GetItem(std::string_view itemId) const = 0;
    /// Buys one unit: announces Started, then either adds the gains and announces Succeeded (true)
    /// or announces Failed and changes nothing (false). The costs are not taken: the seller pays
    /// them with AddBalance after a successful purchase.
    virtual bool Purchase(std::string_view itemId) = 0;
    /// Whether one unit of a registered item is affordable now.
    virtual bool CanPurchase(std::string_view itemId) const = 0;
    /// The balance, 0 for one never changed.
    virtual int32_t GetBalance(std::string_view itemId) const = 0;
    /// Adds `amount` (negative to spend; there is no lower bound) and saves. The sum is held to the
    /// 32-bit range.
    virtual void AddBalance(std::string_view itemId, int32_t amount) = 0;
    /// The registered item's own lists, or null for an unregistered identifier.
    virtual const StoreAmounts* GetCosts(std::string_view itemId) const = 0;
    virtual const StoreAmounts* GetGains(std::string_view itemId) const = 0;
};

/// The game's store over the data store, under "store_manager".
class DefaultStoreManager : public IStoreManager, public brenvik::ObserverManager<StoreObserver> {
  public:
    static constexpr std::string_view DataKey = "store_manager";
    /// The gold a new player starts with.
    static constexpr int32_t RewardCoinNewUser = 1000;

    struct Data {
        std::map<std::string, int32_t, std::less<>> balances{
            {std::string(StoreItemId::Gold), RewardCoinNewUser}};
        static constexpr auto Fields = std::tuple{brenvik::Field{"balances", &Data::balances}};
    };

    /// An empty catalogue. Throws std::invalid_argument("dataManager") for null.
    explicit DefaultStoreManager(std::shared_ptr<brenvik::IDataManager> dataManager);

    /// The first call awaits the data store's Initialize (a failure there fails this one) and loads
    /// the balances; later calls answer the same task. Nothing is written until a balance changes.
    engine::Task<bool> Initialize() override;
    /// Nothing to release: every change is already saved.
    void Destroy() override {}

    bool RegisterItem(std::shared_ptr<IStoreItem> item) override;
    std::shared_ptr<IStoreItem> GetItem(std::string_view itemId) const override;
    bool Purchase(std::string_view itemId) override;
    bool CanPurchase(std::string_view itemId) const override;
    int32_t GetBalance(std::string_view itemId) const override;
    void AddBalance(std::string_view itemId, int32_t amount) override;
    const StoreAmounts* GetCosts(std::string_view itemId) const override;
    const StoreAmounts* GetGains(std::string_view itemId) const override;

    int32_t AddObserver(const StoreObserver& observer) override {
        return ObserverManager<StoreObserver>::AddObserver(observer);
    }
    bool RemoveObserver(int32_t id) override { return ObserverManager<StoreObserver>::RemoveObserver(id); }
    void DispatchEvent(const std::function<void(const StoreObserver&)>& dispatcher) override {
        ObserverManager<StoreObserver>::DispatchEvent(dispatcher);
    }

  private:
    using AmountList = const StoreAmounts& (IStoreItem::*)() const;

    engine::Task<bool> RunInitialize();
    bool Purchase(std::string_view itemId, int32_t count);
    bool CanPurchase(std::string_view itemId, int32_t count) const;
    void Grant(const IStoreItem& item, int32_t count);
    bool Reaches(const StoreAmounts& amounts, const std::string& target, AmountList list) const;
    void Announce(std::function<void(const std::string&)> StoreObserver::*callback,
                  const std::string& itemId);

    std::shared_ptr<brenvik::IDataManager> _dataManager;
    std::map<std::string, std::shared_ptr<IStoreItem>, std::less<>> _items;
    engine::Task<bool> _initializer;
    Data _data;
};

class IIapManager;
struct IapItem;

/// Builds the store and purchase services the way the game uses them.
class StoreHelper {
  public:
    /// The store manager with the game's 14-item catalogue.
    static std::shared_ptr<IStoreManager> CreateStoreManager(
        std::shared_ptr<brenvik::IDataManager> dataManager);
    /// The six gem packs, consumable, in order.
    static std::vector<IapItem> GetGemPacks();
    /// Ad removal, the one non-consumable.
    static IapItem GetRemoveAds();
    /// The purchase service that pays into `storeManager`, over the purchase service installed in
    /// this process (store::StoreSimulator::Current(); none: the store never gets ready).
    static std::shared_ptr<IIapManager> CreateIapManager(std::shared_ptr<brenvik::ILogManager> logManager,
                                                         std::shared_ptr<IStoreManager> storeManager);
};

}  // namespace game
