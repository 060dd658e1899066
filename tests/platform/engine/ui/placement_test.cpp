// Where widgets land on screens of other shapes than the reference, and that presses find them there.
#include <gtest/gtest.h>

#include "tests/platform/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// The offset is in reference units and runs from the anchor point to the widget's centre, with y
// growing downwards. The expected rectangle is in screen pixels, given by its top left corner and
// size.
struct PlacementCase {
    const char* what;
    Vec2 screen;
    Anchor anchor;
    Vec2 offset;
    Rect expected;
};

class PlacementTest : public UiTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, AnchorAndScalePlaceTheWidget) {
    const PlacementCase& c = GetParam();
    canvas.SetScreenSize(c.screen);
    auto& widget = CanvasNode().CreateChild("W").AddBehaviour<Widget>();
    widget.SetAnchor(c.anchor);
    widget.SetOffset(c.offset);
    widget.SetSize({200.0f, 100.0f});
    // For the 4:3 centre case the scale is 0.8: the centre is 512 + 100 * 0.8 = 592 across and 384
    // down, the size is 160 by 80, so the corner is at (512, 344).
    const Rect rect = widget.ScreenRect();
    EXPECT_NEAR(rect.x, c.expected.x, 0.01f) << c.what;
    EXPECT_NEAR(rect.y, c.expected.y, 0.01f) << c.what;
    EXPECT_NEAR(rect.w, c.expected.w, 0.01f) << c.what;
    EXPECT_NEAR(rect.h, c.expected.h, 0.01f) << c.what;
}

// 4:3 at 1024×768 scales by 0.8 (the width limits); 2560×1080 by 1.5 (the height limits).
INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementTest,
    testing::Values(
        PlacementCase{"reference centre", {1280, 720}, Anchor::Center, {0, 0}, {540, 310, 200, 100}},
        PlacementCase{"reference top right", {1280, 720}, Anchor::TopRight, {-100, 50}, {1080, 0, 200, 100}},
        PlacementCase{
            "4:3 centre, offset scaled", {1024, 768}, Anchor::Center, {100, 0}, {512, 344, 160, 80}},
        PlacementCase{"4:3 bottom left", {1024, 768}, Anchor::BottomLeft, {100, -50}, {0, 688, 160, 80}},
        PlacementCase{"ultrawide top right stays on the edge",
                      {2560, 1080},
                      Anchor::TopRight,
                      {-100, 50},
                      {2260, 0, 300, 150}},
        PlacementCase{
            "ultrawide left edge middle", {2560, 1080}, Anchor::Left, {100, 0}, {0, 465, 300, 150}}));

TEST_F(PlacementTest, ChildrenFollowTheirParentAndItsScale) {
    auto& panel = CanvasNode().CreateChild("Panel").AddBehaviour<Widget>();
    panel.SetSize({600.0f, 400.0f});
    auto& corner = panel.GetNode().CreateChild("Corner").AddBehaviour<Widget>();
    corner.SetAnchor(Anchor::TopRight);
    corner.SetOffset({-20.0f, 20.0f});
    corner.SetSize({40.0f, 40.0f});
    auto& fill = panel.GetNode().CreateChild("Fill").AddBehaviour<Widget>();
    // The margins go left, top, right, bottom: the panel spans 340..940 by 160..560, so the fill
    // starts at (350, 180) and is 600 - 10 - 30 = 560 wide and 400 - 20 - 40 = 340 high.
    fill.SetStretch(true, {10.0f, 20.0f, 30.0f, 40.0f});

    EXPECT_EQ(corner.ScreenRect(), (Rect{900, 160, 40, 40}));
    EXPECT_EQ(fill.ScreenRect(), (Rect{350, 180, 560, 340}));

    // A dialog growing in: at half size everything on it sits half way towards its centre.
    panel.GetNode().SetLocalScale({0.5f, 0.5f});
    // The corner's centre was at (920, 180), that is 280 right of and 180 above the panel's centre
    // (640, 360). Half of that gives (780, 270), and a size of 20 puts its corner at (770, 260).
    EXPECT_EQ(corner.ScreenRect(), (Rect{770, 260, 20, 20}));
}

TEST_F(PlacementTest, APressOnAScaledScreenReachesTheButtonWhereItIsDrawn) {
    canvas.SetScreenSize({2560.0f, 1080.0f});
    int presses = 0;
    Button& button = AddButton(CanvasNode(), "Corner", {-150.0f, -60.0f}, &presses, Anchor::BottomRight);
    const Rect rect = button.ScreenRect();
    // The scale is 1.5, so the centre is at (2560 - 225, 1080 - 90) = (2335, 990) and the size is
    // 300 by 120. The taps below are chosen from this rectangle, so the test stops here if it is
    // off.
    ASSERT_EQ(rect, (Rect{2185, 930, 300, 120}));

    Tap({2180.0f, 990.0f});  // just left of it
    EXPECT_EQ(presses, 0);
    Tap({2190.0f, 1045.0f});  // inside, near the bottom-left corner
    EXPECT_EQ(presses, 1);
}

TEST_F(PlacementTest, APressCountsOnlyWhenThePointerComesUpOnTheSameWidget) {
    int presses = 0;
    AddButton(CanvasNode(), "Play", {0.0f, 0.0f}, &presses);
    input.InjectPointerDown({640.0f, 360.0f});
    RunFrame();
    // The button covers 540..740 by 320..400, so the pointer leaves it before it comes up.
    input.InjectPointerMove({100.0f, 100.0f});
    input.InjectPointerUp({100.0f, 100.0f});
    RunFrame();
    EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace engine
