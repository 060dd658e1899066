/*
 * Tests the store's balances, its catalogue and its purchases over a real preferences file. Most
 * tests use the store made by StoreHelper, which comes with the game's items, and read the events
 * its observer writes down as text. The tests about nested and looping items build a bare
 * DefaultStoreManager and register their own. A purchase checks the costs and gives the gains but
 * takes no payment, which several of the expected balances depend on.
 */
#include "game/services/store_manager.h"

#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/services/saved_store.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class StoreManagerTest : public servicetest::SavedStore {
  protected:
    void SetUp() override {
        SavedStore::SetUp();
        Open();
    }

    /// The game's store over the saved file, with every event written down.
    void Open() {
        store = StoreHelper::CreateStoreManager(data);
        Ready(*store);
        store->AddObserver(StoreObserver{
            .OnItemBalanceChanged =
                [this](const std::string& id, int32_t balance, int32_t change) {
                    // The balance is also read back from the store during the event. "was" shows
                    // the old value, because the change is announced before it is stored, so an
                    // observer has to use the `balance` it is handed.
                    events.push_back("Balance " + id + " " + std::to_string(balance) + " " +
                                     std::to_string(change) + " (was " +
                                     std::to_string(store->GetBalance(id)) + ")");
                },
            .OnItemPurchaseStarted = [this](const std::string& id) { events.push_back("Started " + id); },
            .OnItemPurchaseSucceeded = [this](const std::string& id) { events.push_back("Succeeded " + id); },
            .OnItemPurchaseFailed = [this](const std::string& id) { events.push_back("Failed " + id); },
        });
    }

    std::shared_ptr<IStoreManager> store;
    std::vector<std::string> events;
};

TEST_F(StoreManagerTest, ANewPlayerHasTheStartingGoldAndNothingIsWrittenUntilAChange) {
    EXPECT_EQ(store->GetBalance("gold"), 1000);
    EXPECT_EQ(store->GetBalance("gem"), 0);
    EXPECT_EQ(store->GetBalance("remove_ads"), 0);
    EXPECT_EQ(prefs->writes, 0);
    // The 1000 gold is a default that the store supplies and not something saved on the first
    // start.
    EXPECT_EQ(Stored("store_manager"), "");

    ASSERT_TRUE(store->Purchase("free_gem"));
    // The first change writes the starting gold along with the gems, while remove_ads, which
    // nothing has touched, is left out.
    EXPECT_EQ(Stored("store_manager"), R"({"balances":{"gem":40,"gold":1000}})");
    Restart();
    Open();
    EXPECT_EQ(store->GetBalance("gem"), 40);
    EXPECT_EQ(store->GetBalance("gold"), 1000);
}

