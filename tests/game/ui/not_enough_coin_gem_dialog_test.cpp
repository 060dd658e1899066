// The not-enough dialog: a watched ad pays its form's reward and closes it with WatchAds, a refused
// one pays nothing and leaves it open, and an ad still running when the dialog goes never touches it.
#include "game/ui/not_enough_coin_gem_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/service_locator.h"
#include "game/ui/dialog_events.h"
#include "game/ui/reward_info_dialog.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "tests/game/ui/shop_services_fixture.h"

namespace game {
namespace {

using DialogType = NotEnoughCoinGemDialog::DialogType;
using Result = NotEnoughCoinGemDialog::Result;

// Drives the not-enough dialog over a real store and ads answered by hand. A test opens a form,
// presses a button by name, settles the ad with `ads->Answer` and runs frames until the closing
// animation has ended and the hide callback has filled `result`. The screen and click reports go
// through `DialogEvents::Current()`, which is shared state, so SetUp installs this test's handlers
// and TearDown replaces them with empty ones.
class NotEnoughCoinGemDialogTest : public ShopServicesTest {
  protected:
    void SetUp() override {
        ShopServicesTest::SetUp();
        DialogEvents::Current() = DialogEvents{
            .screenShown =
                [this](std::string_view screen) { reports.push_back("show " + std::string(screen)); },
            .screenGone =
                [this](std::string_view screen) { reports.push_back("gone " + std::string(screen)); },
            .clicked = [this](std::string_view button) { reports.push_back("click " + std::string(button)); },
        };
    }
    void TearDown() override {
        DialogEvents::Current() = DialogEvents{};
        ShopServicesTest::TearDown();
    }

    NotEnoughCoinGemDialog& Open(DialogType type) {
        auto& dialog =
            Dialog::ShowPrefab<NotEnoughCoinGemDialog>(canvas, NotEnoughCoinGemDialog::Prefab, ads, store);
        // The form is chosen after the prefab is shown but before a frame runs, so the dialog
        // grows in with the right content.
        dialog.SetType(type);
        // The dialog hands its result over as a plain integer, cast back here to the enum the
        // tests compare.
        dialog.SetDidHideCallback([this](std::int32_t value) { result = static_cast<Result>(value); });
        RunFrames(16);  // grown in
        return dialog;
    }
    // Calls the button's Press directly, without asking the canvas whether it may be pressed. A
    // failed assertion leaves this helper alone, and the test that called it goes on.
    void Press(const char* name) {
        auto* button = dynamic_cast<engine::Button*>(canvas.FindWidget(name));
        ASSERT_NE(button, nullptr) << name;
        button->Press();
    }
    bool Has(const char* name) const { return canvas.GetNode().FindDescendant(name) != nullptr; }

