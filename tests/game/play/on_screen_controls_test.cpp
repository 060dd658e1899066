// The level screen's touch controls on the shipped HUD layout: a drag on the joystick at the game's
// 1/60 s frames, taps on the action buttons, their counters, and when the controls show.
#include "game/play/on_screen_controls.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/assets/assets.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "tests/game/ui/ui_screen_fixture.h"

namespace game {
namespace {

// Feeds injected pointer, key and gamepad events to the touch controls and checks what the game
// reads back: a walking direction, button presses, and the widgets' state. Each test injects
// events, calls Frame so that the controls take them in, and then asks the detector or looks a
// widget up on the canvas. Whether the pointer is in use is static state that outlives one test,
// so the fixture resets it at both ends.
class OnScreenControlsTest : public UiScreenTest {
  protected:
    OnScreenControlsTest() {
        engine::Assets::SetRoot(std::filesystem::path(BOOMGRID_SOURCE_DIR) / "assets");
        engine::Layout::Instantiate("Prefabs/UI/LevelHud", canvas.GetNode());
        // Built here rather than as a plain member because the layout has to be on the canvas
        // first; hence the optional.
        controls.emplace(canvas);
        OnScreenControls::SetPointerInUse(false);
    }
    ~OnScreenControlsTest() override {
        OnScreenControls::SetPointerInUse(false);
        engine::Layout::ClearCache();
        engine::Assets::SetRoot({});
    }

    /// One frame of the level screen: the controls read the input before the level steps.
    void Frame(bool active = true) {
        RunFrames(1);
        controls->Update(input, active);
    }
    // Looked up afresh on each call, since the base moves during a drag; a test that needs the
    // resting place must save it before pressing.
    engine::Vec2 BaseCentre() const { return canvas.FindWidget("JoystickBase")->ScreenCenter(); }
    // Press and release get a frame each, so the controls update once with the pointer down and
    // once with it up.
    void Tap(const char* widget) {
        const engine::Vec2 at = canvas.FindWidget(widget)->ScreenCenter();
        input.InjectPointerDown(at);
        Frame();
        input.InjectPointerUp(at);
        Frame();
    }

