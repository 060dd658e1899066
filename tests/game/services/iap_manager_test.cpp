/*
 * Runs purchases end to end, from a simulated store through the service that talks to it to the
 * wrapper that turns a paid item into saved balances. AddLink ties each sold item to the store
 * manager's pack that it pays out. The account lives in a records file and the balances in the
 * saved data, so a test can restart the game, lose one of them and see what the other brings back.
 * Tests run frames by hand to let time pass. A new run is written as Restart, Launch and Start, in
 * that order.
 */
#include "game/services/iap_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/services/iap_item.h"
#include "platform/store/store_simulator.h"
#include "tests/game/services/saved_store.h"
#include "tests/support/simulated_frames.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Keeps the lines the purchase service logs.
class LinesLog : public brenvik::ILogManager {
  public:
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(true); }
    void Destroy() override {}
    std::vector<std::string> lines;

  protected:
    // The other arguments are dropped, so tests compare the message text alone, in the order it
    // was written.
    void Write(std::string_view message, std::string_view, std::string_view, int32_t) override {
        lines.emplace_back(message);
    }
};

/// Answers the store's sheet when the test says.
class HeldConfirmation : public store::IPurchaseConfirmation {
  public:
    // One answer is held at a time: asking again before it is used replaces the earlier one.
    void Ask(const store::Product&, std::function<void(bool)> answer) override {
        pending = std::move(answer);
    }
    std::function<void(bool)> pending;
};

/// The game's purchase service over a simulated store whose account lives beside the save.
class IapManagerTest : public servicetest::SavedStore {
  protected:
    void SetUp() override {
        SavedStore::SetUp();
        Launch();
    }
    void TearDown() override {
        // The service is destroyed before the fixture lets go of its store, and the base class is
        // torn down last. The check covers a set-up that stopped before a service was made.
        if (iap) {
            iap->Destroy();
        }
        iap.reset();
        simulator.reset();
        SavedStore::TearDown();
    }

