// Keyboard and gamepad players move a visible focus between widgets and press with it.
#include <gtest/gtest.h>

#include "platform/engine/ui/text_input.h"
#include "tests/platform/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Each button counts its clicks in the presses entry of the same position, from A at 0 to D at 3.
// The pointers do not own the buttons, which belong to nodes under the canvas.
class FocusTest : public UiTest {
  protected:
    // A 2×2 grid of buttons:  A B
    //                          C D
    void SetUp() override {
        a = &AddButton(CanvasNode(), "A", {-200.0f, -100.0f}, &presses[0]);
        b = &AddButton(CanvasNode(), "B", {200.0f, -100.0f}, &presses[1]);
        c = &AddButton(CanvasNode(), "C", {-200.0f, 100.0f}, &presses[2]);
        d = &AddButton(CanvasNode(), "D", {200.0f, 100.0f}, &presses[3]);
        // One frame runs before each test body, so the tests find A focused without having asked
        // for it.
        RunFrame();
    }
    int presses[4] = {};
    Button* a = nullptr;
    Button* b = nullptr;
    Button* c = nullptr;
    Button* d = nullptr;
};

TEST_F(FocusTest, TheFirstWidgetHasTheFocusAndTheRingIsDrawnOverIt) {
    EXPECT_EQ(canvas.Focused(), a);
    EXPECT_TRUE(a->IsFocused());
    // The focus ring is recognised as an outline whose centre matches that of A.
    bool ringDrawn = false;
    for (const DrawItem* item : queue.Ordered(DrawLayer::Ui)) {
        ringDrawn = ringDrawn || (item->kind == DrawKind::OutlineRect && item->center == a->ScreenCenter());
    }
    EXPECT_TRUE(ringDrawn);
    // Drawn last of all, over the widgets.
    EXPECT_EQ(queue.Ordered(DrawLayer::Ui).back()->kind, DrawKind::OutlineRect);
    EXPECT_EQ(queue.Ordered(DrawLayer::Ui).back()->depth, -1.0f);
}

TEST_F(FocusTest, ArrowsAndTheDpadMoveTheFocusAndConfirmPresses) {
    Key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(canvas.Focused(), b);
    Key(SDL_SCANCODE_DOWN);
    EXPECT_EQ(canvas.Focused(), d);
    Key(SDL_SCANCODE_RIGHT);  // nothing further right: the focus stays
    EXPECT_EQ(canvas.Focused(), d);
    input.InjectGamepadAdded(1);
    input.InjectGamepadButton(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    RunFrame();
    EXPECT_EQ(canvas.Focused(), c);
    input.InjectGamepadButton(1, SDL_CONTROLLER_BUTTON_A, true);
    RunFrame();
    // The focus reached C by way of B and D, so only the third counter may move. Return and Space
    // below add one press each, which makes 3.
    EXPECT_EQ(presses[2], 1);
    Key(SDL_SCANCODE_RETURN);
    Key(SDL_SCANCODE_SPACE);
    EXPECT_EQ(presses[2], 3);
    EXPECT_EQ(presses[0] + presses[1] + presses[3], 0);
}

TEST_F(FocusTest, HoldingTheStickMovesOnceUntilItIsLetGo) {
    input.InjectGamepadAdded(2);
    input.InjectGamepadAxis(2, SDL_CONTROLLER_AXIS_LEFTY, 1.0f);  // SDL's y is down
    RunFrames(10);
    EXPECT_EQ(canvas.Focused(), c);
    // Centring the stick gets a frame of its own, so that the release is seen before the next
    // push. That push then goes from C to D.
    input.InjectGamepadAxis(2, SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
    RunFrame();
    input.InjectGamepadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    RunFrame();
    EXPECT_EQ(canvas.Focused(), d);
}

TEST_F(FocusTest, DisabledAndHiddenWidgetsAreSkipped) {
    b->SetEnabled(false);
    d->GetNode().SetActive(false);
    // B is disabled and D is hidden, so nothing to the right can take the focus and it stays on A.
    // Down still finds C.
    Key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(canvas.Focused(), a);
    Key(SDL_SCANCODE_DOWN);
    EXPECT_EQ(canvas.Focused(), c);
    // Being disabled blocks the pointer as well as the focus.
    Tap(b->ScreenCenter());
    EXPECT_EQ(presses[1], 0);
}

TEST_F(FocusTest, ADialogTakesTheFocusAndGivesItBackWhenItCloses) {
    // Moves the focus off A first. Otherwise its return after the dialog could not be told from a
    // fallback to the first widget.
    Key(SDL_SCANCODE_DOWN);
    ASSERT_EQ(canvas.Focused(), c);
    auto& dialog = CanvasNode().CreateChild("Dialog").AddBehaviour<Layer>(true);
    int yes = 0;
    int no = 0;
    AddButton(dialog.GetNode(), "Yes", {-150.0f, 0.0f}, &yes);
    Button& noButton = AddButton(dialog.GetNode(), "No", {150.0f, 0.0f}, &no);
    // Yes was added first, so without this mark the focus on No below would not be explained by
    // order.
    noButton.SetDefaultFocus(true);
    RunFrame();
    EXPECT_EQ(canvas.Focused(), &noButton);
    Key(SDL_SCANCODE_LEFT);
    Key(SDL_SCANCODE_DOWN);  // nothing below on the dialog; the grid under it is out of reach
    EXPECT_EQ(canvas.Focused()->GetNode().Name(), "Yes");
    // The dialog and noButton references must not be used after this. The focus goes back to C,
    // where it was before the dialog opened.
    dialog.GetNode().Destroy();
    RunFrame();
    EXPECT_EQ(canvas.Focused(), c);
}

TEST_F(FocusTest, AFocusedFieldTakesTypingAndSpaceTypesInsteadOfPressing) {
    auto& field = CanvasNode().CreateChild("Level").AddBehaviour<TextInput>();
    field.SetOffset({0.0f, 250.0f});
    field.SetSize({300.0f, 60.0f});
    // The limit counts characters, not bytes. "1 é" is three characters but four bytes in UTF-8,
    // so one more fits: the 7 is taken, while 8 and 9 are dropped.
    field.SetMaxLength(4);
    std::string submitted;
    field.SetOnSubmit([&](const std::string& text) { submitted = text; });
    Tap(field.ScreenCenter());
    ASSERT_EQ(canvas.Focused(), &field);
    EXPECT_EQ(submitted, "");  // a tap only focuses
    input.InjectText("1 é");
    RunFrame();
    input.InjectText("789");  // beyond the limit of 4 characters
    RunFrame();
    EXPECT_EQ(field.Value(), "1 é7");
    // Removes the 7. The next one must take both bytes of é, because removing only one would leave
    // broken UTF-8 behind.
    Key(SDL_SCANCODE_BACKSPACE);
    Key(SDL_SCANCODE_BACKSPACE);  // the two bytes of é go together
    EXPECT_EQ(field.Value(), "1 ");
    // Return in a field submits the current text, including its trailing space.
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(submitted, "1 ");
}

}  // namespace
}  // namespace engine