    std::optional<OnScreenControls> controls;
};

TEST_F(OnScreenControlsTest, ADragOnTheJoystickWalksTheWayItPointsFrameByFrame) {
    Frame();
    const engine::Vec2 start = BaseCentre();
    IInputDetector& detector = *controls->Detector();
    struct Case {
        engine::Vec2 towards;
        engine::Vec2 walks;
    };
    // Canvas y grows downwards; the world's upwards. A diagonal goes to the larger component.
    for (const Case& c : {Case{{1.0f, 0.0f}, {1.0f, 0.0f}}, Case{{0.0f, -1.0f}, {0.0f, 1.0f}},
                          Case{{-1.0f, 0.3f}, {-1.0f, 0.0f}}, Case{{0.2f, 1.0f}, {0.0f, -1.0f}}}) {
        // Off the base's centre on purpose: pressing exactly on it could not show that the base
        // moves to the finger.
        const engine::Vec2 down = start + engine::Vec2{3.0f, -2.0f};
        input.InjectPointerMove(down);
        input.InjectPointerDown(down);
        Frame();
        EXPECT_EQ(detector.GetDirection(), (engine::Vec2{})) << "the base jumps under the finger";
        EXPECT_EQ(BaseCentre(), down);
        // The finger slides 4 px a frame; within the dead zone the hero stands.
        int frame = 0;
        // Frame n puts the finger 4 * (n + 1) px out along the main axis. Breaking at 2 to 6
        // therefore means the hero starts walking between 12 and 28 px. If he never starts, the
        // loop ends at 30 and the upper bound fails too.
        for (; frame < 30; ++frame) {
            input.InjectPointerMove(down + c.towards * (4.0f * static_cast<float>(frame + 1)));
            Frame();
            if (detector.GetDirection() != engine::Vec2{}) {
                break;
            }
        }
        EXPECT_EQ(detector.GetDirection(), c.walks) << c.towards.x << "," << c.towards.y;
        EXPECT_GE(frame, 2) << "a small slide stays in the dead zone";
        EXPECT_LE(frame, 6);
        // Held far out, the handle stays at the edge of the base and the hero keeps walking.
        input.InjectPointerMove(down + c.towards * 400.0f);
        // The finger no longer moves here, so the direction has to last without new pointer
        // events.
        for (int held = 0; held < 20; ++held) {
            Frame();
        }
        EXPECT_EQ(detector.GetDirection(), c.walks);
        const engine::Vec2 handle = canvas.FindWidget("JoystickHandle")->ScreenCenter() - BaseCentre();
        EXPECT_NEAR(std::hypot(handle.x, handle.y), OnScreenControls::HandleRange, 0.5f);
        input.InjectPointerUp(down + c.towards * 400.0f);
        Frame();
        EXPECT_EQ(detector.GetDirection(), (engine::Vec2{})) << "letting go stops the hero";
        // Also what lets the next case reuse the same start.
        EXPECT_EQ(BaseCentre(), start) << "the base goes back to its place";
    }
}

TEST_F(OnScreenControlsTest, ThePointerShowsTheControlsAndAKeyOrThePadHidesThem) {
    Frame();
    EXPECT_FALSE(controls->IsShown()) << "a desktop starts on the keyboard";
    const engine::Vec2 inArea = BaseCentre();
    input.InjectPointerDown(inArea);
    Frame();
    EXPECT_TRUE(controls->IsShown());
    EXPECT_TRUE(canvas.FindWidget("BombButton")->IsShown());
    input.InjectPointerUp(inArea);
    input.InjectKeyDown(SDL_SCANCODE_LEFT);
    Frame();
    EXPECT_FALSE(controls->IsShown());
    EXPECT_FALSE(canvas.FindWidget("Controls")->IsShown());
    input.InjectKeyUp(SDL_SCANCODE_LEFT);
    input.InjectPointerDown(inArea);
    Frame();
    input.InjectPointerUp(inArea);
    // The pad is announced under id 3 before its button event, which names the same id.
    input.InjectGamepadAdded(3);
    input.InjectGamepadButton(3, SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    EXPECT_FALSE(controls->IsShown());
    input.InjectGamepadButton(3, SDL_CONTROLLER_BUTTON_A, false);
    input.InjectPointerDown(inArea);
    Frame();
    EXPECT_TRUE(controls->IsShown());
    // The pointer is still down from the frame before, so being inactive outweighs a pointer in
    // use.
    Frame(false);
    EXPECT_FALSE(controls->IsShown()) << "hidden under a dialog or the intro";
    EXPECT_EQ(controls->Detector()->GetDirection(), (engine::Vec2{}));
}

TEST_F(OnScreenControlsTest, TheButtonsAreTappedOnceAndCountTheirUses) {
    // A first touch on the joystick brings the controls up, as they start hidden, before any
    // button is tapped.
    input.InjectPointerDown(BaseCentre());
    Frame();
    input.InjectPointerUp(BaseCentre());
    Frame();
    // In order: shield 2, through-bomb 0, through-soft-block 5. The zero is what gives
    // ThroughBombButton its empty slot below.
    controls->SetCounts(2, 0, 5);
    IInputDetector& detector = *controls->Detector();
    Tap("ShieldButton");
    EXPECT_TRUE(detector.IsPressed(ButtonControllerType::Shield));
    // IsPressed uses up the tap, so the order of these two checks matters.
    EXPECT_FALSE(detector.IsPressed(ButtonControllerType::Shield)) << "a tap is read once";
    EXPECT_FALSE(detector.IsPressed(ButtonControllerType::Bomb));
    Tap("BombButton");
    EXPECT_TRUE(detector.IsPressed(ButtonControllerType::Bomb));
    EXPECT_FALSE(detector.IsPressed(ButtonControllerType::ThroughBomb));

    const auto count = [this](const char* path) {
        return dynamic_cast<engine::Label*>(canvas.FindWidget(path));
    };
    EXPECT_EQ(count("ShieldButton/Count")->Text(), "x2");
    EXPECT_EQ(count("ThroughSoftBlockButton/Count")->Text(), "x5");
    EXPECT_FALSE(count("BombButton/Count")->IsShown()) << "bombs never run out";
    const auto sprite = [this](const char* path) {
        return dynamic_cast<engine::Image*>(canvas.FindWidget(path))->SpriteName();
    };
    EXPECT_EQ(sprite("ThroughBombButton"), "UI/BoosterSlotEmpty");
    EXPECT_EQ(sprite("ShieldButton"), "UI/BoosterSlot");
    EXPECT_EQ(sprite("BombButton/Icon"), "Icons/Bomb");
}

}  // namespace
}  // namespace game