    /// The next run of the game, before Initialize: a new store over the same account, new services.
    void Launch(store::StoreOptions options = {}) {
        // On a relaunch the running service is closed before the same records file is opened
        // again; on the first call there is nothing to close.
        if (iap) {
            iap->Destroy();
        }
        iap.reset();
        simulator.reset();
        // The process id and the test name keep test processes that run side by side from sharing
        // an account.
        options.recordsFile = std::filesystem::temp_directory_path() /
                              ("boomgrid-iap-" + std::to_string(::getpid()) + "-" +
                               testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        // Only the first launch of a test clears the account; later ones must find the receipts
        // and open transactions that earlier runs left.
        if (firstLaunch) {
            std::filesystem::remove(*options.recordsFile);
            firstLaunch = false;
        }
        simulator = std::make_shared<store::StoreSimulator>(options);
        store = StoreHelper::CreateStoreManager(data);
        std::vector<IapItem> items = StoreHelper::GetGemPacks();
        items.push_back(StoreHelper::GetRemoveAds());
        inner = std::make_shared<DefaultIapManager>(log, items, simulator);
        auto manager = std::make_shared<StoreIapManager>(inner, store);
        // Each gem pack is linked to the store manager's pack of the same id. Ad removal below
        // differs: the item remove_ads pays out the pack remove_ads_pack.
        for (const IapItem& pack : StoreHelper::GetGemPacks()) {
            manager->AddLink(pack.Id, pack.Id);
        }
        manager->AddLink("remove_ads", "remove_ads_pack");
        iap = manager;
        // The count covers one launch, so a test can tell whether this run's store has answered
        // yet.
        initializedEvents = 0;
        iap->AddObserver(IapObserver{.Initialized = [this] { ++initializedEvents; }});
    }
    // A true result means that start-up may go on, not that the store is ready: a store that needs
    // more than one second passes here as well. The limit of 120 frames is twice that wait. A
    // failed ASSERT leaves only this helper, so the calling test carries on.
    void Start() {
        auto ready = iap->Initialize();
        frames.RunUntil([&] { return ready.IsDone(); }, 120);
        ASSERT_TRUE(ready.IsDone());
        ASSERT_TRUE(ready.Result());
    }
    /// Buys through the store's sheet-less path: the script's answer, or the player accepting.
    IapResult Buy(std::string_view itemId, const char* outcome = "success") {
        // Passing nullptr sets no script. The result of Parse is used unchecked, so any other
        // outcome must be a script that it accepts.
        if (outcome != nullptr) {
            simulator->SetNextOutcome(*store::ScriptedOutcome::Parse(outcome));
        }
        auto result = iap->Purchase(itemId);
        frames.RunUntil([&] { return result.IsDone(); }, 300);
        EXPECT_TRUE(result.IsDone());
        return result.IsDone() ? result.Result() : IapResult{};
    }

    testing_support::SimulatedFrames frames;
    std::shared_ptr<LinesLog> log = std::make_shared<LinesLog>();
    std::shared_ptr<store::StoreSimulator> simulator;
    std::shared_ptr<IStoreManager> store;
    std::shared_ptr<IIapManager> iap;
    std::shared_ptr<DefaultIapManager> inner;
    int initializedEvents = 0;
    bool firstLaunch = true;
};

TEST_F(IapManagerTest, TheProductListIsTheSixGemPacksThenAdRemoval) {
    std::vector<IapItem> items = StoreHelper::GetGemPacks();
    items.push_back(StoreHelper::GetRemoveAds());
    EXPECT_THAT(items, ElementsAre(IapItem{"gem_pack_0", "zephyl_gem_pack_0", true},
                                   IapItem{"gem_pack_1", "zephyl_gem_pack_1", true},
                                   IapItem{"gem_pack_2", "zephyl_gem_pack_2", true},
                                   IapItem{"gem_pack_3", "zephyl_gem_pack_3", true},
                                   IapItem{"gem_pack_4", "zephyl_gem_pack_4", true},
                                   IapItem{"gem_pack_5", "zephyl_gem_pack_5", true},
                                   IapItem{"remove_ads", "zephyl_remove_ads", false}));
}

TEST_F(IapManagerTest, AStoreThatNeverAnswersLetsStartUpGoOnAfterOneSecondWithNothingForSale) {
    // The store's start is the next thing it is asked to do, so the script applies to that and not
    // to a purchase.
    simulator->SetNextOutcome(*store::ScriptedOutcome::Parse("never"));
    auto ready = iap->Initialize();
    // One second in the game's 1/60 s frames: not on the 59th frame, on the 60th.
    EXPECT_EQ(frames.RunUntil([&] { return ready.IsDone(); }, 120), 60);
    EXPECT_TRUE(ready.Result());
    // A second call hands back the same task and does not begin another start-up.
    EXPECT_TRUE(iap->Initialize() == ready);
    EXPECT_EQ(iap->GetItemPrice("gem_pack_0"), "");
    EXPECT_EQ(iap->GetItemPrice("no_such_pack"), "");
    EXPECT_FALSE(iap->IsOwned("remove_ads"));
    EXPECT_EQ(Buy("gem_pack_2", nullptr), (IapResult{false, "Failed to purchase"}));
    EXPECT_EQ(store->GetBalance("gem"), 0);
    EXPECT_EQ(initializedEvents, 0);
}

TEST_F(IapManagerTest, AStoreThatAnswersAfterTheTimeOutStillAnnouncesItAndSellsFromThen) {
    // 2.5 seconds is 150 frames, while start-up stops waiting at frame 60, so the event comes
    // about 90 frames after the task is done.
    Launch(store::StoreOptions{.startSeconds = 2.5});
    auto ready = iap->Initialize();
    EXPECT_EQ(frames.RunUntil([&] { return ready.IsDone(); }, 300), 60);
    EXPECT_EQ(iap->GetItemPrice("gem_pack_2"), "");
    EXPECT_EQ(initializedEvents, 0);
    frames.RunUntil([&] { return initializedEvents > 0; }, 300);
    EXPECT_EQ(initializedEvents, 1);
    EXPECT_EQ(iap->GetItemPrice("gem_pack_2"), "$9.99");
    EXPECT_THAT(log->lines, ElementsAre("DefaultIapManager: OnInitialized"));
}

TEST_F(IapManagerTest, AGemPackPaidForAddsItsGemsAndAFailureChangesNothing) {
    Start();
    EXPECT_EQ(initializedEvents, 1);
    EXPECT_EQ(Buy("gem_pack_2"), (IapResult{true, std::nullopt}));
    EXPECT_EQ(store->GetBalance("gem"), 1200);
    // The saved text is compared whole, so the purchase must also leave the 1000 gold as it was.
    EXPECT_EQ(Stored("store_manager"), R"({"balances":{"gem":1200,"gold":1000}})");

    const std::pair<const char*, const char*> failures[] = {
        {"fail:cancelled", "UserCancelled"},
        {"fail:declined", "PaymentDeclined"},
        {"fail:unavailable", "ProductUnavailable"},
    };
    for (const auto& [script, reason] : failures) {
        EXPECT_EQ(Buy("gem_pack_0", script), (IapResult{false, reason})) << script;
    }
    EXPECT_EQ(store->GetBalance("gem"), 1200);
    EXPECT_EQ(log->lines.back(), "DefaultIapManager: OnPurchaseFailed: reason = ProductUnavailable");
    // A failed payment must leave no transaction open, or the store could deliver it again at a
    // later start.
    EXPECT_THAT(simulator->Records().Unfinished(), IsEmpty());
}

TEST_F(IapManagerTest, ASecondPurchaseWhilstOneIsPendingIsRefusedWithoutTouchingTheFirst) {
    Start();
    auto first = iap->Purchase("gem_pack_1");
    auto second = iap->Purchase("gem_pack_3");
    // No frame has run yet, so the refusal comes straight from the call.
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result(), (IapResult{false, "Failed to purchase"}));
    frames.RunUntil([&] { return first.IsDone(); }, 120);
    EXPECT_EQ(first.Result(), (IapResult{true, std::nullopt}));
    // 400 is the content of gem_pack_1 alone; the refused gem_pack_3 added nothing.
    EXPECT_EQ(store->GetBalance("gem"), 400);
}

