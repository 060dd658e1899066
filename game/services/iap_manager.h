// The in-app purchase service: gem packs and ad removal for real money. DefaultIapManager speaks to
// the platform's purchase service; StoreIapManager wraps it, hands out the store item linked to each
// product when it is paid for, and is what the composition root registers.
//
// Paid goods are never lost or given twice: a delivery is matched to the purchase waiting for it by
// product; one nobody waits for (approved later, delivered again after a kill, restored) is handed out
// through the product's link and only then confirmed to the store, so the store keeps delivering it
// until it is. Ad removal is owned once: it is never granted twice and never sold to a player who has it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/analytics/log_manager.h"
#include "framework/core/observer_handle.h"
#include "framework/core/observer_manager.h"
#include "framework/core/service.h"
#include "game/services/iap_item.h"
#include "game/services/store_manager.h"
#include "platform/engine/async/task.h"
#include "platform/store/purchase_listener.h"
#include "platform/store/purchase_service.h"

namespace game {

/// What the purchase service announces. Every field may be left empty.
struct IapObserver {
    /// The platform's service has finished starting, successfully or not (also after the start-up
    /// time-out has let the game go on).
    std::function<void()> Initialized;
    /// A paid purchase arrived that no Purchase call waits for. The store keeps it until
    /// ConfirmDelivery(itemId) says it was handed out.
    std::function<void(const std::string& itemId)> PurchaseDelivered;
};

/// A purchase's outcome: whether it went through, and a message when it did not.
using IapResult = std::pair<bool, std::optional<std::string>>;

/// The in-app purchase service interface.
class IIapManager : public brenvik::IService, public brenvik::IObserverManager<IapObserver> {
  public:
    static constexpr std::string_view ServiceName = "IIapManager";
    /// The message of a purchase refused before it reached the store.
    static constexpr std::string_view FailedToPurchase = "Failed to purchase";

    /// The store's localized price text; empty until the store is ready, and for an unknown product.
    virtual std::string GetItemPrice(std::string_view itemId) const = 0;
    /// Whether the store holds a receipt for the product.
    virtual bool IsOwned(std::string_view itemId) const = 0;
    /// Buys the product: (true, none) once paid, or (false, the reason).
    virtual engine::Task<IapResult> Purchase(std::string_view itemId) = 0;
    /// Asks the store to deliver what the account owns again: whether the store was reached.
    virtual engine::Task<bool> RestoreTransactions() = 0;
    /// Tells the store that a purchase announced with PurchaseDelivered has been handed out.
    virtual void ConfirmDelivery(std::string_view itemId) = 0;
};

/// A purchase service with its own observer list (both implementations are one).
class ObservedIapManager : public IIapManager, public brenvik::ObserverManager<IapObserver> {
  public:
    int32_t AddObserver(const IapObserver& observer) override {
        return ObserverManager<IapObserver>::AddObserver(observer);
    }
    bool RemoveObserver(int32_t id) override { return ObserverManager<IapObserver>::RemoveObserver(id); }
    void DispatchEvent(const std::function<void(const IapObserver&)>& dispatcher) override {
        ObserverManager<IapObserver>::DispatchEvent(dispatcher);
    }
};

/// The purchase service over the platform's.
class DefaultIapManager : public ObservedIapManager, public store::IPurchaseListener {
  public:
    /// How long start-up waits for the store at most.
    static constexpr int InitializeTimeoutMilliseconds = 1000;

    /// Sells `items` through `service` (null: the device has none, and the store never gets ready).
    /// Throws std::invalid_argument("logManager") for a null log service.
    DefaultIapManager(std::shared_ptr<brenvik::ILogManager> logManager, std::vector<IapItem> items,
                      std::shared_ptr<store::IPurchaseService> service);
    ~DefaultIapManager() override;

    /// Completes with true when the store is ready or after InitializeTimeoutMilliseconds, whichever
    /// comes first; the store's start goes on after a time-out. Later calls answer the same task.
    engine::Task<bool> Initialize() override;
    /// The store tells this manager nothing more.
    void Destroy() override;

