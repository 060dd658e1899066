// The shipped overlay and dialog layouts: the block overlay swallows every press until it is taken
// away, and a press on a dialog's dim background goes nowhere else.
#include "game/ui/block_dialog.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/ui/dialog_fade_background.h"
#include "game/ui/quit_dialog.h"
#include "game/ui/reward_info_dialog.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/layout.h"
#include "tests/game/ui/ui_screen_fixture.h"

namespace game {
namespace {

class ShippedLayoutTest : public UiScreenTest {
  protected:
    void SetUp() override {
        engine::Assets::SetRoot(std::filesystem::path(BOOMGRID_SOURCE_DIR) / "assets");
        auto& button = canvas.GetNode().CreateChild("Play").AddBehaviour<engine::Button>();
        button.SetSize({1280.0f, 720.0f});
        button.SetOnClick([this] { ++presses; });
    }
    void TearDown() override {
        engine::Layout::ClearCache();
        engine::Assets::SetRoot({});
    }
    int presses = 0;
};

TEST_F(ShippedLayoutTest, TheBlockOverlaySwallowsPressesUntilItIsHidden) {
    BlockDialog& block = BlockDialog::Show(canvas);
    Tap({100.0f, 100.0f});
    Tap({1200.0f, 650.0f});
    input.InjectKeyDown(SDL_SCANCODE_RETURN);
    RunFrames(1);
    EXPECT_EQ(presses, 0);
    block.Hide();
    EXPECT_EQ(canvas.GetNode().FindDescendant("BlockDialog"), nullptr) << "gone at once, no animation";
    Tap({100.0f, 100.0f});
    EXPECT_EQ(presses, 1);
}

TEST_F(ShippedLayoutTest, APressBesideTheDialogReachesOnlyItsBackground) {
    QuitDialog& dialog = QuitDialog::Show(canvas);
    ASSERT_NE(dialog.FadeBackground(), nullptr);
    int backgroundPresses = 0;
    dialog.FadeBackground()->SetPressedCallback([&] { ++backgroundPresses; });
    RunFrames(16);
    Tap({40.0f, 680.0f});
    EXPECT_EQ(backgroundPresses, 1);
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(dialog.IsActive()) << "the background does not close the dialog";
    // Keys never land on the background: the focus stays on the dialog's buttons.
    ASSERT_NE(canvas.Focused(), nullptr);
    EXPECT_EQ(canvas.Focused()->GetNode().Name(), "No");
}

TEST_F(ShippedLayoutTest, TheRewardInfoDialogShowsItsTypeAndClosesItselfAfterOneAndAHalfSeconds) {
    RewardInfoDialog& dialog = RewardInfoDialog::Show(canvas);
    dialog.SetType(RewardInfoDialog::DialogType::RewardReviveByCoin);
    std::optional<std::int32_t> result;
    dialog.SetDidHideCallback([&](std::int32_t value) { result = value; });
    const auto shown = [&](const char* name) {
        return canvas.GetNode().FindDescendant(name)->IsActiveInWorld();
    };
    RunFrames(16);
    EXPECT_TRUE(shown("ReviveByCoinContent"));
    EXPECT_FALSE(shown("CoinContent"));
    EXPECT_FALSE(shown("ReviveByAdsContent"));
    RunFrames(72);  // 88 frames of 1/60 s: still up
    EXPECT_TRUE(dialog.IsActive());
    RunFrames(3);  // past 1.5 s: it starts to close by itself
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_FALSE(result.has_value());
    RunFrames(16);  // and is gone 0.25 s later, reporting Close
    EXPECT_EQ(result, static_cast<std::int32_t>(RewardInfoDialog::Result::Close));
    EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace game
