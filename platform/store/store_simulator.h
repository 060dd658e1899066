// The simulated app store the game buys through, behaving the way a real one does as seen from the
// game: it starts with a latency, answers with its catalogue and the player's localized prices,
// asks the player to confirm each payment on a sheet, charges after a latency, delivers every charged
// purchase until the game says it is handed out (again at the next start after a kill), refuses a
// non-consumable the player owns, keeps that receipt in its own file across runs, holds payments
// that wait for approval, and restores the account's purchases. Time is the main thread's simulated
// time (engine::Scheduler), so a test steps through it exactly.
//
// A scripted outcome (SetNextOutcome) decides the next start-up or purchase in place of the player
// and the payment: success, a failure reason, or no answer at all.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/purchase_confirmation.h"
#include "platform/store/purchase_listener.h"
#include "platform/store/purchase_records.h"
#include "platform/store/purchase_service.h"
#include "platform/store/scripted_outcome.h"
#include "platform/store/store_catalogue.h"

namespace store {

struct StoreOptions {
    /// Where the account is kept; none keeps it in memory for the run.
    std::optional<std::filesystem::path> recordsFile;
    /// The player's country, for prices ("en_US", "de_DE", ...).
    std::string locale = "en_US";
    /// Which store this is; only "GooglePlay" offers restore.
    std::string storeName = GooglePlayStoreName;
    /// Simulated seconds each answer takes.
    double startSeconds = 0.3;
    double purchaseSeconds = 0.8;
    double restoreSeconds = 0.6;
};

class StoreSimulator final : public IPurchaseService,
                             public IPurchaseController,
                             public IExtensionProvider,
                             public IGooglePlayStoreExtensions {
  public:
    /// The name of the account's file in the data folder.
    static constexpr std::string_view RecordsFileName = "store_purchases.json";

    explicit StoreSimulator(StoreOptions options = {}, StoreCatalogue catalogue = StoreCatalogue::Default());
    ~StoreSimulator() override;
    StoreSimulator(const StoreSimulator&) = delete;
    StoreSimulator& operator=(const StoreSimulator&) = delete;

    /// The store of this process, or null when the device has none.
    static std::shared_ptr<StoreSimulator> Current();
    /// Installs `simulator` (null for none). Services that took the one installed before keep it.
    static void Install(std::shared_ptr<StoreSimulator> simulator);

    /// Who asks the player; without one every payment is accepted at once.
    void SetConfirmation(std::shared_ptr<IPurchaseConfirmation> confirmation) {
        _confirmation = std::move(confirmation);
    }

    /// Starts the service for `configuration`; `listener` hears the answer after the start latency
    /// and everything after it, and must stay until Detach. Charged purchases not yet handed out are
    /// delivered right after OnInitialized.
    /// Throws std::logic_error when started already.
    void Initialize(const PurchaseConfiguration& configuration, IPurchaseListener& listener) override;
    /// `listener` hears nothing more (a listener going away calls this). What was charged stays on
    /// the account.
    void Detach(const IPurchaseListener& listener) override;

    /// Fixes the answer to the next start-up, or to the next purchase once started.
    void SetNextOutcome(ScriptedOutcome outcome) { _nextOutcome = outcome; }
    /// Approves every payment waiting for approval (from this run or an earlier one): each is charged
    /// and delivered. Before the store has started they keep waiting.
    void ApproveDeferred();

    /// What the account holds, for tests and the developer's eye.
    const PurchaseRecords& Records() const { return _records; }
    bool IsReady() const { return _ready; }

    // IPurchaseController
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view id) override;
    void ConfirmPendingPurchase(std::string_view id) override;

    // IExtensionProvider
    IGooglePlayStoreExtensions* GooglePlay() override;

    // IGooglePlayStoreExtensions
    void RestoreTransactions(std::function<void(bool)> done) override;

  private:
    Product* FindByStoreId(std::string_view storeId);
    std::optional<ScriptedOutcome> TakeOutcome();
    void Later(double seconds, std::function<void()> action);
    void Start(const PurchaseConfiguration& configuration);
    void Fail(const std::string& id, PurchaseFailureReason reason, double seconds);
    void Pay(Product& product, double seconds);
    void Deliver(const Transaction& transaction);

    StoreOptions _options;
    StoreCatalogue _catalogue;
    PurchaseRecords _records;
    std::shared_ptr<IPurchaseConfirmation> _confirmation;
    IPurchaseListener* _listener = nullptr;
    std::vector<Product> _products;
    bool _started = false;
    bool _ready = false;
    /// The product of the purchase between InitiatePurchase and its answer, if any.
    std::optional<std::string> _inProgress;
    /// Transactions delivered and answered Pending, waiting for ConfirmPendingPurchase.
    std::vector<Transaction> _awaitingConfirmation;
    std::optional<ScriptedOutcome> _nextOutcome;
    /// Dropped first in the destructor, so timers that fire later do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace store