    // Empty until the hide callback has run, which lets a test tell "not closed yet" from any
    // result.
    std::optional<Result> result;
    std::vector<std::string> reports;
};

TEST_F(NotEnoughCoinGemDialogTest, AWatchedAdPaysTheFormsRewardThenClosesWithWatchAds) {
    // The balances expected after the ad, from a start of 1000 gold and no gems: the coin form
    // adds 1000 gold (2000, 0), the gem form adds 40 gems (1000, 40).
    const struct {
        DialogType type;
        int32_t gold;
        int32_t gem;
    } cases[] = {{DialogType::NotEnoughCoin, 2000, 0}, {DialogType::NotEnoughGem, 1000, 40}};
    for (const auto& form : cases) {
        SCOPED_TRACE(static_cast<int>(form.type));
        // The store has no setter here, so the difference is added. The second round starts with
        // the 2000 gold of the first and adds 1000 - 2000 = -1000.
        store->AddBalance("gold", 1000 - store->GetBalance("gold"));
        store->AddBalance("gem", -store->GetBalance("gem"));
        result.reset();
        Open(form.type);
        EXPECT_EQ(canvas.GetNode().FindDescendant("CoinContent")->IsActiveSelf(),
                  form.type == DialogType::NotEnoughCoin);
        EXPECT_EQ(canvas.GetNode().FindDescendant("GemContent")->IsActiveSelf(),
                  form.type == DialogType::NotEnoughGem);
        Press("Ads");
        RunFrames(1);
        EXPECT_TRUE(Has("BlockDialog")) << "the overlay stands while the ad runs";
        ads->Answer(true);
        // No frame runs between the answer and these checks, so the overlay must go and the reward
        // must be paid within Answer itself.
        EXPECT_FALSE(Has("BlockDialog"));
        EXPECT_EQ(store->GetBalance("gold"), form.gold);
        EXPECT_EQ(store->GetBalance("gem"), form.gem);
        EXPECT_FALSE(result.has_value()) << "reported after the closing animation";
        RunFrames(16);
        EXPECT_EQ(result, Result::WatchAds);
        EXPECT_FALSE(Has("NotEnoughCoinGemDialog"));
    }
    // `reports` is not cleared between the rounds, so it holds both. The exact comparison also
    // shows that the overlay adds no entry of its own.
    EXPECT_EQ(reports,
              (std::vector<std::string>{"show not_enough_dialog", "click ads", "gone not_enough_dialog",
                                        "show not_enough_dialog", "click ads", "gone not_enough_dialog"}));
}

TEST_F(NotEnoughCoinGemDialogTest, ARefusedAdPaysNothingAndTheDialogStaysUsable) {
    NotEnoughCoinGemDialog& dialog = Open(DialogType::NotEnoughCoin);
    Press("Ads");
    ads->Answer(false);
    // A close takes 16 frames elsewhere in these tests, so after 30 a dialog that had begun to
    // close would be gone.
    RunFrames(30);
    EXPECT_FALSE(Has("BlockDialog"));
    EXPECT_TRUE(dialog.IsActive());
    EXPECT_EQ(store->GetBalance("gold"), 1000);
    EXPECT_FALSE(result.has_value());
    Press("Ads");  // a second try asks again
    EXPECT_EQ(ads->requests, 2);
    // Settled before Shop is pressed, so no ad is pending and the result below can come from the
    // Shop button alone.
    ads->Answer(false);
    Press("Shop");
    RunFrames(16);
    EXPECT_EQ(result, Result::GoToShop);
}

TEST_F(NotEnoughCoinGemDialogTest, AnAdEndingAfterTheDialogWentStillPaysButTouchesNothingGone) {
    NotEnoughCoinGemDialog& dialog = Open(DialogType::NotEnoughGem);
    Press("Ads");
    // The screen is left while the ad runs: dialog and overlay go with it.
    dialog.GetNode().Destroy();
    canvas.GetNode().FindDescendant("BlockDialog")->Destroy();
    // Frames run between the destruction and the answer, so the ad ends when dialog and overlay
    // are already gone.
    RunFrames(2);
    ads->Answer(true);
    RunFrames(16);
    EXPECT_EQ(store->GetBalance("gem"), 40) << "the player watched it to the end";
    // The payment does not depend on the dialog, but the hide callback does: it was never called.
    EXPECT_FALSE(result.has_value());
}

TEST_F(NotEnoughCoinGemDialogTest, OpenShowsTheMatchingRewardInfoAfterAWatchedAd) {
    // `Open` is given no services, so they are provided through the locator. The cast registers
    // the ads under the interface; without it the concrete test type would be deduced.
    brenvik::ServiceLocator::Provide(std::shared_ptr<IAdsManager>(ads));
    brenvik::ServiceLocator::Provide(store);
    const std::pair<DialogType, const char*> cases[] = {{DialogType::NotEnoughCoin, "CoinContent"},
                                                        {DialogType::NotEnoughGem, "GemContent"}};
    for (const auto& [type, content] : cases) {
        SCOPED_TRACE(content);
        result.reset();
        NotEnoughCoinGemDialog::Open(canvas, type, [this](Result value) { result = value; });
        RunFrames(16);
        Press("Ads");
        ads->Answer(true);
        // These frames let the first dialog shrink away and the reward info take its place.
        RunFrames(16);
        EXPECT_EQ(result, Result::WatchAds);
        ASSERT_TRUE(Has("RewardInfoDialog"));
        // The search starts at the reward dialog because the not-enough dialog has children with
        // the same content names.
        EXPECT_TRUE(
            canvas.GetNode().FindDescendant("RewardInfoDialog")->FindDescendant(content)->IsActiveSelf());
        // At 60 frames a second, 1.5 s and 0.25 s make 90 + 15 = 105 frames, one fewer than run
        // here.
        RunFrames(106);  // it closes by itself after 1.5 s and shrinks away in 0.25 s
        EXPECT_FALSE(Has("RewardInfoDialog"));
    }
    // The balances are not reset between the rounds, so they hold both rewards: 1000 + 1000 gold
    // and 0 + 40 gems.
    EXPECT_EQ(store->GetBalance("gold"), 2000);
    EXPECT_EQ(store->GetBalance("gem"), 40);
    brenvik::ServiceLocator::ResetForTests();
}

}  // namespace
}  // namespace game
