// Tabs show one page at a time; a scrolled list shows and takes presses only inside its window,
// scrolls by dragging without pressing what the drag began on, and follows the focus.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll_list.h"
#include "platform/engine/ui/tabs.h"
#include "tests/platform/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class TabsAndListsTest : public UiTest {};

TEST_F(TabsAndListsTest, ATabShowsItsPageOnlyAndThePagesMayComeAfterTheTabs) {
    Layout::Build(nlohmann::json::parse(R"({
        "name": "Shop", "type": "layer", "children": [
            {"name": "Tabs", "type": "tabs", "anchor": "top", "offset": [0, 60], "size": [600, 80], "children": [
                {"name": "GoldTab", "type": "button", "page": "GoldPage", "offset": [-150, 0], "size": [200, 60]},
                {"name": "GemTab", "type": "button", "page": "GemPage", "offset": [150, 0], "size": [200, 60]}]},
            {"name": "GoldPage", "type": "layer"},
            {"name": "GemPage", "type": "layer"}]})"),
                  CanvasNode());
    Node& gold = *CanvasNode().FindDescendant("GoldPage");
    Node& gem = *CanvasNode().FindDescendant("GemPage");
    // The pages are siblings that come later in the layout, so the tabs can only be tied to them
    // once those nodes exist.
    auto& tabs = *dynamic_cast<Tabs*>(canvas.FindWidget("Tabs"));
    // The first tab is chosen without any press, and the other page is there but inactive.
    EXPECT_TRUE(gold.IsActiveSelf());
    EXPECT_FALSE(gem.IsActiveSelf());
    // No tab has this index, so a callback that is not called shows up in the check below.
    std::size_t chosen = 99;
    tabs.SetOnSelect([&](std::size_t index) { chosen = index; });
    Tap(canvas.FindWidget("GemTab")->ScreenCenter());
    EXPECT_EQ(chosen, 1u);
    EXPECT_FALSE(gold.IsActiveSelf());
    EXPECT_TRUE(gem.IsActiveSelf());
    EXPECT_TRUE(dynamic_cast<Button*>(canvas.FindWidget("GemTab"))->IsSelected());
    EXPECT_FALSE(dynamic_cast<Button*>(canvas.FindWidget("GoldTab"))->IsSelected());
}

TEST(TabsLayoutTest, ATabWithoutAPageIsRefused) {
    Scene scene("TabsLayoutTest");
    Node& root = scene.CreateNode("Canvas");
    root.AddBehaviour<Canvas>(UiContext{});
    // Malformed JSON would not pass for a refusal: the exceptions of nlohmann::json do not derive
    // from std::runtime_error.
    EXPECT_THROW(Layout::Build(nlohmann::json::parse(R"({"name": "Tabs", "type": "tabs", "children": [
                                   {"name": "Lonely", "type": "button"}]})"),
                               root),
                 std::runtime_error);
}

// A list 300 high over a column of ten rows 100 high, at the top of the screen.
class ScrollListTest : public UiTest {
  protected:
    void SetUp() override {
        list = &CanvasNode().CreateChild("Offers").AddBehaviour<ScrollList>();
        list->SetAnchor(Anchor::Top);
        list->SetOffset({0.0f, 200.0f});
        list->SetSize({400.0f, 300.0f});
        // The content is taller than the window by 1000 - 300 = 700, which is the furthest the
        // list can scroll.
        list->SetContentHeight(1000.0f);
        for (int row = 0; row < 10; ++row) {
            // Rows go into the content node, not the list's own, so they move with the scroll. Row
            // n is centred at 50 + 100 * n in the column and is 90 high once resized, so row 2
            // spans 205..295.
            Button& button = AddButton(list->Content().GetNode(), "Row", {0.0f, 50.0f + 100.0f * row},
                                       &presses[row], Anchor::Top);
            button.SetSize({380.0f, 90.0f});
            rows[row] = &button;
        }
        RunFrame();
    }
    ScrollList* list = nullptr;
    Button* rows[10] = {};
    int presses[10] = {};
};

TEST_F(ScrollListTest, OnlyRowsInsideTheWindowTakePresses) {
    // The list spans y 50..350; row 4 sits at 450..540 in the column, below the window.
    EXPECT_EQ(canvas.HitTest(rows[4]->ScreenCenter()), nullptr);
    Tap(rows[1]->ScreenCenter());
    EXPECT_EQ(presses[1], 1);
    // The window now shows 300..600 of the column. ScreenCenter() follows the scroll: row 4 moves
    // to y = 50 + 450 - 300 = 200, inside the window, and row 1 to -100, above it.
    list->ScrollTo(300.0f);
    EXPECT_EQ(canvas.HitTest(rows[4]->ScreenCenter()), rows[4]);
    EXPECT_EQ(canvas.HitTest(rows[1]->ScreenCenter()), nullptr);
    // Offsets out of range are clamped to 0..700 and not refused.
    list->ScrollTo(5000.0f);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 700.0f);
    list->ScrollTo(-20.0f);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0.0f);
}

TEST_F(ScrollListTest, ADragScrollsFrameByFrameAndPressesNothing) {
    const Vec2 start = rows[2]->ScreenCenter();
    input.InjectPointerDown(start);
    RunFrame();
    for (int frame = 1; frame <= 20; ++frame) {
        // Twenty steps of 5 pixels make 100. The offset must match that exactly, so the travel
        // made before the move counts as a drag is not lost.
        input.InjectPointerMove({start.x, start.y - 5.0f * static_cast<float>(frame)});
        RunFrame();
    }
    // Row 2 has moved up with the pointer and is still under it here, so down and up fall on the
    // same button. Only the drag keeps this from being a press.
    input.InjectPointerUp({start.x, start.y - 100.0f});
    RunFrame();
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 100.0f);
    for (int count : presses) {
        EXPECT_EQ(count, 0);
    }
}

TEST_F(ScrollListTest, MovingTheFocusDownScrollsTheFocusedRowIntoView) {
    // No key has been pressed yet: the focus starts on the first row, and five steps down from
    // there lead to row 5.
    ASSERT_EQ(canvas.Focused(), rows[0]);
    for (int step = 0; step < 5; ++step) {
        Key(SDL_SCANCODE_DOWN);
    }
    EXPECT_EQ(canvas.Focused(), rows[5]);
    // Row 5 ends at 595 in the column: the window's bottom (300) must reach it.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 295.0f);
    // The row's bottom is at 50 + 595 - 295 = 350 on the screen, level with the window's lower
    // edge. The list scrolls no further than it must.
    const Rect shown = rows[5]->ScreenRect();
    EXPECT_LE(shown.y + shown.h, 350.0f + 0.01f);
}

}  // namespace
}  // namespace engine