TEST_F(IapManagerTest, AdRemovalIsOwnedOnceAndItsReceiptRestoresTheBalanceAtTheNextStart) {
    Start();
    EXPECT_FALSE(iap->IsOwned("remove_ads"));
    EXPECT_EQ(Buy("remove_ads"), (IapResult{true, std::nullopt}));
    EXPECT_EQ(store->GetBalance("remove_ads"), 1);
    EXPECT_TRUE(iap->IsOwned("remove_ads"));
    // Never sold twice, and never granted twice.
    EXPECT_EQ(Buy("remove_ads"), (IapResult{false, "DuplicateTransaction"}));
    EXPECT_EQ(store->GetBalance("remove_ads"), 1);

    // The save loses the balance; the store's receipt brings it back at start-up.
    prefs->SetString("store_manager", R"({"balances":{"gold":1000}})");
    Restart();
    Launch();
    Start();
    EXPECT_EQ(store->GetBalance("remove_ads"), 1);
    const int writes = prefs->writes;
    Restart();
    Launch();
    Start();
    EXPECT_EQ(store->GetBalance("remove_ads"), 1);
    // The balance is already in the save this time, so seeing the receipt again must cause neither
    // a grant nor a write.
    EXPECT_EQ(prefs->writes, 0) << writes;
}

TEST_F(IapManagerTest, RestoreSyncsAdRemovalAndFailsBeforeTheStoreIsReady) {
    // The failure hits the store's start, yet Start still passes, because start-up goes on without
    // a working store.
    simulator->SetNextOutcome(*store::ScriptedOutcome::Parse("fail:unavailable"));
    Start();
    auto early = iap->RestoreTransactions();
    ASSERT_TRUE(early.IsDone());
    EXPECT_FALSE(early.Result());

    Launch();
    Start();
    Buy("remove_ads");
    prefs->SetString("store_manager", R"({"balances":{"gold":1000}})");
    Restart();
    // 1.5 seconds is 90 frames, past the 60 that start-up waits, so the receipt is not there yet
    // when Start returns.
    Launch(store::StoreOptions{.startSeconds = 1.5});
    Start();
    EXPECT_EQ(store->GetBalance("remove_ads"), 0) << "the receipt arrived after start-up had gone on";
    frames.RunUntil([&] { return initializedEvents > 0; }, 120);
    EXPECT_TRUE(iap->IsOwned("remove_ads"));
    auto restored = iap->RestoreTransactions();
    frames.RunUntil([&] { return restored.IsDone(); }, 120);
    EXPECT_TRUE(restored.Result());
    EXPECT_EQ(store->GetBalance("remove_ads"), 1);
}

