/*
 * Tests the stock of bought boosters against a real preferences file: counting, announcing, saving
 * by type name and loading again. Each test starts with a manager opened over an empty file, and
 * an observer records which type changed and what count the manager gave at that moment. Tests
 * then compare these records, the stored JSON and the number of writes.
 */
#include "game/services/shop_booster_manager.h"

#include <limits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/services/saved_store.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ShopBoosterManagerTest : public servicetest::SavedStore {
  protected:
    void SetUp() override {
        SavedStore::SetUp();
        Open();
    }

    // Can run again within a test to load the stock anew. It does not clear the recorded changes.
    void Open() {
        stock = std::make_shared<DefaultShopBoosterManager>(data);
        Ready(*stock);
        // The count is read inside the callback, so countsSeen shows that the new count is already
        // in place when the change is announced.
        stock->AddObserver(ShopBoosterObserver{.OnNumBoosterChanged = [this](BoosterType type) {
            changed.push_back(type);
            countsSeen.push_back(stock->CountBooster(type));
        }});
    }

    std::shared_ptr<DefaultShopBoosterManager> stock;
    std::vector<BoosterType> changed;
    std::vector<int32_t> countsSeen;
};

TEST_F(ShopBoosterManagerTest, ANewPlayerHasNothingInStockAndNothingIsWritten) {
    EXPECT_THAT(stock->AllBoosters(), IsEmpty());
    for (int32_t value = 0; value <= static_cast<int32_t>(BoosterType::MegaHeart); ++value) {
        EXPECT_EQ(stock->CountBooster(static_cast<BoosterType>(value)), 0);
    }
    EXPECT_EQ(prefs->writes, 0);
}

TEST_F(ShopBoosterManagerTest, BuyingAddsAnnouncesTheNewCountAndSavesByName) {
    stock->BuyBooster(BoosterType::Heart, 2);
    stock->BuyBooster(BoosterType::Heart, 2);
    stock->BuyBooster(BoosterType::Shield, 1);
    EXPECT_EQ(stock->CountBooster(BoosterType::Heart), 4);
    EXPECT_THAT(changed, ElementsAre(BoosterType::Heart, BoosterType::Heart, BoosterType::Shield));
    EXPECT_THAT(countsSeen, ElementsAre(2, 4, 1));
    EXPECT_EQ(Stored("shop_booster"), R"({"boosters":{"Heart":4,"Shield":1}})");

    Restart();
    Open();
    EXPECT_EQ(stock->CountBooster(BoosterType::Heart), 4);
    EXPECT_EQ(stock->CountBooster(BoosterType::Shield), 1);
}

TEST_F(ShopBoosterManagerTest, UsingNeverGoesBelowZeroAndATypeNeverBoughtIsLeftAlone) {
    stock->BuyBooster(BoosterType::Shield, 2);
    changed.clear();
    const int writes = prefs->writes;

    stock->UseBooster(BoosterType::ThroughBomb, 1);
    EXPECT_THAT(changed, IsEmpty());
    EXPECT_EQ(prefs->writes, writes);
    EXPECT_FALSE(stock->AllBoosters().contains(BoosterType::ThroughBomb));

    // Using 5 of 2 ends at 0, not at -3.
    stock->UseBooster(BoosterType::Shield, 5);
    EXPECT_EQ(stock->CountBooster(BoosterType::Shield), 0);
    EXPECT_THAT(changed, ElementsAre(BoosterType::Shield));
    // The emptied entry stays, so using it again still announces.
    stock->UseBooster(BoosterType::Shield, 1);
    EXPECT_THAT(changed, ElementsAre(BoosterType::Shield, BoosterType::Shield));
    EXPECT_EQ(Stored("shop_booster"), R"({"boosters":{"Shield":0}})");
}

TEST_F(ShopBoosterManagerTest, CountsStopAtTheLimitsOfTheirNumbers) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    stock->BuyBooster(BoosterType::Fire, kMax);
    // One more than kMax would overflow int32_t, so the count has to stay at kMax.
    stock->BuyBooster(BoosterType::Fire, 1);
    EXPECT_EQ(stock->CountBooster(BoosterType::Fire), kMax);
    stock->BuyBooster(BoosterType::Bomb, 1);
    // Using a negative number adds: 1 + 2147483648 is 2 above kMax, so the count is held at kMax.
    stock->UseBooster(BoosterType::Bomb, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(stock->CountBooster(BoosterType::Bomb), kMax);
}

TEST_F(ShopBoosterManagerTest, AStoredBoosterThisBuildDoesNotKnowStartsAnEmptyStock) {
    prefs->SetString("shop_booster", R"({"boosters":{"Heart":2,"Rocket":1}})");
    Open();
    // Heart is a known type, yet its 2 are dropped too: one unknown name refuses the whole
    // document.
    EXPECT_THAT(stock->AllBoosters(), IsEmpty());
    EXPECT_EQ(Stored("shop_booster.corrupt"), R"({"boosters":{"Heart":2,"Rocket":1}})");
}

}  // namespace
}  // namespace game