    std::string GetItemPrice(std::string_view itemId) const override;
    bool IsOwned(std::string_view itemId) const override;
    /// (false, "Failed to purchase") at once when the store is not ready or a purchase is pending.
    engine::Task<IapResult> Purchase(std::string_view itemId) override;
    /// False when the store is not ready, a restore is pending, or the store has no restore.
    engine::Task<bool> RestoreTransactions() override;
    void ConfirmDelivery(std::string_view itemId) override;

    // store::IPurchaseListener
    void OnInitialized(store::IPurchaseController& controller,
                       store::IExtensionProvider& extensions) override;
    void OnInitializeFailed(store::InitializationFailureReason reason) override;
    store::PurchaseProcessingResult ProcessPurchase(const store::PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const store::Product& product, store::PurchaseFailureReason reason) override;

  private:
    engine::Task<bool> RunInitialize();
    engine::Task<bool> InitializeStore();
    engine::Task<IapResult> AwaitPurchase(std::string itemId);
    engine::Task<bool> AwaitRestore(store::IGooglePlayStoreExtensions& extensions);
    const store::Product* FindProduct(std::string_view itemId) const;

    std::shared_ptr<brenvik::ILogManager> _logManager;
    std::vector<IapItem> _items;
    std::shared_ptr<store::IPurchaseService> _service;
    store::IPurchaseController* _storeController = nullptr;
    store::IExtensionProvider* _extensionProvider = nullptr;
    bool _initialized = false;
    engine::Task<bool> _initializer;
    std::optional<engine::Promise<bool>> _initializationTcs;
    std::optional<engine::Promise<IapResult>> _purchaseTcs;
    /// The product the pending purchase is for.
    std::string _purchaseItemId;
    std::optional<engine::Promise<bool>> _restoreTransactionsTcs;
};

/// The registered purchase service: pays each bought product out as its linked store item.
class StoreIapManager : public ObservedIapManager {
  public:
    /// Throws std::invalid_argument naming the first null argument.
    StoreIapManager(std::shared_ptr<IIapManager> iapManager, std::shared_ptr<IStoreManager> storeManager);

    /// Links the product `itemId` to the store item `storeItemId`.
    void AddLink(std::string itemId, std::string storeItemId);

    /// Awaits the inner service, then the store, then hands out deliveries that came in meanwhile and
    /// syncs ad removal with its receipt; completes with true. Later calls answer the same task.
    engine::Task<bool> Initialize() override;
    /// Ends the subscription to the inner service and lets that go.
    void Destroy() override;

    std::string GetItemPrice(std::string_view itemId) const override;
    /// The inner answer; ad removal also counts as owned while the store's balance says so.
    bool IsOwned(std::string_view itemId) const override;
    /// The inner purchase, then the linked item on success; the inner pair unchanged. Ad removal a
    /// player already has is refused with (false, "DuplicateTransaction") without reaching the store.
    engine::Task<IapResult> Purchase(std::string_view itemId) override;
    /// The inner restore; on success ad removal is synced.
    engine::Task<bool> RestoreTransactions() override;
    void ConfirmDelivery(std::string_view itemId) override;

  private:
    engine::Task<bool> RunInitialize();
    engine::Task<IapResult> RunPurchase(std::string itemId);
    engine::Task<bool> RunRestore();
    void OnDelivered(const std::string& itemId);
    void Grant(const std::string& itemId);
    void SyncRemoveAds();
    bool HasRemoveAdsBalance() const;

    std::shared_ptr<IIapManager> _iapManager;
    std::shared_ptr<IStoreManager> _storeManager;
    brenvik::ObserverHandle _handle;
    engine::Task<bool> _initializer;
    std::map<std::string, std::string, std::less<>> _links;
    /// Whether the store has loaded its balances, so that goods can be handed out.
    bool _storeReady = false;
    /// Deliveries that arrived before the store was ready.
    std::vector<std::string> _waitingDeliveries;
};

}  // namespace game
