// The pattern every dialog follows: it grows in before its buttons work, closes once, and reports its
// result only after it has shrunk away.
#include "game/ui/dialog.h"

#include "game/ui/dialog_events.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/layout.h"
#include "tests/game/ui/ui_screen_fixture.h"

namespace game {
namespace {

// Each way of closing hides with its own number, 1 and 2 for the buttons and 0 for going back, so
// a test can tell from the result which one ran.
class TwoButtonDialog : public Dialog {
  public:
    TwoButtonDialog(engine::Node& node, engine::Canvas& canvas) : Dialog(node, canvas, "two_button_dialog") {
        // Takes the widget's name in the layout, the name reported for the click, the name
        // reported for the handler, and the action.
        Bind("First", "first", "OnFirstButtonPressed", [this] { Hide(1); });
        Bind("Second", "second", "OnSecondButtonPressed", [this] { Hide(2); });
        SetBackAction([this] { Hide(0); });
    }
};

class DialogTest : public UiScreenTest {
  protected:
    // Builds the layout first, because the dialog binds its buttons by the names of widgets that
    // have to exist by then. The dialog is still growing when this returns, so a test has to run
    // frames before a press counts.
    TwoButtonDialog& Open() {
        const auto layout = nlohmann::json::parse(R"({
            "name": "TwoButtonDialog", "type": "layer", "modal": true, "children": [
                {"name": "Panel", "type": "image", "size": [600, 300], "children": [
                    {"name": "First", "type": "button", "offset": [-150, 0], "size": [200, 80]},
                    {"name": "Second", "type": "button", "offset": [150, 0], "size": [200, 80]}]}]})");
        engine::Widget& top = engine::Layout::Build(layout, canvas.GetNode(), "test");
        auto& dialog = top.GetNode().AddBehaviour<TwoButtonDialog>(canvas);
        dialog.SetDidHideCallback([this](std::int32_t value) { result = value; });
        return dialog;
    }
    // Presses the button directly, without a pointer position, so a press that does nothing was
    // ignored and did not miss. The cast gives null both for a missing widget and for one that is
    // not a button.
    void Press(const char* name) {
        auto* button = dynamic_cast<engine::Button*>(canvas.FindWidget(name));
        ASSERT_NE(button, nullptr) << name;
        button->Press();
    }
    bool IsOpen() const { return canvas.GetNode().FindDescendant("TwoButtonDialog") != nullptr; }

    // Empty until the dialog reports, which keeps "not reported yet" apart from the result 0.
    std::optional<std::int32_t> result;
};

TEST_F(DialogTest, GrowsInOverAQuarterSecondAndOnlyThenTakesPresses) {
    TwoButtonDialog& dialog = Open();
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_FLOAT_EQ(canvas.FindWidget("Panel")->GetNode().LocalScale().x, 0.01f);
    RunFrames(10);
    Press("First");  // still growing: ignored
    EXPECT_FALSE(dialog.IsActive());
    RunFrames(6);  // 16 frames of 1/60 s: past 0.25 s
    EXPECT_TRUE(dialog.IsActive());
    EXPECT_FLOAT_EQ(canvas.FindWidget("Panel")->GetNode().LocalScale().x, 1.0f);
    // Long enough for a closing to finish, so this also shows that the ignored press was not kept
    // for later.
    RunFrames(30);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(IsOpen());
}

TEST_F(DialogTest, TwoQuickPressesCloseOnceWithTheFirstResultAfterTheDialogHasShrunk) {
    Open();
    RunFrames(16);
    Press("Second");
    Press("First");
    // 13 frames are about 0.217 s, still inside the closing animation. The 3 more below make about
    // 0.267 s, past its end.
    RunFrames(13);
    EXPECT_FALSE(result.has_value()) << "the result waits for the closing animation";
    EXPECT_TRUE(IsOpen());
    RunFrames(3);
    EXPECT_EQ(result, 2);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(canvas.TopModal(), nullptr);
}

TEST_F(DialogTest, EscapeRunsTheBackActionOnceItIsOpen) {
    Open();
    input.InjectKeyDown(SDL_SCANCODE_ESCAPE);
    RunFrames(1);  // during the opening: nothing
    // The key is released so that the next key down is a new press.
    input.InjectKeyUp(SDL_SCANCODE_ESCAPE);
    RunFrames(20);
    EXPECT_TRUE(IsOpen());
    input.InjectKeyDown(SDL_SCANCODE_ESCAPE);
    RunFrames(1);
    input.InjectKeyUp(SDL_SCANCODE_ESCAPE);
    RunFrames(20);
    EXPECT_EQ(result, 0);
}

TEST_F(DialogTest, ReportsItsScreenAndEachClickThatCountsButNotIgnoredPresses) {
    std::vector<std::string> reported;
    // A reference to state shared beyond this test. The callbacks are set before Open() so that
    // the report of the screen being shown is caught.
    DialogEvents& events = DialogEvents::Current();
    events.screenShown = [&](std::string_view screen) { reported.push_back("shown " + std::string(screen)); };
    events.screenGone = [&](std::string_view screen) { reported.push_back("gone " + std::string(screen)); };
    events.clicked = [&](std::string_view button) { reported.push_back("click " + std::string(button)); };
    events.handled = [&](std::string_view handler) { reported.push_back(std::string(handler)); };
    Open();
    Press("First");  // while opening: ignored, so not reported
    RunFrames(16);
    Press("Second");
    Press("First");  // closing already: ignored
    RunFrames(16);
    // Clears the callbacks, which refer to the local `reported`, before it goes out of scope.
    events = DialogEvents{};
    // The order counts too: the handler is reported before its click, and the screen is gone only
    // after the closing.
    EXPECT_EQ(reported, (std::vector<std::string>{"shown two_button_dialog", "OnSecondButtonPressed",
                                                  "click second", "gone two_button_dialog"}));
}

}  // namespace
}  // namespace game
