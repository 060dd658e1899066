// The shop's three pages: what each offer shows and what buying it takes and gives, the not-enough
// branches, and the gem page following a purchase service that gets ready late.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/not_enough_coin_gem_dialog.h"
#include "game/ui/shop/booster_offer.h"
#include "tests/game/ui/shop/shop_fixture.h"

namespace game {
namespace {

// Buys all six packs with a balance that matches the price exactly, and checks the labels, the two
// balances, the order of the two changes and the sound.
TEST_F(ShopTest, EachCoinPackShowsItsGoldAndGemPriceAndPaysTheGoldBeforeTakingTheGems) {
    struct Case {
        int pack;
        const char* amount;
        const char* cost;
        int32_t gems;
        int32_t gold;
    };
    // Price and amount appear twice, as the text on the card and as the number booked, so a label
    // that drifts from the real price fails.
    const Case cases[] = {{0, "x1000", "40", 40, 1000},     {1, "x5000", "200", 200, 5000},
                          {2, "x10000", "300", 300, 10000}, {3, "x20000", "400", 400, 20000},
                          {4, "x30000", "600", 600, 30000}, {5, "x80000", "1200", 1200, 80000}};
    Open(ShopTabType::Gold);
    std::vector<std::string> announced;
    // The observer notes the item and the signed change, in the order the store announces them.
    store->AddObserver(
        StoreObserver{.OnItemBalanceChanged = [&](const std::string& id, int32_t, int32_t change) {
            announced.push_back(id + " " + std::to_string(change));
        }});
    for (const Case& c : cases) {
        const std::string pack = "GoldPack" + std::to_string(c.pack);
        EXPECT_EQ(Text(pack + "/Amount"), c.amount) << pack;
        EXPECT_EQ(Text(pack + "/Cost"), c.cost) << pack;
        SetBalance("gem", c.gems);
        SetBalance("gold", 0);
        // Cleared after the balances are set, because SetBalance goes through the same store and
        // is announced to the same observer.
        announced.clear();
        audio->played.clear();
        Press(pack);
        EXPECT_EQ(store->GetBalance("gem"), 0) << pack;
        EXPECT_EQ(store->GetBalance("gold"), c.gold) << pack;
        // For the first pack this is "gold 1000" and then "gem -40"; the same entries the other
        // way round would fail.
        EXPECT_EQ(announced, (std::vector<std::string>{"gold " + std::to_string(c.gold),
                                                       "gem " + std::to_string(-c.gems)}))
            << pack;
        // The whole list is compared, so a pack that is paid for sounds the success without a
        // click before it.
        EXPECT_EQ(audio->played, std::vector<Audio>{Audio::BuyingSuccess}) << pack;
    }
}

TEST_F(ShopTest, OneGemShortOfACoinPackOpensTheGemFormWhoseShopButtonTurnsToTheGemPage) {
    ShopDialog& shop = Open(ShopTabType::Gold);
    // One below the price of 40, the nearest balance that must be refused.
    SetBalance("gem", 39);
    Press("GoldPack0");
    // Press has run one frame; these let the form that it opened grow in.
    RunFrames(16);
    EXPECT_EQ(store->GetBalance("gem"), 39);
    EXPECT_EQ(store->GetBalance("gold"), 1000);
    auto* notEnough = canvas.GetNode().FindDescendant("NotEnoughCoinGemDialog");
    ASSERT_NE(notEnough, nullptr);
    EXPECT_EQ(notEnough->GetBehaviour<NotEnoughCoinGemDialog>()->Type(),
              NotEnoughCoinGemDialog::DialogType::NotEnoughGem);
    Press("NotEnoughCoinGemDialog/Shop");
    // The form closes first; its result then turns the shop's page, so the tab is checked after
    // the closing frames.
    RunFrames(16);
    EXPECT_FALSE(Has("NotEnoughCoinGemDialog"));
    EXPECT_EQ(shop.SelectedTab(), ShopTabType::Gem);
    EXPECT_TRUE(Widget("GemPack0").IsShown());
    EXPECT_FALSE(Widget("GoldPack0").IsShown());
    EXPECT_FALSE(closedWith.has_value()) << "the shop stays open";
}

TEST_F(ShopTest, EachBoosterOfferIsBoughtForAThousandGoldTakenBeforeTheBoostersAreStocked) {
    Open(ShopTabType::Booster);
    // Matched to BoosterOffers by index, so a change in the order of that table must be repeated
    // here.
    const char* const names[] = {"HeartOffer",       "ShieldOffer", "ThroughSoftBlockOffer",
                                 "ThroughBombOffer", "FireOffer",   "BombOffer"};
    // Both observers write to this one list, which makes the order between the two services
    // visible: the store adds the item's id, the booster stock the word "booster".
    std::vector<std::string> order;
    store->AddObserver(StoreObserver{
        .OnItemBalanceChanged = [&](const std::string& id, int32_t, int32_t) { order.push_back(id); }});
    boosters->AddObserver(
        ShopBoosterObserver{.OnNumBoosterChanged = [&](BoosterType) { order.push_back("booster"); }});
    for (std::size_t index = 0; index < BoosterOffers.size(); ++index) {
        const BoosterOffer& offer = BoosterOffers[index];
        const std::string name = names[index];
        EXPECT_EQ(Text(name + "/Description"), offer.description);
        EXPECT_EQ(Text(name + "/Cost"), "1000");
        // Only the heart offer gives more than one, and only it says so.
        EXPECT_EQ(Widget(name + "/Amount").IsShown(), offer.amount > 1) << name;
        SetBalance("gold", 1000);
        // Refilling the gold to 1000 is announced as well, so the list is emptied after it and
        // before the purchase.
        order.clear();
        Press(name + "/Buy");
        EXPECT_EQ(store->GetBalance("gold"), 0) << name;
        // The stock starts empty and no type is bought twice, so the count equals the amount of
        // this one offer.
        EXPECT_EQ(boosters->CountBooster(offer.type), offer.amount) << name;
        EXPECT_EQ(order, (std::vector<std::string>{"gold", "booster"})) << name;
    }
    EXPECT_EQ(Text("HeartOffer/Amount"), "+2");
    // The purchases reach the saved data too. The text is compared as a whole, so a new order of
    // the keys fails as well as a wrong count.
    EXPECT_EQ(
        prefs->GetString("shop_booster", ""),
        R"({"boosters":{"Fire":1,"Bomb":1,"Heart":2,"Shield":1,"ThroughSoftBlock":1,"ThroughBomb":1}})");
}

TEST_F(ShopTest, ABoosterShortOfGoldOpensTheCoinFormAndAnAdGivesTheOfferFree) {
    ShopDialog& shop = Open(ShopTabType::Booster);
    // One gold below the price of 1000.
    SetBalance("gold", 999);
    Press("HeartOffer/Buy");
    RunFrames(16);
    EXPECT_EQ(store->GetBalance("gold"), 999);
    EXPECT_EQ(boosters->CountBooster(BoosterType::Heart), 0);
    auto* notEnough = canvas.GetNode().FindDescendant("NotEnoughCoinGemDialog");
    ASSERT_NE(notEnough, nullptr);
    EXPECT_EQ(notEnough->GetBehaviour<NotEnoughCoinGemDialog>()->Type(),
              NotEnoughCoinGemDialog::DialogType::NotEnoughCoin);
    Press("NotEnoughCoinGemDialog/Shop");
    RunFrames(16);
    EXPECT_EQ(shop.SelectedTab(), ShopTabType::Gold);

    // The form's Shop button has left the shop on the gold page, so the booster page is brought
    // back before its ad button is pressed.
    shop.ShowTab(ShopTabType::Booster);
    Press("HeartOffer/Ads");
    EXPECT_TRUE(Has("BlockDialog")) << "nothing is pressed twice while the ad runs";
    ads->Answer(false);
    RunFrames(1);
    EXPECT_FALSE(Has("BlockDialog"));
    EXPECT_EQ(boosters->CountBooster(BoosterType::Heart), 0);
    Press("HeartOffer/Ads");
    ads->Answer(true);
    RunFrames(1);
    // The refused ad gave nothing, so these two hearts come from the second ad alone.
    EXPECT_EQ(boosters->CountBooster(BoosterType::Heart), 2);
    // Neither the refused purchase nor the free offer has touched the gold.
    EXPECT_EQ(store->GetBalance("gold"), 999);
}

// Opens the page before the purchase service is ready, so the names and amounts must come from
// elsewhere while the prices stay empty.
TEST_F(ShopTest, TheGemPageShowsItsOffersAndPricesThatArriveAfterItOpened) {
    Open(ShopTabType::Gem);
    for (int pack = 0; pack < 6; ++pack) {
        EXPECT_EQ(Text("GemPack" + std::to_string(pack) + "/Name"), "Pack " + std::to_string(pack));
    }
    const std::vector<std::string> amounts = {"x80", "x400", "x1200", "x3000", "x6000", "x12000"};
    for (int pack = 0; pack < 6; ++pack) {
        EXPECT_EQ(Text("GemPack" + std::to_string(pack) + "/Amount"), amounts[pack]);
    }
    EXPECT_EQ(Text("FreeGem/Name"), "Free Gem");
    EXPECT_EQ(Text("FreeGem/Amount"), "x40");
    EXPECT_TRUE(Widget("FreeGem/FreeText").IsShown());
    EXPECT_EQ(Text("NoAds/Name"), "No Ads");
    EXPECT_FALSE(Widget("NoAds/Icon").IsShown());
    EXPECT_EQ(Text("NoAds/Amount"), "");
    // The store is not ready: no prices yet.
    EXPECT_EQ(Text("GemPack2/Cost"), "");
    EXPECT_EQ(Text("NoAds/Cost"), "");
    // Sets the service ready and tells its observers. No frame runs before the prices are read, so
    // the page must fill them in during that call.
    iap->BecomeReady();
    EXPECT_EQ(Text("GemPack0/Cost"), "$0.99");
    EXPECT_EQ(Text("GemPack2/Cost"), "$9.99");
    EXPECT_EQ(Text("NoAds/Cost"), "$2.99");
}

TEST_F(ShopTest, AGemPackWaitsUnderTheOverlayAndOnlyAPaidOneSoundsTheSuccess) {
    // Ready before the page opens, the usual order, where the prices are there from the start.
    iap->BecomeReady();
    Open(ShopTabType::Gem);
    // The failed purchase comes first, so the paid round also shows that a failure leaves the pack
    // usable. The test's purchase service delivers no gems itself, which is why sounds and overlay
    // are checked and not a balance.
    for (const bool paid : {false, true}) {
        audio->played.clear();
        Press("GemPack2");
        EXPECT_EQ(iap->purchases.back(), "gem_pack_2");
        EXPECT_TRUE(Has("BlockDialog")) << paid;
        iap->Answer(paid);
        RunFrames(1);
        EXPECT_FALSE(Has("BlockDialog")) << paid;
        // The press clicks in both rounds; the success sound follows once the purchase is answered
        // as paid.
        const std::vector<Audio> expected =
            paid ? std::vector<Audio>{Audio::Click, Audio::BuyingSuccess} : std::vector<Audio>{Audio::Click};
        EXPECT_EQ(audio->played, expected) << paid;
    }
}

TEST_F(ShopTest, AdRemovalShowsAsOwnedFromTheMomentItIsAndCannotBeBoughtAgain) {
    iap->BecomeReady();
    Open(ShopTabType::Gem);
    EXPECT_EQ(Text("NoAds/Cost"), "$2.99");
    Press("NoAds");
    EXPECT_EQ(iap->purchases, std::vector<std::string>{"remove_ads"});
    EXPECT_FALSE(Has("BlockDialog")) << "the store's own sheet answers this press";
    // Delivered the way the purchase service hands it out: the balance first.
    store->Purchase("remove_ads_pack");
    iap->owned.insert("remove_ads");
    iap->Answer(true);
    RunFrames(1);
    EXPECT_EQ(Text("NoAds/Cost"), "OWNED");
    Press("NoAds");
    // Still the one purchase from before: a press on an owned offer does not reach the service.
    EXPECT_EQ(iap->purchases.size(), 1U);

    // A late delivery (a payment approved after the shop opened) shows too.
    iap->owned.clear();
    // Taking the balance back to 0 is announced by the store, and the label returns to the price
    // without a frame.
    SetBalance("remove_ads", 0);
    EXPECT_EQ(Text("NoAds/Cost"), "$2.99");
    // The service's own list of owned items is empty now, so the balance alone must turn the label
    // to OWNED.
    store->Purchase("remove_ads_pack");
    EXPECT_EQ(Text("NoAds/Cost"), "OWNED");
}

TEST_F(ShopTest, AFreeGemIsBoughtOnlyForAnAdWatchedToTheEnd) {
    Open(ShopTabType::Gem);
    // Refused first, then watched. The total of 40 below is one reward, although two ads were
    // asked for.
    for (const bool watched : {false, true}) {
        Press("FreeGem");
        ads->Answer(watched);
        RunFrames(1);
    }
    EXPECT_EQ(store->GetBalance("gem"), 40);
    EXPECT_EQ(ads->requests, 2);
}

}  // namespace
}  // namespace game