TEST_F(StoreManagerTest, TheCatalogueHoldsTheFourteenItemsWithTheirCostsAndGains) {
    struct Row {
        const char* item;
        StoreAmounts costs;
        StoreAmounts gains;
    };
    const Row rows[] = {
        {"free_gem", {}, {{"gem", 40}}},
        {"gem_pack_0", {}, {{"gem", 80}}},
        {"gem_pack_1", {}, {{"gem", 400}}},
        {"gem_pack_2", {}, {{"gem", 1200}}},
        {"gem_pack_3", {}, {{"gem", 3000}}},
        {"gem_pack_4", {}, {{"gem", 6000}}},
        {"gem_pack_5", {}, {{"gem", 12000}}},
        {"remove_ads_pack", {}, {{"remove_ads", 1}}},
        {"gold_pack_0", {{"gem", 40}}, {{"gold", 1000}}},
        {"gold_pack_1", {{"gem", 200}}, {{"gold", 5000}}},
        {"gold_pack_2", {{"gem", 300}}, {{"gold", 10000}}},
        {"gold_pack_3", {{"gem", 400}}, {{"gold", 20000}}},
        {"gold_pack_4", {{"gem", 600}}, {{"gold", 30000}}},
        {"gold_pack_5", {{"gem", 1200}}, {{"gold", 80000}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        // Stops the test on an unknown item, before the pointers below are dereferenced.
        ASSERT_NE(store->GetItem(row.item), nullptr);
        EXPECT_EQ(store->GetItem(row.item)->ItemId(), row.item);
        // GetCosts and GetGains answer pointers, so the amounts are compared by value.
        EXPECT_EQ(*store->GetCosts(row.item), row.costs);
        EXPECT_EQ(*store->GetGains(row.item), row.gains);
    }
    // Balances are not items.
    for (const char* balance : {"gold", "gem", "remove_ads"}) {
        EXPECT_EQ(store->GetItem(balance), nullptr);
        EXPECT_EQ(store->GetCosts(balance), nullptr);
        EXPECT_EQ(store->GetGains(balance), nullptr);
    }
}

TEST_F(StoreManagerTest, AGoldPackNeedsItsGemsAndLeavesThePayingToTheSeller) {
    // One gem short of the 40 that gold_pack_0 costs.
    store->AddBalance("gem", 39);
    events.clear();
    EXPECT_FALSE(store->CanPurchase("gold_pack_0"));
    EXPECT_FALSE(store->Purchase("gold_pack_0"));
    EXPECT_THAT(events, ElementsAre("Started gold_pack_0", "Failed gold_pack_0"));
    EXPECT_EQ(store->GetBalance("gem"), 39);
    EXPECT_EQ(store->GetBalance("gold"), 1000);
    // Taken after the refused purchase, so the count below covers only what follows.
    const int writes = prefs->writes;

    store->AddBalance("gem", 1);
    events.clear();
    EXPECT_TRUE(store->CanPurchase("gold_pack_0"));
    EXPECT_TRUE(store->Purchase("gold_pack_0"));
    EXPECT_THAT(events, ElementsAre("Started gold_pack_0", "Balance gold 2000 1000 (was 1000)",
                                    "Succeeded gold_pack_0"));
    EXPECT_EQ(store->GetBalance("gold"), 2000);
    // The 40 gems are still there: Purchase only checks that they are present, and the caller has
    // to take them off with AddBalance.
    EXPECT_EQ(store->GetBalance("gem"), 40);
    // One write for the added gem and one for the gold gained.
    EXPECT_EQ(prefs->writes, writes + 2);
}

TEST_F(StoreManagerTest, BalancesHaveNoFloorAndEveryChangeIsAnnouncedWithTheOldBalanceStillStored) {
    store->AddBalance("gem", 20);
    store->AddBalance("gem", -50);
    // A change of 0 is still announced and saved, which makes the third event and the third write.
    store->AddBalance("gem", 0);
    EXPECT_THAT(events, ElementsAre("Balance gem 20 20 (was 0)", "Balance gem -30 -50 (was 20)",
                                    "Balance gem -30 0 (was -30)"));
    EXPECT_EQ(store->GetBalance("gem"), -30);
    EXPECT_EQ(prefs->writes, 3);
    EXPECT_EQ(Stored("store_manager"), R"({"balances":{"gem":-30,"gold":1000}})");
}

TEST_F(StoreManagerTest, BalancesStopAtTheLimitsOfTheirNumbers) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    store->AddBalance("gem", kMax);
    store->AddBalance("gem", 1);
    EXPECT_EQ(store->GetBalance("gem"), kMax);
    // kMax + kMin is -1, so the first call stays in range. The second would go below kMin and is
    // held there.
    store->AddBalance("gem", kMin);
    store->AddBalance("gem", kMin);
    EXPECT_EQ(store->GetBalance("gem"), kMin);
    // The announced change is the amount asked for, kMin, although the balance moved only from -1
    // to kMin, one less than that.
    EXPECT_EQ(events.back(),
              "Balance gem " + std::to_string(kMin) + " " + std::to_string(kMin) + " (was -1)");
}

TEST_F(StoreManagerTest, ItemsWithoutCostsAreGrantedEveryTime) {
    EXPECT_TRUE(store->Purchase("remove_ads_pack"));
    EXPECT_TRUE(store->Purchase("remove_ads_pack"));
    // remove_ads is a plain count like the others, so buying the pack twice gives 2.
    EXPECT_EQ(store->GetBalance("remove_ads"), 2);
    EXPECT_TRUE(store->Purchase("gem_pack_5"));
    EXPECT_EQ(store->GetBalance("gem"), 12000);
}

TEST_F(StoreManagerTest, AnUnknownItemCannotBeBought) {
    // "gold" names a balance and no item. The attempt still announces its start and its failure,
    // but writes nothing.
    EXPECT_FALSE(store->CanPurchase("gold"));
    EXPECT_FALSE(store->Purchase("gold"));
    EXPECT_THAT(events, ElementsAre("Started gold", "Failed gold"));
    EXPECT_EQ(prefs->writes, 0);
}

TEST_F(StoreManagerTest, RegisteringKeepsTheFirstOfAnIdentifier) {
    auto second = std::make_shared<StoreItem>("free_gem");
    second->AddGain("gold", 5);
    // Returns false for an identifier already taken and for null. The refused item changes
    // nothing: free_gem still gives 40 gems and no gold.
    EXPECT_FALSE(store->RegisterItem(second));
    EXPECT_FALSE(store->RegisterItem(nullptr));
    EXPECT_EQ(*store->GetGains("free_gem"), (StoreAmounts{{"gem", 40}}));
}

// Items naming other items: costs are checked and gains given through them, times the amounts.
TEST_F(StoreManagerTest, NestedItemsMultiplyTheirCostsAndGains) {
    // Built directly, without the helper's catalogue, so "gold_pack_0" is still free to be
    // registered here.
    DefaultStoreManager nested(data);
    Ready(nested);
    auto bundle = std::make_shared<StoreItem>("bundle");
    // A cost or gain may name another item, whose own amounts are then multiplied. Three packs at
    // 40 gems make a cost of 120, and two packs give 2000 gold.
    bundle->AddCost("gold_pack_0", 3).AddGain("gold_pack_0", 2).AddGain("gem", 5);
    auto pack = std::make_shared<StoreItem>("gold_pack_0");
    pack->AddCost("gem", 40).AddGain("gold", 1000);
    ASSERT_TRUE(nested.RegisterItem(pack));
    ASSERT_TRUE(nested.RegisterItem(bundle));

    // One gem below the 120 the bundle needs.
    nested.AddBalance("gem", 119);
    EXPECT_FALSE(nested.CanPurchase("bundle"));
    nested.AddBalance("gem", 1);
    ASSERT_TRUE(nested.Purchase("bundle"));
    // Two gold packs' gold without their gem cost, then the bundle's own gems.
    EXPECT_EQ(nested.GetBalance("gold"), 1000 + 2000);
    // The 120 gems are not taken, and the bundle adds its 5.
    EXPECT_EQ(nested.GetBalance("gem"), 125);
}

TEST_F(StoreManagerTest, AnItemThatWouldGainOrCostItselfIsRefused) {
    DefaultStoreManager loops(data);
    Ready(loops);
    auto a = std::make_shared<StoreItem>("a");
    // "b" is not registered yet. That is allowed, and so a loop can only be noticed when the item
    // that closes it arrives.
    a->AddGain("b", 1);
    auto b = std::make_shared<StoreItem>("b");
    // Would close the loop a, b, a through gains. The item registered last is refused and "a"
    // stays.
    b->AddGain("gem", 1).AddGain("a", 1);
    auto self = std::make_shared<StoreItem>("self");
    self->AddCost("self", 1);
    auto c = std::make_shared<StoreItem>("c");
    c->AddCost("d", 1);
    auto d = std::make_shared<StoreItem>("d");
    // Closes a loop through costs: c costs d and d costs c.
    d->AddCost("c", 1).AddGain("c", 1);
    ASSERT_TRUE(loops.RegisterItem(a));
    EXPECT_FALSE(loops.RegisterItem(b));
    EXPECT_FALSE(loops.RegisterItem(self));
    ASSERT_TRUE(loops.RegisterItem(c));
    EXPECT_FALSE(loops.RegisterItem(d));
    EXPECT_EQ(loops.GetItem("b"), nullptr);
    EXPECT_EQ(loops.GetItem("d"), nullptr);
    // "b" was never registered, so "a" gives a balance called "b".
    EXPECT_TRUE(loops.Purchase("a"));
    EXPECT_EQ(loops.GetBalance("b"), 1);
}

// Compares the two tasks themselves, not their results: a second call has to hand back the task of
// the first and not load again.
TEST_F(StoreManagerTest, InitializeIsStartedOnceAndTheSameTaskAnswered) {
    DefaultStoreManager once(data);
    auto first = once.Initialize();
    EXPECT_TRUE(first == once.Initialize());
}

}  // namespace
}  // namespace game
