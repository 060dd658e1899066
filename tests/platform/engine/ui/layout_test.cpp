// Layouts written as JSON become widget trees whose widgets are found, and pressed, by name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/toggle.h"
#include "tests/platform/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using nlohmann::json;

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class LayoutTest : public UiTest {};

TEST_F(LayoutTest, BuildsNamedWidgetsWithTheirPlacesAndLooks) {
    // The tree nests three levels, with Title, Yes and Music inside Panel. Offsets count from the
    // anchor, and y grows downwards, so a negative y moves a widget up from a bottom anchor.
    const json description = json::parse(R"({
        "name": "QuitDialog", "type": "layer", "modal": true,
        "children": [
            {"name": "Fade", "type": "image", "stretch": true, "color": "#00000080"},
            {"name": "Panel", "type": "image", "size": [600, 300], "color": "#223355", "blocksPointer": true,
             "children": [
                {"name": "Title", "type": "text", "text": "Quit?", "anchor": "top", "offset": [0, 50],
                 "size": [500, 60], "align": "center", "fontSize": 40},
                {"name": "Yes", "type": "button", "text": "YES", "anchor": "bottom-left", "offset": [150, -60],
                 "size": [200, 70]},
                {"name": "Music", "type": "toggle", "on": true, "size": [100, 40], "active": false}
             ]}
        ]})");
    Widget& top = Layout::Build(description, CanvasNode(), "test");
    EXPECT_EQ(canvas.TopModal(), &top);
    // The path leaves out Panel, which lies between the two names, so a lookup need not spell out
    // each level. A bare name works too, as with Yes below.
    auto* title = dynamic_cast<Label*>(canvas.FindWidget("QuitDialog/Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "Quit?");
    EXPECT_EQ(title->Style().size, 40);
    EXPECT_EQ(title->Style().horizontal, HorizontalAlign::Center);
    auto* yes = dynamic_cast<Button*>(canvas.FindWidget("Yes"));
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->Caption().Text(), "YES");
    // The panel is centred on (640, 360) and 600 by 300 in size, so its bottom-left corner is
    // (340, 510). The offset puts the button's centre at (490, 450), and taking off half of 200 by
    // 70 gives (390, 415).
    EXPECT_EQ(yes->ScreenRect(), (Rect{390, 415, 200, 70}));
    auto* music = dynamic_cast<Toggle*>(canvas.FindWidget("Music"));
    ASSERT_NE(music, nullptr);
    // The toggle keeps its on state although it is inactive, and lookup by name still finds it
    // while it is hidden.
    EXPECT_TRUE(music->IsOn());
    EXPECT_FALSE(music->IsShown());

    int presses = 0;
    // The description carries no click handler, so code finds the button by name and attaches one
    // after the build.
    yes->SetOnClick([&] { ++presses; });
    Tap(yes->ScreenCenter());
    EXPECT_EQ(presses, 1);
    // The panel catches presses beside the buttons; the fade under it takes none.
    EXPECT_EQ(canvas.HitTest({640.0f, 300.0f})->GetNode().Name(), "Panel");
}

// One faulty description: what labels the case in failure output, text is the JSON to build, and
// message is the complete error text expected.
struct BadLayout {
    const char* what;
    const char* text;
    const char* message;
};

// UiTest already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface. TestWithParam would add that base a second time.
class BadLayoutTest : public UiTest, public testing::WithParamInterface<BadLayout> {};

TEST_P(BadLayoutTest, IsRefusedNamingTheWidgetAndLeavesNothingBehind) {
    const BadLayout& bad = GetParam();
    try {
        Layout::Build(json::parse(bad.text), CanvasNode(), "Prefabs/UI/Test");
        // Reached only if Build accepts the description. An exception that is not a runtime_error
        // is not caught below and fails the test as well.
        FAIL() << bad.what;
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), bad.message) << bad.what;
    }
    // The frame gives nodes marked for destruction a chance to go before the children are counted.
    // This matters when a child is at fault, since its parent may already have been created.
    RunFrame();
    EXPECT_EQ(CanvasNode().ChildCount(), 0u) << bad.what;
}

// Messages give the path from the top widget down. "(top)" stands for a nameless top widget and
// "?" for a nameless child, as in A/?. The colour case has five hex digits, which is neither six
// nor eight.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLayoutTest,
    testing::Values(
        BadLayout{"no name", R"({"type": "image"})",
                  "Layout Prefabs/UI/Test: (top): every widget needs a \"name\""},
        BadLayout{"unnamed child", R"({"name": "A", "type": "layer", "children": [{"type": "button"}]})",
                  "Layout Prefabs/UI/Test: A/?: every widget needs a \"name\""},
        BadLayout{"unknown type",
                  R"({"name": "A", "type": "layer", "children": [{"name": "B", "type": "slider"}]})",
                  "Layout Prefabs/UI/Test: A/B: unknown type slider"},
        BadLayout{"bad anchor", R"({"name": "A", "type": "image", "anchor": "middle"})",
                  "Layout Prefabs/UI/Test: A: unknown \"anchor\" middle"},
        BadLayout{"bad colour", R"({"name": "A", "type": "image", "color": "#12345"})",
                  "Layout Prefabs/UI/Test: A: \"color\" must be \"#rrggbb\" or \"#rrggbbaa\""},
        BadLayout{"size of one number", R"({"name": "A", "type": "image", "size": [3]})",
                  "Layout Prefabs/UI/Test: A: \"size\" must be a list of 2 numbers"}));

}  // namespace
}  // namespace engine
