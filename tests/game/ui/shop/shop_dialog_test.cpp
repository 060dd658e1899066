// The shop dialog itself: its tabs and pages, its bars' plus buttons, its close button, and presses
// ignored while it grows in.
#include "game/ui/shop/shop_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/dialog_events.h"
#include "game/ui/shop/item_shop_tab.h"
#include "tests/game/ui/shop/shop_fixture.h"

namespace game {
namespace {

// Reads the colour from the caption's style, the value the tab changes when it is selected or
// left.
SDL_Color TextColor(const ItemShopTab& tab) {
    return tab.GetButton().Caption().Style().color;
}

// Opens the shop once per tab and, inside each opening, compares all three tabs and pages, so a
// page left showing beside the selected one fails too.
TEST_F(ShopTest, EachOpenerSeesItsTabSelectedWithItsPageAloneAndTheRightColours) {
    for (const ShopTabType type : {ShopTabType::Gem, ShopTabType::Gold, ShopTabType::Booster}) {
        ShopDialog& shop = Open(type);
        EXPECT_EQ(shop.SelectedTab(), type);
        // These three lists are indexed by the value of ShopTabType, so their order must stay Gem,
        // Gold, Booster.
        const char* const pages[] = {"GemPage", "GoldPage", "BoosterPage"};
        const char* const labels[] = {"GEM PACK", "COIN PACK", "BOOSTER PACK"};
        const char* const tabs[] = {"GemTab", "GoldTab", "BoosterTab"};
        for (const ShopTabType other : {ShopTabType::Gem, ShopTabType::Gold, ShopTabType::Booster}) {
            const auto index = static_cast<std::size_t>(other);
            const ItemShopTab& tab = shop.TabItem(other);
            const bool selected = other == type;
            EXPECT_EQ(tab.IsSelected(), selected);
            EXPECT_EQ(tab.GetButton().Caption().Text(), labels[index]);
            EXPECT_EQ(Widget(pages[index]).IsShown(), selected) << pages[index];
            EXPECT_EQ(Widget(std::string(tabs[index]) + "/Highlight").IsShown(), selected) << tabs[index];
            const SDL_Color color = TextColor(tab);
            // Only red tells the two states apart: a selected caption is white (255, 255, 255),
            // the others are (0, 255, 255).
            EXPECT_EQ(color.r, selected ? 255 : 0);
            EXPECT_EQ((std::vector<int>{color.g, color.b, color.a}), (std::vector<int>{255, 255, 255}));
        }
        EXPECT_EQ(Text("Tab"), labels[static_cast<std::size_t>(type)]);
        Press("ShopDialog/Close");
        RunFrames(16);
        // The close button reports 0 through the hide callback, once the closing animation has had
        // its 16 frames.
        EXPECT_EQ(closedWith, 0);
        EXPECT_FALSE(Has("ShopDialog"));
    }
}

TEST_F(ShopTest, TheTabsAndTheBarsPlusButtonsTurnThePageAndTheSelectedTabDoesNothing) {
    ShopDialog& shop = Open(ShopTabType::Booster);
    Press("GoldTab");
    EXPECT_EQ(shop.SelectedTab(), ShopTabType::Gold);
    // One known widget stands for each page here: a coin pack for the gold page, the heart offer
    // for the booster page.
    EXPECT_TRUE(Widget("GoldPack0").IsShown());
    EXPECT_FALSE(Widget("HeartOffer").IsShown());
    // Drops the sounds of the first press, so the list below belongs to the press on the tab
    // already selected. That press still clicks.
    audio->played.clear();
    Press("GoldTab");
    EXPECT_EQ(shop.SelectedTab(), ShopTabType::Gold);
    EXPECT_EQ(audio->played, std::vector<Audio>{Audio::Click});
    Press("GemBarPlace/Plus");
    EXPECT_EQ(shop.SelectedTab(), ShopTabType::Gem);
    Press("GoldBarPlace/Plus");
    EXPECT_EQ(shop.SelectedTab(), ShopTabType::Gold);
    // An out-of-range tab from an opener shows the gem page.
    EXPECT_EQ(ShopDialog::Show(canvas, 7, {}).SelectedTab(), ShopTabType::Gem);
}

TEST_F(ShopTest, NothingInTheShopActsWhileItGrowsInAndItReportsNoScreenAndNoClicks) {
    std::vector<std::string> reports;
    DialogEvents::Current() = DialogEvents{
        .screenShown = [&](std::string_view screen) { reports.push_back(std::string(screen)); },
        .clicked = [&](std::string_view button) { reports.push_back(std::string(button)); },
    };
    // Shown directly and not through the fixture's Open, which would run the 16 frames of growing
    // in before the test could press.
    ShopDialog& shop = ShopDialog::Show(canvas, ShopDialog::GoldTab,
                                        ShopServices{.store = store, .boosters = boosters, .audio = audio});
    // Exactly the price of the first coin pack, so a purchase that does not happen cannot be
    // blamed on too few gems.
    SetBalance("gem", 40);
    // The buttons are pressed without the fixture's Press, because that runs a frame after each
    // press.
    Widget<engine::Button>("GoldPack0").Press();
    Widget<engine::Button>("GemTab").Press();
    EXPECT_EQ(store->GetBalance("gold"), 1000);
    EXPECT_EQ(shop.SelectedTab(), ShopTabType::Gold);
    RunFrames(16);
    // The same two presses again, now that the shop has grown in, and this time both act.
    Press("GoldPack0");
    Press("GemTab");
    shop.AddGold(5);
    // The 1000 gold of the start, 1000 from the pack and 5 from AddGold.
    EXPECT_EQ(store->GetBalance("gold"), 2005);
    EXPECT_EQ(shop.SelectedTab(), ShopTabType::Gem);
    EXPECT_TRUE(reports.empty());
    // The handlers refer to the local `reports`, so they must go before it does.
    DialogEvents::Current() = DialogEvents{};
}

}  // namespace
}  // namespace game
