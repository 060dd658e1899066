/*
 * Runs the simulated store through starts, purchases, restores and restarts over a manual clock,
 * and compares what the listener heard, in order, as strings. The held confirmation parks the
 * sheet's callback until a test accepts or cancels, so a purchase can be stopped halfway. A test
 * must get through a successful start before it uses `listener->controller`. Restart plays a new
 * run of the game: store and listener are replaced, while the account file, the confirmation and
 * the clock carry on.
 */
#include "platform/store/store_simulator.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/simulated_frames.h"

namespace store {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Writes down what the store says; answers deliveries as told.
class RecordingListener : public IPurchaseListener {
  public:
    void OnInitialized(IPurchaseController& c, IExtensionProvider& e) override {
        // Both pointers stay null until this call, so a start that fails or never answers leaves
        // nothing to buy through.
        controller = &c;
        extensions = &e;
        events.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        events.push_back("init failed " + std::string(NameOf(reason)));
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override {
        events.push_back("delivered " + purchase.product.definition.id);
        // Complete closes the purchase on delivery; Pending leaves it among the unfinished records
        // until ConfirmPendingPurchase is called.
        return answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        events.push_back("failed " + product.definition.id + " " + std::string(NameOf(reason)));
    }

    IPurchaseController* controller = nullptr;
    IExtensionProvider* extensions = nullptr;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::vector<std::string> events;
};

/// Answers the sheet when the test says.
class HeldConfirmation : public IPurchaseConfirmation {
  public:
    void Ask(const Product& product, std::function<void(bool)> answer) override {
        asked.push_back(product.definition.id + " " + product.localizedPriceString);
        // The answer is stored and not called, so the purchase stays open until the test runs it.
        // One slot is enough because a second purchase is refused while one is open.
        pending = std::move(answer);
    }
    std::vector<std::string> asked;
    std::function<void(bool)> pending;
};

PurchaseConfiguration GameProducts() {
    PurchaseConfiguration configuration;
    for (int pack = 0; pack < 6; ++pack) {
        // Each product has the game's own id and a store id: pack 2 is "gem_pack_2" to the game
        // and "zephyl_gem_pack_2" to both stores.
        const std::string id = "gem_pack_" + std::to_string(pack);
        configuration.AddProduct(
            id, ProductType::Consumable,
            {{GooglePlayStoreName, "zephyl_" + id}, {AppleAppStoreName, "zephyl_" + id}});
    }
    configuration.AddProduct(
        "remove_ads", ProductType::NonConsumable,
        {{GooglePlayStoreName, "zephyl_remove_ads"}, {AppleAppStoreName, "zephyl_remove_ads"}});
    return configuration;
}

class StoreSimulatorTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name give each test its own folder, so tests running side
        // by side do not share an account file.
        folder = std::filesystem::temp_directory_path() /
                 ("boomgrid-store-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Restart();
    }
    void TearDown() override {
        simulator.reset();
        std::filesystem::remove_all(folder);
    }

    /// The next run of the game: a new store over the same account file, and a new listener.
    void Restart() {
        // The old store goes before the listener it was given by reference, so it never outlives
        // that listener.
        simulator.reset();
        listener = std::make_unique<RecordingListener>();
        simulator =
            std::make_unique<StoreSimulator>(StoreOptions{.recordsFile = folder / "store_purchases.json"});
        // A new store has no confirmation yet. It gets the same object as the last one, so `asked`
        // goes on collecting across restarts.
        simulator->SetConfirmation(confirmation);
    }
    void Start() {
        simulator->Initialize(GameProducts(), *listener);
        // Returns at the first event, a success or a failure, or after 120 frames (2 s) of
        // silence. Purchases delivered again after "initialized" may need a further Settle before
        // they are heard.
        frames.RunUntil([&] { return !listener->events.empty(); }, 120);
    }
    void Settle(double seconds = 2.0) {
        // The condition never holds, so the whole count runs: 2.0 s gives 120 frames and 0.1 s
        // gives 6.
        frames.RunUntil([] { return false; }, static_cast<int>(seconds * 60));
    }
    void Buy(const char* id, bool accept = true) {
        listener->controller->InitiatePurchase(id);
        // A scripted or refused purchase never asks, so there may be nothing to answer.
        if (confirmation->pending) {
            std::function<void(bool)> answer = std::move(confirmation->pending);
            // A moved-from std::function has an unspecified state. Clearing it keeps the check
            // above from taking it for an open sheet on the next Buy.
            confirmation->pending = nullptr;
            answer(accept);
        }
        Settle();
    }

