/*
 * Checks the state behind an on-screen button: its type, its number of uses, whether the counter
 * shows, and whether it was tapped. The type picks the icon and, together with the count, the
 * background. Changes to type, count or counter visibility call the redraw callback.
 */
#include "game/play/button_controller_view.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

// Icons are found by place, so the order must match the button types: Shield takes the second and
// ThroughSoftBlock the fourth.
const std::vector<std::string> kIcons = {"icon_bomb", "icon_shield", "icon_bomb_pass", "icon_block_pass"};
const std::array<std::string, 2> kBackgrounds = {"button_ready", "button_empty"};

TEST(ButtonControllerViewTest, EveryChangeRedrawsWithThePicturesTheRulesPick) {
    ButtonControllerView view(ButtonControllerType::Shield, kIcons, kBackgrounds);
    int redraws = 0;
    view.SetOnRedraw([&](const ButtonControllerView&) { ++redraws; });

    EXPECT_EQ(view.Icon(), "icon_shield");
    EXPECT_EQ(view.Background(), "button_empty") << "no uses yet";
    view.SetCount(3);
    EXPECT_EQ(view.CounterText(), "x3");
    EXPECT_EQ(view.Background(), "button_ready");
    view.SetCounterVisible(true);
    EXPECT_TRUE(view.IsCounterShown());
    view.SetCount(-1);
    EXPECT_EQ(view.Background(), "button_empty");
    view.SetType(ButtonControllerType::ThroughSoftBlock);
    EXPECT_EQ(view.Icon(), "icon_block_pass");
    // Two counts, one visibility change and one type change make four; setting the callback
    // doesn't call it.
    EXPECT_EQ(redraws, 4);
}

TEST(ButtonControllerViewTest, TheBombButtonNeverLooksEmpty) {
    ButtonControllerView view(ButtonControllerType::Bomb, kIcons, kBackgrounds);
    view.SetCount(0);
    EXPECT_EQ(view.Background(), "button_ready");
    EXPECT_FALSE(view.IsCounterShown());
}

TEST(ButtonControllerViewTest, ATapIsRememberedUntilCleared) {
    ButtonControllerView view(ButtonControllerType::Bomb, kIcons, kBackgrounds);
    EXPECT_FALSE(view.IsPressed());
    view.OnPressed();
    // Taps don't add up: after two of them a single clear is enough.
    view.OnPressed();
    EXPECT_TRUE(view.IsPressed());
    view.SetIsPressed(false);
    EXPECT_FALSE(view.IsPressed());
}

TEST(ButtonControllerViewTest, ATypeWithoutAnIconIsRefused) {
    EXPECT_THROW(ButtonControllerView(ButtonControllerType::ThroughSoftBlock, {"only", "two"}, kBackgrounds),
                 std::out_of_range);
    ButtonControllerView view(ButtonControllerType::Bomb, kIcons, kBackgrounds);
    // The icon lookup has to fail before the new type is stored, or the check below would find the
    // refused value.
    EXPECT_THROW(view.SetType(static_cast<ButtonControllerType>(-1)), std::out_of_range);
    EXPECT_EQ(view.Type(), ButtonControllerType::Bomb) << "a refused type changes nothing";
}

}  // namespace
}  // namespace game
