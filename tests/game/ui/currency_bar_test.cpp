// The gold and gem bars follow their own balance and count to each new one over a second, at the
// game's 1/60 s frames.
#include "game/ui/currency_bar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"
#include "tests/game/ui/shop_services_fixture.h"

namespace game {
namespace {

class CurrencyBarTest : public ShopServicesTest {
  protected:
    std::string Shown(const CurrencyBar& bar) const {
        return bar.GetNode().FindDescendant("Amount")->GetBehaviour<engine::Label>()->Text();
    }
};

TEST_F(CurrencyBarTest, ShowsTheBalanceAndCountsToANewOneOverASecond) {
    GoldBar& bar = GoldBar::Show(canvas.GetNode(), store);
    EXPECT_EQ(Shown(bar), "1000");
    store->AddBalance("gold", 1000);
    EXPECT_EQ(bar.Amount(), 1000) << "the count starts on the next frame";
    RunFrames(15);
    EXPECT_EQ(Shown(bar), "1250");
    RunFrames(15);
    EXPECT_EQ(Shown(bar), "1500");
    RunFrames(31);  // past 1 s, however the frame times add up
    EXPECT_EQ(Shown(bar), "2000");
    EXPECT_EQ(bar.Amount(), 2000);
}

TEST_F(CurrencyBarTest, ASecondChangeCountsOnFromWhereTheFirstHadGot) {
    GoldBar& bar = GoldBar::Show(canvas.GetNode(), store);
    store->AddBalance("gold", 1000);
    RunFrames(30);
    ASSERT_EQ(bar.Amount(), 1500);
    store->AddBalance("gold", -1900);  // balance 100: a spend in the middle of the count
    RunFrames(30);
    EXPECT_EQ(bar.Amount(), 800) << "half-way from 1500 to 100";
    RunFrames(31);
    EXPECT_EQ(Shown(bar), "100");
}

TEST_F(CurrencyBarTest, EachBarFollowsOnlyItsOwnItem) {
    GoldBar& gold = GoldBar::Show(canvas.GetNode(), store);
    GemBar& gem = GemBar::Show(canvas.GetNode(), store);
    store->AddBalance("gem", 40);
    store->AddBalance("free_gem", 5);
    RunFrames(61);
    EXPECT_EQ(Shown(gem), "40");
    EXPECT_EQ(Shown(gold), "1000");
}

TEST_F(CurrencyBarTest, TheFullRangeCountsWithoutOverflow) {
    store->AddBalance("gold", std::numeric_limits<int32_t>::min());
    store->AddBalance("gold", std::numeric_limits<int32_t>::min());  // held at the lowest balance
    GoldBar& bar = GoldBar::Show(canvas.GetNode(), store);
    ASSERT_EQ(bar.Amount(), std::numeric_limits<int32_t>::min());
    store->AddBalance("gold", std::numeric_limits<int32_t>::max());
    store->AddBalance("gold", std::numeric_limits<int32_t>::max());
    RunFrames(30);
    // Half-way from the lowest balance to the highest, give or take what 30 frame times summed in
    // floats miss of 0.5 s over a distance of 2^32.
    EXPECT_LT(std::abs(static_cast<int64_t>(bar.Amount())), 100000);
    RunFrames(31);
    EXPECT_EQ(bar.Amount(), store->GetBalance("gold"));
    EXPECT_GT(bar.Amount(), std::numeric_limits<int32_t>::max() - 2);
}

TEST_F(CurrencyBarTest, ThePlusButtonRunsTheOwnersCallbackAndAGoneBarNoLongerListens) {
    GoldBar& bar = GoldBar::Show(canvas.GetNode(), store);
    int pluses = 0;
    bar.GetNode().FindDescendant("Plus")->GetBehaviour<engine::Button>()->Press();  // nothing set: no-op
    bar.SetPlusPressedCallback([&] { ++pluses; });
    bar.GetNode().FindDescendant("Plus")->GetBehaviour<engine::Button>()->Press();
    EXPECT_EQ(pluses, 1);
    store->AddBalance("gold", 10);
    bar.GetNode().Destroy();
    RunFrames(2);
    // A bar that still listened would be written to after it was freed (caught under ASan).
    store->AddBalance("gold", 10);
    RunFrames(61);
    EXPECT_EQ(store->GetBalance("gold"), 1020);
}

}  // namespace
}  // namespace game