    // Declared first, so the scheduler is installed before any store is built and is destroyed
    // after the last one.
    testing_support::SimulatedFrames frames;
    std::filesystem::path folder;
    std::shared_ptr<HeldConfirmation> confirmation = std::make_shared<HeldConfirmation>();
    std::unique_ptr<RecordingListener> listener;
    std::unique_ptr<StoreSimulator> simulator;
};

TEST_F(StoreSimulatorTest, StartsAfterItsLatencyWithEveryProductAndItsPrice) {
    simulator->Initialize(GameProducts(), *listener);
    // 0.3 s at the game's frames: nothing on the 17th frame, the answer on the 18th.
    EXPECT_EQ(frames.RunUntil([&] { return !listener->events.empty(); }, 120), 18);
    ASSERT_THAT(listener->events, ElementsAre("initialized"));
    const char* prices[] = {"$0.99", "$4.99", "$9.99", "$19.99", "$39.99", "$79.99"};
    for (int pack = 0; pack < 6; ++pack) {
        const Product* product = listener->controller->FindProduct("gem_pack_" + std::to_string(pack));
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->localizedPriceString, prices[pack]);
        EXPECT_TRUE(product->availableToPurchase);
    }
    EXPECT_EQ(listener->controller->FindProduct("remove_ads")->localizedPriceString, "$2.99");
    // Lookup goes by the game's id; the store's own id finds nothing.
    EXPECT_EQ(listener->controller->FindProduct("zephyl_remove_ads"), nullptr);
    EXPECT_NE(listener->extensions->GooglePlay(), nullptr);
}