TEST_F(IapManagerTest, APaymentApprovedLaterIsPaidOutAndNeverCompletesAnotherPurchase) {
    Start();
    // The payment waits for approval; the purchase stays open, and the game is closed.
    simulator->SetNextOutcome(*store::ScriptedOutcome::Parse("never"));
    auto deferred = iap->Purchase("gem_pack_5");
    // The condition is never true, so all 120 frames run and show that the purchase does not
    // settle by itself.
    frames.RunUntil([] { return false; }, 120);
    EXPECT_FALSE(deferred.IsDone());
    EXPECT_EQ(store->GetBalance("gem"), 0);

    Restart();
    Launch();
    auto confirmation = std::make_shared<HeldConfirmation>();
    // Each launch makes a new simulator, so the confirmation has to be set after Launch.
    simulator->SetConfirmation(confirmation);
    Start();
    auto open = iap->Purchase("gem_pack_0");
    frames.RunUntil([] { return false; }, 10);
    ASSERT_TRUE(confirmation->pending);
    // Approved while another purchase is on the sheet: paid out through its link and confirmed to
    // the store; the open purchase stays open and is paid for on its own.
    simulator->ApproveDeferred();
    // The 12000 gems of gem_pack_5 are there without another frame being run after the approval.
    EXPECT_EQ(store->GetBalance("gem"), 12000);
    EXPECT_THAT(simulator->Records().Unfinished(), IsEmpty());
    EXPECT_FALSE(open.IsDone());
    confirmation->pending(true);
    frames.RunUntil([&] { return open.IsDone(); }, 120);
    EXPECT_EQ(open.Result(), (IapResult{true, std::nullopt}));
    // 12000 + 80: gem_pack_0 adds its own gems on top, so neither payment stood in for the other.
    EXPECT_EQ(store->GetBalance("gem"), 12080);
}

TEST_F(IapManagerTest, APurchaseDeliveredAgainAtStartIsPaidOutOnceTheBalancesAreLoaded) {
    Start();
    auto confirmation = std::make_shared<HeldConfirmation>();
    simulator->SetConfirmation(confirmation);
    iap->Purchase("gem_pack_1");
    // No frame runs after Purchase, so the sheet must already have asked within that call; calling
    // an empty std::function would throw.
    confirmation->pending(true);
    // Killed after the store charged but before the game heard: the store's transaction stays open.
    simulator->Detach(*inner);
    frames.RunUntil([] { return false; }, 120);
    EXPECT_EQ(store->GetBalance("gem"), 0);
    ASSERT_EQ(simulator->Records().Unfinished().size(), 1u);

    Restart();
    Launch();
    Start();
    // A payment added before the balances were loaded would be lost when the load replaced them;
    // 400 both here and in the save shows that it was kept.
    EXPECT_EQ(store->GetBalance("gem"), 400);
    EXPECT_EQ(Stored("store_manager"), R"({"balances":{"gem":400,"gold":1000}})");
    EXPECT_THAT(simulator->Records().Unfinished(), IsEmpty());
    // A third run finds the transaction closed, so the 400 gems are not paid again.
    Restart();
    Launch();
    Start();
    EXPECT_EQ(store->GetBalance("gem"), 400);
}

TEST_F(IapManagerTest, NullArgumentsAreNamed) {
    // The missing log is what throws here: with a log given, a null purchase service is accepted,
    // as the next tests rely on.
    EXPECT_THROW(DefaultIapManager(nullptr, {}, nullptr), std::invalid_argument);
    try {
        StoreIapManager(nullptr, store);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "iapManager");
    }
    try {
        StoreIapManager(std::make_shared<DefaultIapManager>(log, std::vector<IapItem>{}, nullptr), nullptr);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "storeManager");
    }
}

TEST_F(IapManagerTest, WithoutAPurchaseServiceTheStoreNeverGetsReadyButStartUpDoesNotWait) {
    auto bare = std::make_shared<DefaultIapManager>(log, StoreHelper::GetGemPacks(), nullptr);
    auto ready = bare->Initialize();
    // Zero frames means that the task was already done when Initialize returned, without the
    // one-second wait.
    EXPECT_EQ(frames.RunUntil([&] { return ready.IsDone(); }, 120), 0);
    EXPECT_TRUE(ready.Result());
    EXPECT_EQ(bare->GetItemPrice("gem_pack_0"), "");
    EXPECT_THAT(log->lines,
                ElementsAre("DefaultIapManager: OnInitializeFailed: error = PurchasingUnavailable"));
}

}  // namespace
}  // namespace game
