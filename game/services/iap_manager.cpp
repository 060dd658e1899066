/*
 * Carries a real-money purchase from the store's callbacks to the goods in the player's balance,
 * in two layers. The lower layer turns callbacks into tasks: for purchases and restores a filled
 * optional promise means one is pending, and it is emptied before the result is set. The upper
 * layer forwards calls to the lower one, grants the linked store item when a purchase succeeds,
 * and listens for deliveries no call waits for. Those queue up until Initialize has loaded the
 * store manager, and are then granted and confirmed.
 */
#include "game/services/iap_manager.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "platform/engine/async/delay.h"
#include "platform/engine/async/when.h"

namespace game {

namespace {

constexpr const char* IapManagerName = "DefaultIapManager";

IapResult Refused() {
    return {false, std::string(IIapManager::FailedToPurchase)};
}

}  // namespace

DefaultIapManager::DefaultIapManager(std::shared_ptr<brenvik::ILogManager> logManager,
                                     std::vector<IapItem> items,
                                     std::shared_ptr<store::IPurchaseService> service)
    : _logManager(std::move(logManager)), _items(std::move(items)), _service(std::move(service)) {
    if (!_logManager) {
        throw std::invalid_argument("logManager");
    }
}

DefaultIapManager::~DefaultIapManager() {
    // The purchase service was given a reference to this object as its listener, so it has to be
    // detached before the object is gone.
    Destroy();
}

engine::Task<bool> DefaultIapManager::Initialize() {
    // The task is not valid until the first call fills it. Keeping it lets later calls share one
    // start instead of registering the products and replacing the promise again.
    if (!_initializer.IsValid()) {
        _initializer = RunInitialize();
    }
    return _initializer;
}

engine::Task<bool> DefaultIapManager::RunInitialize() {
    // Start-up never waits longer than the time-out for the store; its start goes on behind.
    engine::Task<bool> store = InitializeStore();
    // The outcome of the store's start is not looked at, so a failed start also ends in true.
    // Whether buying works is told by _initialized, which InitializeStore may set long after this
    // has returned.
    co_await engine::WhenAny(engine::Delay(InitializeTimeoutMilliseconds), store);
    co_return true;
}

engine::Task<bool> DefaultIapManager::InitializeStore() {
    co_await _logManager->Initialize();
    store::PurchaseConfiguration configuration;
    for (const IapItem& item : _items) {
        // Both stores get the same ProductId, while the calls in this class name the product by
        // item.Id, for example "gem_pack_0".
        configuration.AddProduct(
            item.Id, item.IsConsumable ? store::ProductType::Consumable : store::ProductType::NonConsumable,
            {{store::GooglePlayStoreName, item.ProductId}, {store::AppleAppStoreName, item.ProductId}});
    }
    // The promise must exist before the service is started, because a callback may come from
    // inside that call and would find nothing to complete.
    _initializationTcs.emplace();
    engine::Task<bool> started = _initializationTcs->GetTask();
    if (_service != nullptr) {
        _service->Initialize(configuration, *this);
    } else {
        // Without a service no callback would ever come, so the failure is reported by hand and
        // the await below ends with false.
        OnInitializeFailed(store::InitializationFailureReason::PurchasingUnavailable);
    }
    // Set before the observers are told, so that one asking for a price inside its Initialized
    // callback already gets past the check in FindProduct.
    _initialized = co_await started;
    DispatchEvent([](const IapObserver& observer) {
        if (observer.Initialized) {
            observer.Initialized();
        }
    });
    co_return _initialized;
}

void DefaultIapManager::Destroy() {
    // Clearing the service makes a second call skip the detach, as happens when the destructor
    // runs after an explicit Destroy.
    if (_service != nullptr) {
        _service->Detach(*this);
        _service = nullptr;
    }
    _storeController = nullptr;
    _extensionProvider = nullptr;
    _initialized = false;
}

void DefaultIapManager::OnInitialized(store::IPurchaseController& controller,
                                      store::IExtensionProvider& extensions) {
    _logManager->Log(fmt::format("{}: OnInitialized", IapManagerName));
    // Both pointers are not owned here. They are stored before the promise completes, since its
    // waiter goes on to announce that the store is ready.
    _storeController = &controller;
    _extensionProvider = &extensions;
    if (_initializationTcs) {
        _initializationTcs->TrySetResult(true);
    }
}

void DefaultIapManager::OnInitializeFailed(store::InitializationFailureReason reason) {
    _logManager->Log(
        fmt::format("{0}: {1}: error = {2}", IapManagerName, "OnInitializeFailed", store::NameOf(reason)));
    if (_initializationTcs) {
        _initializationTcs->TrySetResult(false);
    }
}

store::PurchaseProcessingResult DefaultIapManager::ProcessPurchase(const store::PurchaseEvent& purchase) {
    _logManager->Log(fmt::format("{}: ProcessPurchase", IapManagerName));
    const std::string& itemId = purchase.product.definition.id;
    // The product has to match as well. If gem_pack_1 is awaited and gem_pack_0 arrives, the wait
    // stays in place and gem_pack_0 is announced below instead.
    if (_purchaseTcs && _purchaseItemId == itemId) {
        // The purchase the game waits for: its waiter hands the goods out before this returns.
        engine::Promise<IapResult> pending = std::move(*_purchaseTcs);
        // Emptied before the result is set: the waiter may run inside SetResult and start the next
        // purchase, which Purchase refuses while this is still filled.
        _purchaseTcs.reset();
        pending.SetResult({true, std::nullopt});
        return store::PurchaseProcessingResult::Complete;
    }
    // Nobody waits for this one (approved later, delivered again after a kill, restored), or it is
    // another product than the one pending: it is announced to be handed out through its link, and
    // the store keeps it until that is confirmed.
    DispatchEvent([&itemId](const IapObserver& observer) {
        if (observer.PurchaseDelivered) {
            observer.PurchaseDelivered(itemId);
        }
    });
    return store::PurchaseProcessingResult::Pending;
}

void DefaultIapManager::OnPurchaseFailed(const store::Product& product, store::PurchaseFailureReason reason) {
    _logManager->Log(
        fmt::format("{0}: {1}: reason = {2}", IapManagerName, "OnPurchaseFailed", store::NameOf(reason)));
    // A failure of another product, or one that comes when no purchase is pending, is only logged
    // and leaves the current wait untouched.
    if (!_purchaseTcs || _purchaseItemId != product.definition.id) {
        return;
    }
    engine::Promise<IapResult> pending = std::move(*_purchaseTcs);
    _purchaseTcs.reset();
    pending.SetResult({false, std::string(store::NameOf(reason))});
}

const store::Product* DefaultIapManager::FindProduct(std::string_view itemId) const {
    // Gives null before a successful start and again after Destroy, which is why prices are then
    // empty and nothing counts as owned.
    return _initialized && _storeController != nullptr ? _storeController->FindProduct(itemId) : nullptr;
}

std::string DefaultIapManager::GetItemPrice(std::string_view itemId) const {
    const store::Product* product = FindProduct(itemId);
    return product != nullptr ? product->localizedPriceString : std::string();
}

bool DefaultIapManager::IsOwned(std::string_view itemId) const {
    const store::Product* product = FindProduct(itemId);
    return product != nullptr && product->hasReceipt;
}

engine::Task<IapResult> DefaultIapManager::Purchase(std::string_view itemId) {
    // There is room for one promise and one product id, so a second purchase is refused until the
    // first has been answered.
    if (!_initialized || _storeController == nullptr || _purchaseTcs) {
        return engine::Task<IapResult>::FromResult(Refused());
    }
    _purchaseTcs.emplace();
    _purchaseItemId = std::string(itemId);
    // The task is taken before the store is called, because a callback from inside
    // InitiatePurchase empties _purchaseTcs and leaves nothing to take it from.
    engine::Task<IapResult> outcome = _purchaseTcs->GetTask();
    _storeController->InitiatePurchase(itemId);
    return outcome;
}

engine::Task<bool> DefaultIapManager::RestoreTransactions() {
    if (!_initialized || _extensionProvider == nullptr || _restoreTransactionsTcs) {
        return engine::Task<bool>::FromResult(false);
    }
    store::IGooglePlayStoreExtensions* googlePlay = _extensionProvider->GooglePlay();
    if (googlePlay == nullptr) {
        return engine::Task<bool>::FromResult(false);
    }
    _restoreTransactionsTcs.emplace();
    engine::Task<bool> outcome = _restoreTransactionsTcs->GetTask();
    googlePlay->RestoreTransactions([this](bool restored) {
        // An answer that comes after the restore was already settled finds the optional empty and
        // is dropped.
        if (!_restoreTransactionsTcs) {
            return;
        }
        engine::Promise<bool> pending = std::move(*_restoreTransactionsTcs);
        _restoreTransactionsTcs.reset();
        pending.SetResult(restored);
    });
    return outcome;
}

void DefaultIapManager::ConfirmDelivery(std::string_view itemId) {
    // This is for purchases answered with Pending; those a Purchase call waited for were already
    // answered with Complete.
    if (_storeController != nullptr) {
        _storeController->ConfirmPendingPurchase(itemId);
    }
}

StoreIapManager::StoreIapManager(std::shared_ptr<IIapManager> iapManager,
                                 std::shared_ptr<IStoreManager> storeManager)
    : _iapManager(std::move(iapManager)), _storeManager(std::move(storeManager)) {
    if (!_iapManager) {
        throw std::invalid_argument("iapManager");
    }
    if (!_storeManager) {
        throw std::invalid_argument("storeManager");
    }
    // Subscribing in the constructor, ahead of Initialize, lets deliveries made during the inner
    // service's start reach the queue. Initialized is passed on to this object's own observers,
    // while PurchaseDelivered is dealt with here and not passed on.
    _handle.Bind(*_iapManager)
        .AddObserver(IapObserver{
            .Initialized =
                [this] {
                    DispatchEvent([](const IapObserver& observer) {
                        if (observer.Initialized) {
                            observer.Initialized();
                        }
                    });
                },
            .PurchaseDelivered = [this](const std::string& itemId) { OnDelivered(itemId); },
        });
}

void StoreIapManager::AddLink(std::string itemId, std::string storeItemId) {
    // Linking a product a second time replaces its earlier store item.
    _links.insert_or_assign(std::move(itemId), std::move(storeItemId));
}

engine::Task<bool> StoreIapManager::Initialize() {
    if (!_initializer.IsValid()) {
        _initializer = RunInitialize();
    }
    return _initializer;
}

engine::Task<bool> StoreIapManager::RunInitialize() {
    co_await _iapManager->Initialize();
    co_await _storeManager->Initialize();
    // Must be set before the queue is worked off, or OnDelivered would put each item back into the
    // queue instead of granting it.
    _storeReady = true;
    std::vector<std::string> waiting = std::move(_waitingDeliveries);
    _waitingDeliveries.clear();
    for (const std::string& itemId : waiting) {
        OnDelivered(itemId);
    }
    SyncRemoveAds();
    co_return true;
}

void StoreIapManager::Destroy() {
    // The subscription ends first, so that nothing the inner service announces while it shuts down
    // reaches this object.
    _handle.Clear();
    _iapManager->Destroy();
}

std::string StoreIapManager::GetItemPrice(std::string_view itemId) const {
    return _iapManager->GetItemPrice(itemId);
}

bool StoreIapManager::IsOwned(std::string_view itemId) const {
    // The saved balance is asked first, so ad removal still counts as owned when the platform's
    // store is not ready.
    if (itemId == IapItemId::RemoveAds && HasRemoveAdsBalance()) {
        return true;
    }
    return _iapManager->IsOwned(itemId);
}

engine::Task<IapResult> StoreIapManager::Purchase(std::string_view itemId) {
    // The coroutine gets its own copy of the text, since the caller's view may no longer be valid
    // when the purchase ends.
    return RunPurchase(std::string(itemId));
}

engine::Task<IapResult> StoreIapManager::RunPurchase(std::string itemId) {
    if (itemId == IapItemId::RemoveAds && _storeReady && HasRemoveAdsBalance()) {
        // Owned already: charging the player again would buy nothing.
        co_return IapResult{false,
                            std::string(store::NameOf(store::PurchaseFailureReason::DuplicateTransaction))};
    }
    IapResult result = co_await _iapManager->Purchase(itemId);
    if (result.first) {
        Grant(itemId);
    }
    co_return result;
}

engine::Task<bool> StoreIapManager::RestoreTransactions() {
    return RunRestore();
}

engine::Task<bool> StoreIapManager::RunRestore() {
    // Awaited into a local: g++ 12 miscompiles a co_await inside a condition.
    const bool restored = co_await _iapManager->RestoreTransactions();
    if (!restored) {
        co_return false;
    }
    // Covers a receipt the store holds without having delivered it as a purchase. If a delivery
    // has already granted ad removal, the balance check makes this do nothing.
    SyncRemoveAds();
    co_return true;
}

void StoreIapManager::ConfirmDelivery(std::string_view itemId) {
    _iapManager->ConfirmDelivery(itemId);
}

void StoreIapManager::OnDelivered(const std::string& itemId) {
    if (!_storeReady) {
        // The balances are not loaded yet: handing out now would be overwritten by the load.
        _waitingDeliveries.push_back(itemId);
        return;
    }
    Grant(itemId);
    _iapManager->ConfirmDelivery(itemId);
}

void StoreIapManager::Grant(const std::string& itemId) {
    // Handled ahead of the links, so a link added for this product has no effect.
    if (itemId == IapItemId::RemoveAds) {
        // Owned once: a second delivery of the receipt changes nothing.
        if (!HasRemoveAdsBalance()) {
            _storeManager->Purchase(StoreItemId::RemoveAdsPack);
        }
        return;
    }
    if (const auto link = _links.find(itemId); link != _links.end()) {
        _storeManager->Purchase(link->second);
    }
}

void StoreIapManager::SyncRemoveAds() {
    // Asks the inner service for the receipt, because this class's own IsOwned also says yes on
    // the balance alone. A receipt with balance 0 grants the pack, one with balance 1 changes
    // nothing, and a missing receipt takes nothing away.
    if (_iapManager->IsOwned(IapItemId::RemoveAds) && !HasRemoveAdsBalance()) {
        _storeManager->Purchase(StoreItemId::RemoveAdsPack);
    }
}

bool StoreIapManager::HasRemoveAdsBalance() const {
    // The id read here is RemoveAds, whereas purchases name RemoveAdsPack; the two are not
    // interchangeable.
    return _storeManager->GetBalance(StoreItemId::RemoveAds) > 0;
}

}  // namespace game