// Amounts come in as US cents. Euro prices keep the digits and change the form (499 becomes "4,99
// €"), while yen prices are other amounts without decimals (499 becomes "¥600"). The "C" locale
// and the unknown "xx_YY" fall back to dollars.
TEST(StoreCatalogueTest, PricesAreWrittenTheWayThePlayersCountryWritesThem) {
    struct Case {
        const char* locale;
        int64_t cents;
        const char* text;
    };
    const Case cases[] = {
        {"en_US.UTF-8", 99, "$0.99"}, {"en_GB", 1999, "£19.99"}, {"de_DE.UTF-8", 499, "4,99 €"},
        {"fr", 7999, "79,99 €"},      {"ja_JP", 99, "¥120"},     {"ja_JP", 499, "¥600"},
        {"C", 299, "$2.99"},          {"", 99, "$0.99"},         {"xx_YY", 999, "$9.99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoreCatalogue::FormatPrice(c.cents, c.locale), c.text) << c.locale;
    }
}

TEST_F(StoreSimulatorTest, ScriptedStartsFailOrNeverAnswer) {
    // An outcome set before Initialize is spent on the start. The same script set before a
    // purchase gives ProductUnavailable instead.
    simulator->SetNextOutcome(*ScriptedOutcome::Parse("fail:unavailable"));
    Start();
    EXPECT_THAT(listener->events, ElementsAre("init failed PurchasingUnavailable"));

    Restart();
    simulator->SetNextOutcome(*ScriptedOutcome::Parse("never"));
    simulator->Initialize(GameProducts(), *listener);
    // 600 frames, far past the 18 that a normal start takes.
    Settle(10.0);
    EXPECT_THAT(listener->events, IsEmpty());
}

TEST_F(StoreSimulatorTest, AStoreThatSellsNoneOfTheProductsFailsToStart) {
    PurchaseConfiguration other;
    // The configuration is valid, but this store id is not one the simulator sells, so no product
    // is left to offer.
    other.AddProduct("coins", ProductType::Consumable, {{GooglePlayStoreName, "elsewhere_coins"}});
    simulator->Initialize(other, *listener);
    Settle();
    EXPECT_THAT(listener->events, ElementsAre("init failed NoProductsAvailable"));
}

TEST_F(StoreSimulatorTest, ThePlayerConfirmsOrCancelsOnTheSheetAndThePaymentTakesItsTime) {
    Start();
    listener->controller->InitiatePurchase("gem_pack_2");
    EXPECT_THAT(confirmation->asked, ElementsAre("gem_pack_2 $9.99"));
    std::function<void(bool)> answer = std::move(confirmation->pending);
    answer(true);
    // The payment answers 0.8 s after the player accepted, on the 48th frame.
    EXPECT_EQ(frames.RunUntil([&] { return listener->events.size() == 2; }, 120), 48);
    EXPECT_THAT(listener->events, ElementsAre("initialized", "delivered gem_pack_2"));
    // The listener's default answer is Complete, so the delivery itself closed the record.
    EXPECT_THAT(simulator->Records().Unfinished(), IsEmpty());

    Buy("gem_pack_0", false);
    EXPECT_EQ(listener->events.back(), "failed gem_pack_0 UserCancelled");
}

TEST_F(StoreSimulatorTest, ScriptedPurchasesSkipTheSheetAndAnswerAsToldOnce) {
    Start();
    const std::pair<const char*, const char*> cases[] = {
        {"success", "delivered gem_pack_1"},
        {"fail:cancelled", "failed gem_pack_1 UserCancelled"},
        {"fail:declined", "failed gem_pack_1 PaymentDeclined"},
        {"fail:unavailable", "failed gem_pack_1 ProductUnavailable"},
        {"fail:duplicate", "failed gem_pack_1 DuplicateTransaction"},
    };
    for (const auto& [script, heard] : cases) {
        // A script serves one purchase only, so it is set again on every pass.
        simulator->SetNextOutcome(*ScriptedOutcome::Parse(script));
        listener->controller->InitiatePurchase("gem_pack_1");
        Settle();
        EXPECT_EQ(listener->events.back(), heard) << script;
    }
    EXPECT_THAT(confirmation->asked, IsEmpty());
    // Parse gives back an empty optional for an unknown reason, for a failure without a reason and
    // for the wrong letter case.
    EXPECT_FALSE(ScriptedOutcome::Parse("fail:bored"));
    EXPECT_FALSE(ScriptedOutcome::Parse("fail"));
    EXPECT_FALSE(ScriptedOutcome::Parse("Success"));
}

TEST_F(StoreSimulatorTest, RefusesWhatItCannotSellAndASecondPurchaseWhileOneIsOpen) {
    Start();
    // Three cases in a row: pack 9 was never configured, pack 0 opens the sheet and stays open,
    // and pack 3 is refused because of pack 0.
    listener->controller->InitiatePurchase("gem_pack_9");
    listener->controller->InitiatePurchase("gem_pack_0");
    listener->controller->InitiatePurchase("gem_pack_3");
    // Six frames are enough for both refusals, while pack 0 stays silent because its sheet has no
    // answer yet.
    Settle(0.1);
    EXPECT_THAT(listener->events, ElementsAre("initialized", "failed gem_pack_9 ProductUnavailable",
                                              "failed gem_pack_3 ExistingPurchasePending"));
    confirmation->pending(true);
    Settle();
    EXPECT_EQ(listener->events.back(), "delivered gem_pack_0");
}

TEST_F(StoreSimulatorTest, TheAdRemovalReceiptIsKeptAcrossRunsAndABuyAgainIsADuplicate) {
    Start();
    EXPECT_FALSE(listener->controller->FindProduct("remove_ads")->hasReceipt);
    Buy("remove_ads");
    EXPECT_TRUE(listener->controller->FindProduct("remove_ads")->hasReceipt);

    Restart();
    Start();
    EXPECT_TRUE(listener->controller->FindProduct("remove_ads")->hasReceipt);
    // Refused before the sheet opens, because the receipt from the first run is on the account.
    // That is why `asked` holds a single entry for two attempts.
    Buy("remove_ads");
    EXPECT_EQ(listener->events.back(), "failed remove_ads DuplicateTransaction");
    EXPECT_THAT(confirmation->asked, ElementsAre("remove_ads $2.99"));
    // Consumables keep no receipt.
    Buy("gem_pack_0");
    EXPECT_FALSE(listener->controller->FindProduct("gem_pack_0")->hasReceipt);
}

TEST_F(StoreSimulatorTest, APurchaseNotHandedOutIsDeliveredAgainAtEveryStartUntilItIs) {
    Start();
    listener->answer = PurchaseProcessingResult::Pending;
    Buy("gem_pack_4");
    ASSERT_EQ(simulator->Records().Unfinished().size(), 1u);

    // Killed before the game handed it out: the next start delivers it again, and the one after
    // that too while the game does not confirm it.
    for (int run = 0; run < 2; ++run) {
        Restart();
        // The new listener would answer Complete by default, so this must be set before Start
        // delivers the purchase; otherwise the second pass would have nothing to deliver.
        listener->answer = PurchaseProcessingResult::Pending;
        Start();
        Settle(0.1);
        EXPECT_THAT(listener->events, ElementsAre("initialized", "delivered gem_pack_4")) << run;
    }
    listener->controller->ConfirmPendingPurchase("gem_pack_4");
    EXPECT_THAT(simulator->Records().Unfinished(), IsEmpty());
    Restart();
    Start();
    Settle(0.1);
    EXPECT_THAT(listener->events, ElementsAre("initialized"));
}

TEST_F(StoreSimulatorTest, APaymentWaitingForApprovalIsDeliveredWhenApprovedInThisRunOrALaterOne) {
    Start();
    simulator->SetNextOutcome(*ScriptedOutcome::Parse("never"));
    listener->controller->InitiatePurchase("gem_pack_5");
    Settle(10.0);
    EXPECT_THAT(listener->events, ElementsAre("initialized"));
    // Delivers within the call: no frame runs between this line and the check.
    simulator->ApproveDeferred();
    EXPECT_THAT(listener->events, ElementsAre("initialized", "delivered gem_pack_5"));

    simulator->SetNextOutcome(*ScriptedOutcome::Parse("never"));
    listener->controller->InitiatePurchase("remove_ads");
    Settle();
    Restart();
    // Approving before the store has started changes nothing. The payment still waits after Start,
    // without a receipt, until the second approval delivers it.
    simulator->ApproveDeferred();
    Start();
    Settle(0.1);
    EXPECT_THAT(listener->events, ElementsAre("initialized"));
    EXPECT_FALSE(listener->controller->FindProduct("remove_ads")->hasReceipt);
    simulator->ApproveDeferred();
    EXPECT_THAT(listener->events, ElementsAre("initialized", "delivered remove_ads"));
    EXPECT_TRUE(listener->controller->FindProduct("remove_ads")->hasReceipt);
}

TEST_F(StoreSimulatorTest, RestoreDeliversTheReceiptsAgainOnGooglePlayOnly) {
    std::vector<bool> restored;
    // Called before any Initialize, so the restore reports false.
    simulator->RestoreTransactions([&](bool ok) { restored.push_back(ok); });
    Settle(0.1);
    EXPECT_THAT(restored, ElementsAre(false));

    Start();
    Buy("remove_ads");
    Buy("gem_pack_0");
    // Cleared so that only what the restore delivers is compared. The gem pack is missing from it
    // because consumables keep no receipt.
    listener->events.clear();
    listener->extensions->GooglePlay()->RestoreTransactions([&](bool ok) { restored.push_back(ok); });
    Settle();
    EXPECT_THAT(restored, ElementsAre(false, true));
    EXPECT_THAT(listener->events, ElementsAre("delivered remove_ads"));

    StoreSimulator apple(StoreOptions{.storeName = AppleAppStoreName});
    EXPECT_EQ(apple.GooglePlay(), nullptr);
}

TEST_F(StoreSimulatorTest, ADamagedAccountFileIsKeptAsideAndTheStoreStillStarts) {
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk
    // before Restart builds a store over it.
    std::ofstream(folder / "store_purchases.json") << "{\"receipts\":[";
    Restart();
    Start();
    EXPECT_THAT(listener->events, ElementsAre("initialized"));
    EXPECT_TRUE(std::filesystem::exists(folder / "store_purchases.json.corrupt"));
    // Buying and restarting once more shows that a fresh account file is written and read after
    // the damaged one was set aside.
    Buy("remove_ads");
    Restart();
    Start();
    EXPECT_TRUE(listener->controller->FindProduct("remove_ads")->hasReceipt);
}

TEST_F(StoreSimulatorTest, ADetachedListenerHearsNothingAndTheChargeStaysOnTheAccount) {
    Start();
    listener->controller->InitiatePurchase("gem_pack_0");
    confirmation->pending(true);
    // The payment was accepted but needs 0.8 s, so the listener leaves while it is still running.
    // The charge then ends up as an unfinished record instead of a delivery.
    simulator->Detach(*listener);
    Settle();
    EXPECT_THAT(listener->events, ElementsAre("initialized"));
    EXPECT_EQ(simulator->Records().Unfinished().size(), 1u);
}

}  // namespace
}  // namespace store
