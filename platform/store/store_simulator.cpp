/*
 * Plays an app store over simulated time. Initialize comes first: after the start latency, Start
 * builds the product list, sets _ready and delivers what earlier runs left unfinished.
 * InitiatePurchase checks a request and then ends in Pay, in Fail or in a deferred payment. Pay
 * and ApproveDeferred write the charge to _records before they call Deliver, and the transaction
 * is closed there by Finish, either from Deliver or from ConfirmPendingPurchase. Timed work goes
 * through Later, which drops it once the simulator is gone.
 */
#include "platform/store/store_simulator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/async/scheduler.h"
#include "platform/engine/log/platform_log.h"

namespace store {

namespace {

std::shared_ptr<StoreSimulator>& InstalledStore() {
    static std::shared_ptr<StoreSimulator> installed;
    return installed;
}

}  // namespace

// _records reads the member _options, since the parameter has been moved from by then. This relies
// on _options being declared before _records.
StoreSimulator::StoreSimulator(StoreOptions options, StoreCatalogue catalogue)
    : _options(std::move(options)),
      _catalogue(std::move(catalogue)),
      _records(_options.recordsFile ? PurchaseRecords(*_options.recordsFile) : PurchaseRecords()) {}

StoreSimulator::~StoreSimulator() {
    _alive.reset();
}

std::shared_ptr<StoreSimulator> StoreSimulator::Current() {
    return InstalledStore();
}

void StoreSimulator::Install(std::shared_ptr<StoreSimulator> simulator) {
    InstalledStore() = std::move(simulator);
}

void StoreSimulator::Initialize(const PurchaseConfiguration& configuration, IPurchaseListener& listener) {
    if (_started) {
        throw std::logic_error("StoreSimulator: the purchase service is started already");
    }
    _started = true;
    _listener = &listener;
    // The start uses the script up, so one set afterwards goes to the next purchase. A start that
    // fails or never answers leaves _ready false: purchases then end in PurchasingUnavailable,
    // while _started still blocks a second Initialize.
    const std::optional<ScriptedOutcome> outcome = TakeOutcome();
    if (outcome && outcome->kind == ScriptedOutcome::Kind::Never) {
        return;
    }
    if (outcome && outcome->kind == ScriptedOutcome::Kind::Fail) {
        Later(_options.startSeconds, [this] {
            if (_listener != nullptr) {
                _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            }
        });
        return;
    }
    // The configuration is captured by copy, since the caller's object may be gone when the timer
    // fires.
    Later(_options.startSeconds, [this, configuration] { Start(configuration); });
}

void StoreSimulator::Start(const PurchaseConfiguration& configuration) {
    for (const ProductDefinition& definition : configuration.Products()) {
        Product product{.definition = definition};
        // An id given for this store wins over the product's own id. The game's calls use the
        // definition's id, while the catalogue and the records go by storeSpecificId.
        if (const auto storeId = definition.storeIds.find(_options.storeName);
            storeId != definition.storeIds.end()) {
            product.storeSpecificId = storeId->second;
        } else {
            product.storeSpecificId = definition.id;
        }
        if (const CatalogueEntry* entry = _catalogue.Find(product.storeSpecificId)) {
            product.availableToPurchase = true;
            product.localizedPriceString = StoreCatalogue::FormatPrice(entry->priceCents, _options.locale);
            product.localizedTitle = entry->title;
        }
        product.hasReceipt =
            definition.type == ProductType::NonConsumable && _records.HasReceipt(product.storeSpecificId);
        _products.push_back(std::move(product));
    }
    if (_listener == nullptr) {
        return;
    }
    bool anyAvailable = false;
    for (const Product& product : _products) {
        anyAvailable = anyAvailable || product.availableToPurchase;
    }
    if (!anyAvailable) {
        _products.clear();
        _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    // Set before OnInitialized, so that a purchase started from inside that call is not refused as
    // unavailable.
    _ready = true;
    _listener->OnInitialized(*this, *this);
    // Everything charged and not yet handed out is delivered, oldest first.
    const std::vector<Transaction> unfinished = _records.Unfinished();
    // Runs over a copy, because Deliver can call Finish on the same records.
    for (const Transaction& transaction : unfinished) {
        Deliver(transaction);
    }
}

void StoreSimulator::Detach(const IPurchaseListener& listener) {
    if (_listener == &listener) {
        _listener = nullptr;
    }
}

void StoreSimulator::ApproveDeferred() {
    if (!_ready) {
        // Approved, but a store that has not started delivers at its start.
        return;
    }
    for (const Transaction& approved : _records.TakeDeferred()) {
        Product* product = FindByStoreId(approved.storeId);
        const bool nonConsumable =
            product != nullptr && product->definition.type == ProductType::NonConsumable;
        // Charged before Deliver, which returns early without a listener or a configured product;
        // the payment then stays unfinished in the records instead of being lost.
        _records.Charge(approved, nonConsumable);
        if (nonConsumable) {
            product->hasReceipt = true;
        }
        Deliver(approved);
    }
}

const Product* StoreSimulator::FindProduct(std::string_view id) const {
    for (const Product& product : _products) {
        if (product.definition.id == id) {
            return &product;
        }
    }
    return nullptr;
}

Product* StoreSimulator::FindByStoreId(std::string_view storeId) {
    for (Product& product : _products) {
        if (product.storeSpecificId == storeId) {
            return &product;
        }
    }
    return nullptr;
}

// Nothing takes the scripted outcome until all the refusals are passed, so a refused purchase
// leaves the script for the next one.
void StoreSimulator::InitiatePurchase(std::string_view idView) {
    // Copied because the timers and the sheet's answer use the id after this call has returned.
    const std::string id(idView);
    const Product* found = FindProduct(id);
    if (!_ready) {
        Fail(id, PurchaseFailureReason::PurchasingUnavailable, 0.0);
        return;
    }
    if (found == nullptr || !found->availableToPurchase) {
        Fail(id, PurchaseFailureReason::ProductUnavailable, 0.0);
        return;
    }
    if (_inProgress) {
        Fail(id, PurchaseFailureReason::ExistingPurchasePending, 0.0);
        return;
    }
    Product& product = *FindByStoreId(found->storeSpecificId);
    // A store answers an owned non-consumable before any sheet, and no script changes that.
    if (product.definition.type == ProductType::NonConsumable && product.hasReceipt) {
        Fail(id, PurchaseFailureReason::DuplicateTransaction, _options.purchaseSeconds);
        return;
    }
    _inProgress = id;
    if (const std::optional<ScriptedOutcome> outcome = TakeOutcome()) {
        switch (outcome->kind) {
            case ScriptedOutcome::Kind::Success:
                Pay(product, _options.purchaseSeconds);
                return;
            case ScriptedOutcome::Kind::Fail:
                Fail(id, outcome->reason, _options.purchaseSeconds);
                return;
            case ScriptedOutcome::Kind::Never:
                // The payment is only noted here: nothing is charged and the listener hears
                // nothing until ApproveDeferred. Clearing _inProgress lets other purchases go
                // ahead in the meantime.
                _records.Defer({_records.NextTransactionId(), product.storeSpecificId});
                _inProgress.reset();
                return;
        }
    }
    if (!_confirmation) {
        Pay(product, _options.purchaseSeconds);
        return;
    }
    // The sheet's answer does not arrive through Later, so it needs its own check that the
    // simulator still exists. It carries the id rather than a pointer and looks the product up
    // again; one that cannot be found counts as cancelled.
    const std::weak_ptr<bool> alive = _alive;
    _confirmation->Ask(product, [this, alive, id](bool accepted) {
        if (alive.expired()) {
            return;
        }
        Product* asked = nullptr;
        if (const Product* current = FindProduct(id)) {
            asked = FindByStoreId(current->storeSpecificId);
        }
        if (!accepted || asked == nullptr) {
            Fail(id, PurchaseFailureReason::UserCancelled, 0.0);
            return;
        }
        Pay(*asked, _options.purchaseSeconds);
    });
}

void StoreSimulator::Fail(const std::string& id, PurchaseFailureReason reason, double seconds) {
    Later(seconds, [this, id, reason] {
        // Refusing product B while A is being paid must not clear A's mark, hence the comparison.
        if (_inProgress == id) {
            _inProgress.reset();
        }
        if (_listener == nullptr) {
            return;
        }
        const Product* product = FindProduct(id);
        // An id outside the product list still gets its answer, on a placeholder product that
        // carries the requested id.
        const Product unknown{.definition = ProductDefinition{.id = id}};
        _listener->OnPurchaseFailed(product != nullptr ? *product : unknown, reason);
    });
}

void StoreSimulator::Pay(Product& product, double seconds) {
    const std::string storeId = product.storeSpecificId;
    Later(seconds, [this, storeId] {
        Product* paid = FindByStoreId(storeId);
        // Cleared before Deliver, so the game can start its next purchase from inside
        // ProcessPurchase.
        _inProgress.reset();
        if (paid == nullptr) {
            return;
        }
        const bool nonConsumable = paid->definition.type == ProductType::NonConsumable;
        // Written down before the game hears of it: a kill from here on delivers it at the next start.
        const Transaction transaction{_records.NextTransactionId(), storeId};
        _records.Charge(transaction, nonConsumable);
        if (nonConsumable) {
            paid->hasReceipt = true;
        }
        Deliver(transaction);
    });
}

void StoreSimulator::Deliver(const Transaction& transaction) {
    const Product* product = FindByStoreId(transaction.storeId);
    if (_listener == nullptr || product == nullptr) {
        // Kept on the account for a game that configures the product.
        return;
    }
    // Waiting for confirmation from before the call: a game may hand it out and confirm it from
    // inside ProcessPurchase.
    _awaitingConfirmation.push_back(transaction);
    const PurchaseProcessingResult result =
        _listener->ProcessPurchase(PurchaseEvent{*product, transaction.id});
    // Complete closes the transaction at once. After another answer it stays in
    // _awaitingConfirmation, and unfinished in the records, until ConfirmPendingPurchase; without
    // that call the next start delivers it again from the records.
    if (result == PurchaseProcessingResult::Complete) {
        std::erase(_awaitingConfirmation, transaction);
        _records.Finish(transaction.id);
    }
}

void StoreSimulator::ConfirmPendingPurchase(std::string_view id) {
    const Product* product = FindProduct(id);
    if (product == nullptr) {
        return;
    }
    // Closes one transaction per call, the earliest delivered for this product, so two pending
    // buys of the same pack need two calls.
    for (auto waiting = _awaitingConfirmation.begin(); waiting != _awaitingConfirmation.end(); ++waiting) {
        if (waiting->storeId == product->storeSpecificId) {
            // Finish reads the id through the iterator, so it has to run before erase invalidates
            // it.
            _records.Finish(waiting->id);
            _awaitingConfirmation.erase(waiting);
            return;
        }
    }
}

IGooglePlayStoreExtensions* StoreSimulator::GooglePlay() {
    return _options.storeName == GooglePlayStoreName ? this : nullptr;
}

void StoreSimulator::RestoreTransactions(std::function<void(bool)> done) {
    if (!done) {
        throw std::invalid_argument("done");
    }
    if (!_ready) {
        Later(0.0, [done] { done(false); });
        return;
    }
    Later(_options.restoreSeconds, [this, done] {
        // Every receipt the account holds is delivered again; the game hands out what it lacks.
        for (const std::string& storeId : _records.Receipts()) {
            // The listener is tested for each receipt because it may detach from inside
            // ProcessPurchase.
            if (FindByStoreId(storeId) != nullptr && _listener != nullptr) {
                // A restored purchase is no new transaction. Its id, such as
                // "restore-zephyl_remove_ads", is neither charged nor added to
                // _awaitingConfirmation, so the game's answer is ignored.
                const PurchaseEvent restored{*FindByStoreId(storeId), "restore-" + storeId};
                _listener->ProcessPurchase(restored);
            }
        }
        done(true);
    });
}

std::optional<ScriptedOutcome> StoreSimulator::TakeOutcome() {
    const std::optional<ScriptedOutcome> outcome = _nextOutcome;
    _nextOutcome.reset();
    return outcome;
}

void StoreSimulator::Later(double seconds, std::function<void()> action) {
    engine::Scheduler* scheduler = engine::Scheduler::TryCurrent();
    if (scheduler == nullptr) {
        // The game is closing: what is charged stays on the account for the next start.
        return;
    }
    // The timer holds a weak_ptr because a shared one would keep the flag alive, and expired()
    // would stay false after the destructor.
    const std::weak_ptr<bool> alive = _alive;
    scheduler->After(seconds, [alive, action = std::move(action)] {
        if (!alive.expired()) {
            action();
        }
    });
}

}  // namespace store
