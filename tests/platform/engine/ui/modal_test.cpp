// A modal layer takes every press and key while it is on top, and gives them back when it goes.
#include <gtest/gtest.h>

#include "tests/platform/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class ModalTest : public UiTest {
  protected:
    // The button's centre is 200 below the middle of the 1280x720 screen, at (640, 560), which
    // leaves the middle itself without a widget of the dialog. Every dialog opened here counts
    // into the same closePresses.
    Layer& OpenDialog() {
        auto& dialog = CanvasNode().CreateChild("Dialog").AddBehaviour<Layer>(true);
        AddButton(dialog.GetNode(), "Close", {0.0f, 200.0f}, &closePresses);
        return dialog;
    }
    int playPresses = 0;
    int closePresses = 0;
};

TEST_F(ModalTest, ADialogBlocksPressesToWhatIsUnderItEvenWhereItHasNoWidget) {
    AddButton(CanvasNode(), "Play", {0.0f, 0.0f}, &playPresses);
    Layer& dialog = OpenDialog();
    // The hit is the layer itself, neither null nor the Play button lying under the same point.
    EXPECT_EQ(canvas.HitTest({640.0f, 360.0f}), &dialog);
    Tap({640.0f, 360.0f});
    EXPECT_EQ(playPresses, 0);
    Tap({640.0f, 560.0f});
    EXPECT_EQ(closePresses, 1);

    dialog.GetNode().Destroy();
    RunFrame();
    Tap({640.0f, 360.0f});
    EXPECT_EQ(playPresses, 1);
}

TEST_F(ModalTest, AHiddenDialogBlocksNothing) {
    AddButton(CanvasNode(), "Play", {0.0f, 0.0f}, &playPresses);
    OpenDialog().GetNode().SetActive(false);
    Tap({640.0f, 360.0f});
    EXPECT_EQ(playPresses, 1);
}

TEST_F(ModalTest, APressStartedUnderADialogThatOpensMeanwhileDoesNotComplete) {
    AddButton(CanvasNode(), "Play", {0.0f, 0.0f}, &playPresses);
    // The pointer goes down on Play and comes up at the same point, so only the dialog opened in
    // between can keep the press from counting.
    input.InjectPointerDown({640.0f, 360.0f});
    RunFrame();
    OpenDialog();
    input.InjectPointerUp({640.0f, 360.0f});
    RunFrame();
    EXPECT_EQ(playPresses, 0);
}

TEST_F(ModalTest, EscapeGoesToTheTopDialogFirstThenToTheScreen) {
    int screenBacks = 0;
    int dialogBacks = 0;
    canvas.SetBackAction([&] { ++screenBacks; });
    Layer& dialog = OpenDialog();
    dialog.SetBackAction([&] { ++dialogBacks; });
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(dialogBacks, 1);
    EXPECT_EQ(screenBacks, 0);

    // The pad's B is the same as Escape.
    input.InjectGamepadAdded(7);
    // The id must be that of the pad added above. Press and release get a frame each, as in Key(),
    // and the count goes from 1 to 2, so one push is one back.
    input.InjectGamepadButton(7, SDL_CONTROLLER_BUTTON_B, true);
    RunFrame();
    input.InjectGamepadButton(7, SDL_CONTROLLER_BUTTON_B, false);
    RunFrame();
    EXPECT_EQ(dialogBacks, 2);

    dialog.GetNode().Destroy();
    RunFrame();
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(screenBacks, 1);
}

TEST_F(ModalTest, StackedDialogsOnlyTheTopOneTakesInput) {
    Layer& lower = OpenDialog();
    int upperPresses = 0;
    // The upper layer is added to the canvas after the lower one, which puts it on top.
    auto& upper = CanvasNode().CreateChild("Upper").AddBehaviour<Layer>(true);
    AddButton(upper.GetNode(), "Ok", {0.0f, -200.0f}, &upperPresses);
    // This is where the lower dialog's Close button sits; the upper one's Ok is at (640, 160). The
    // tap must reach neither.
    Tap({640.0f, 560.0f});
    EXPECT_EQ(closePresses, 0);
    EXPECT_EQ(canvas.TopModal(), &upper);
    upper.GetNode().Destroy();
    RunFrame();
    // With the upper layer gone the lower one is the top modal again, and the same tap now counts.
    EXPECT_EQ(canvas.TopModal(), &lower);
    Tap({640.0f, 560.0f});
    EXPECT_EQ(closePresses, 1);
}

}  // namespace
}  // namespace engine
