// The keyboard, touch, gamepad, combined and forwarding detectors, driven through the engine's
// input state exactly as the devices would drive them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "game/actors/input/bridge_move_controller.h"
#include "game/actors/input/button_controller.h"
#include "game/actors/input/flexible_input_detector.h"
#include "game/actors/input/gamepad_input_detector.h"
#include "game/actors/input/keyboard_ability_input_detector.h"
#include "game/actors/input/keyboard_input_detector.h"
#include "game/actors/input/multiple_input_detector.h"
#include "game/actors/input/touch_input_detector.h"
#include "platform/engine/input/input_state.h"

namespace game {
namespace {

using ::testing::Return;

// Keeps its pressed flag until someone sets it, so a test can tell whether a detector cleared the
// tap after reading it.
class FakeButton : public IButtonController {
  public:
    explicit FakeButton(ButtonControllerType type) : _type(type) {}
    ButtonControllerType Type() const override { return _type; }
    bool IsPressed() const override { return _pressed; }
    void SetIsPressed(bool pressed) override { _pressed = pressed; }

  private:
    ButtonControllerType _type;
    bool _pressed = false;
};

// Used where the question is which detectors get asked, and how often, and not what a device
// reports.
class MockDetector : public IInputDetector {
  public:
    MOCK_METHOD(engine::Vec2, GetDirection, (), (override));
    MOCK_METHOD(bool, IsPressed, (ButtonControllerType type), (override));
};

/// The level screen's combination: the keyboard first, then the touch controls.
struct Controls {
    // Declared first because the detectors below are built from it. Hold and Release change this
    // state, and the keyboard detector reads it.
    engine::InputState input;
    engine::Vec2 joystick;
    std::shared_ptr<FakeButton> bomb = std::make_shared<FakeButton>(ButtonControllerType::Bomb);
    std::shared_ptr<FakeButton> shield = std::make_shared<FakeButton>(ButtonControllerType::Shield);
    std::shared_ptr<FakeButton> throughBomb = std::make_shared<FakeButton>(ButtonControllerType::ThroughBomb);
    std::shared_ptr<FakeButton> throughSoftBlock =
        std::make_shared<FakeButton>(ButtonControllerType::ThroughSoftBlock);
    // The lambda reads the joystick member at each call, so a test may change it after
    // construction. It captures this, so a Controls object must not be copied or moved.
    std::shared_ptr<TouchInputDetector> touch = std::make_shared<TouchInputDetector>(
        std::make_shared<BridgeMoveController>([this] { return joystick; }), bomb, shield, throughBomb,
        throughSoftBlock);
    // The order of the list is the order of priority.
    MultipleInputDetector combined{{std::make_shared<KeyboardInputDetector>(input), touch}};

    // An injected key shows up when the next frame begins. It stays down until Release, so two
    // calls with different keys hold both.
    void Hold(SDL_Scancode key) {
        input.InjectKeyDown(key);
        input.BeginFrame();
    }
    void Release(SDL_Scancode key) {
        input.InjectKeyUp(key);
        input.BeginFrame();
    }
};

TEST(KeyboardInputDetectorTest, HorizontalWinsAndOppositesCancel) {
    struct Case {
        std::vector<SDL_Scancode> keys;
        engine::Vec2 expected;
    };
    // Opposites cancel on each axis before horizontal is preferred: A, D and W together leave no
    // horizontal input, so W shows through as up.
    const Case cases[] = {
        {{}, {0.0f, 0.0f}},
        {{SDL_SCANCODE_A}, {-1.0f, 0.0f}},
        {{SDL_SCANCODE_RIGHT}, {1.0f, 0.0f}},
        {{SDL_SCANCODE_W}, {0.0f, 1.0f}},
        {{SDL_SCANCODE_DOWN}, {0.0f, -1.0f}},
        {{SDL_SCANCODE_D, SDL_SCANCODE_W}, {1.0f, 0.0f}},
        {{SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_W}, {0.0f, 1.0f}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_S}, {0.0f, 0.0f}},
        // A letter and its arrow are one key, not two.
        {{SDL_SCANCODE_A, SDL_SCANCODE_LEFT}, {-1.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        engine::InputState input;
        for (auto key : c.keys) {
            input.InjectKeyDown(key);
        }
        // One frame for all the keys, so they go down together and the order in which they are
        // listed carries no meaning.
        input.BeginFrame();
        KeyboardInputDetector keyboard(input);
        EXPECT_EQ(keyboard.GetDirection(), c.expected) << c.keys.size() << " keys";
    }
}

// Reads the bomb key twice within one frame: holding it is a lasting state, so a read does not use
// it up, unlike the ability keys.
TEST(KeyboardInputDetectorTest, SpacePlantsOnEveryStepWhileHeldAndNothingElseHasAKey) {
    Controls controls;
    KeyboardInputDetector keyboard(controls.input);
    controls.Hold(SDL_SCANCODE_SPACE);
    EXPECT_TRUE(keyboard.IsPressed(ButtonControllerType::Bomb));
    EXPECT_TRUE(keyboard.IsPressed(ButtonControllerType::Bomb));
    EXPECT_FALSE(keyboard.IsPressed(ButtonControllerType::Shield));
    controls.Release(SDL_SCANCODE_SPACE);
    EXPECT_FALSE(keyboard.IsPressed(ButtonControllerType::Bomb));
}

TEST(KeyboardInputDetectorTest, ATapShorterThanAFrameStillPlantsAndUsesItsAbilityOnce) {
    Controls controls;
    KeyboardInputDetector keyboard(controls.input);
    KeyboardAbilityInputDetector keys(controls.input);
    // Down and up between two frames: never held when a frame reads the keys.
    for (SDL_Scancode key : {SDL_SCANCODE_SPACE, SDL_SCANCODE_1}) {
        controls.input.InjectKeyDown(key);
        controls.input.InjectKeyUp(key);
    }
    // Both the press and the release fall into this one frame. The key is no longer down, so the
    // detectors have to go by the press seen during the frame and not by the held state alone.
    controls.input.BeginFrame();
    EXPECT_TRUE(keyboard.IsPressed(ButtonControllerType::Bomb));
    EXPECT_TRUE(keys.IsPressed(ButtonControllerType::Shield));
    // A frame may run several level steps; the first read consumes the press, so one tap cannot
    // trigger the ability twice.
    EXPECT_FALSE(keys.IsPressed(ButtonControllerType::Shield)) << "a second step of the same frame";
    // The next frame drops the tap for the bomb key too, which no read had consumed.
    controls.input.BeginFrame();
    EXPECT_FALSE(keyboard.IsPressed(ButtonControllerType::Bomb));
    EXPECT_FALSE(keys.IsPressed(ButtonControllerType::Shield));
}

TEST(KeyboardAbilityInputDetectorTest, TheNumberKeysCountOncePerPressAndNeverPlant) {
    struct Case {
        SDL_Scancode key;
        ButtonControllerType type;
    };
    // The last case uses the keypad, so the number row is not the sole source of these presses.
    const Case cases[] = {
        {SDL_SCANCODE_1, ButtonControllerType::Shield},
        {SDL_SCANCODE_2, ButtonControllerType::ThroughBomb},
        {SDL_SCANCODE_KP_3, ButtonControllerType::ThroughSoftBlock},
    };
    for (const Case& c : cases) {
        // Fresh controls for each case, so a key held or a press consumed in one cannot affect the
        // next.
        Controls controls;
        KeyboardAbilityInputDetector keys(controls.input);
        const int type = static_cast<int>(c.type);
        EXPECT_FALSE(keys.IsPressed(c.type)) << type;
        controls.Hold(c.key);
        EXPECT_TRUE(keys.IsPressed(c.type)) << type;
        EXPECT_FALSE(keys.IsPressed(c.type)) << type << ": still held, same press";
        // The bomb and the direction belong to the other keyboard detector; answering them here as
        // well would mix the two roles.
        EXPECT_FALSE(keys.IsPressed(ButtonControllerType::Bomb)) << type;
        EXPECT_EQ(keys.GetDirection(), (engine::Vec2{0.0f, 0.0f})) << type;
        controls.Release(c.key);
        EXPECT_FALSE(keys.IsPressed(c.type)) << type;
        // Going up and down again makes a new press, which can be read once more.
        controls.Hold(c.key);
        EXPECT_TRUE(keys.IsPressed(c.type)) << type << ": a new press";
    }
}

TEST(TouchInputDetectorTest, JoystickSnapsToItsLargerAxis) {
    struct Case {
        engine::Vec2 joystick;
        engine::Vec2 expected;
    };
    // On a tie the vertical axis wins: (0.5, 0.5) becomes up and (-0.5, -0.5) down. A NaN on
    // either axis must not reach the movement code, so it counts as no input.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.0f, 1.0f}}, {{-0.7f, 0.3f}, {-1.0f, 0.0f}}, {{0.2f, -0.9f}, {0.0f, -1.0f}},
        {{0.9f, 0.1f}, {1.0f, 0.0f}}, {{0.0f, 0.0f}, {0.0f, 0.0f}},   {{-0.5f, -0.5f}, {0.0f, -1.0f}},
        {{NAN, 0.5f}, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        Controls controls;
        controls.joystick = c.joystick;
        EXPECT_EQ(controls.touch->GetDirection(), c.expected) << c.joystick.x << ", " << c.joystick.y;
    }
}

TEST(TouchInputDetectorTest, ATapIsConsumedByTheFirstReadOfItsOwnButton) {
    Controls controls;
    controls.shield->SetIsPressed(true);
    // Asks for the wrong button first: if a read cleared more than its own button, the shield tap
    // would be lost here.
    EXPECT_FALSE(controls.touch->IsPressed(ButtonControllerType::Bomb));
    EXPECT_TRUE(controls.shield->IsPressed()) << "reading another button leaves the tap";
    // This read both returns the tap and clears it, so the one two lines below finds nothing.
    EXPECT_TRUE(controls.touch->IsPressed(ButtonControllerType::Shield));
    EXPECT_FALSE(controls.shield->IsPressed());
    EXPECT_FALSE(controls.touch->IsPressed(ButtonControllerType::Shield));
}

TEST(TouchInputDetectorTest, RejectsAnUnknownTypeAndMissingParts) {
    Controls controls;
    // Written as try and catch because the message is checked along with the exception type; FAIL
    // covers the case where nothing is thrown.
    try {
        controls.touch->IsPressed(static_cast<ButtonControllerType>(4));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "type");
    }
    // A missing part is refused at construction, so later reads need not deal with a null
    // controller.
    EXPECT_THROW(TouchInputDetector(nullptr, controls.bomb, controls.shield, controls.throughBomb,
                                    controls.throughSoftBlock),
                 std::invalid_argument);
}

TEST(MultipleInputDetectorTest, KeyboardWinsWhenActiveAndTheJoystickOtherwise) {
    Controls controls;
    // Snapped to its larger axis, this tilt reads as up, which makes it easy to tell from the
    // keyboard's left.
    controls.joystick = {0.1f, 0.8f};
    EXPECT_EQ(controls.combined.GetDirection(), (engine::Vec2{0.0f, 1.0f})) << "keyboard idle";
    // Left stays down from here on, which is why adding right further below cancels it out instead
    // of replacing it.
    controls.Hold(SDL_SCANCODE_LEFT);
    EXPECT_EQ(controls.combined.GetDirection(), (engine::Vec2{-1.0f, 0.0f})) << "both active";
    // Opposite keys cancel to no input, so the joystick is asked.
    controls.Hold(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(controls.combined.GetDirection(), (engine::Vec2{0.0f, 1.0f}));
}

TEST(MultipleInputDetectorTest, ATapMadeWhileSpaceIsHeldWaitsForALaterStep) {
    Controls controls;
    controls.Hold(SDL_SCANCODE_SPACE);
    // With space held, the keyboard answers for the bomb and the search stops there. The touch
    // button is not read, so its flag survives.
    controls.bomb->SetIsPressed(true);
    EXPECT_TRUE(controls.combined.IsPressed(ButtonControllerType::Bomb));
    EXPECT_TRUE(controls.bomb->IsPressed()) << "the keyboard answered first; the tap is still pending";
    controls.Release(SDL_SCANCODE_SPACE);
    // Now the keyboard says no and the touch detector is asked, which returns the waiting tap and
    // clears it; the next read is therefore false.
    EXPECT_TRUE(controls.combined.IsPressed(ButtonControllerType::Bomb));
    EXPECT_FALSE(controls.combined.IsPressed(ButtonControllerType::Bomb));
}

TEST(MultipleInputDetectorTest, AsksInOrderAndStopsAtTheFirstPlantButAsksEveryoneForAnAbility) {
    auto first = std::make_shared<MockDetector>();
    auto second = std::make_shared<MockDetector>();
    MultipleInputDetector combined({first, second});
    // A direction shorter than the "no input" threshold counts as none.
    EXPECT_CALL(*first, GetDirection()).WillOnce(Return(engine::Vec2{1e-6f, 0.0f}));
    // The first detector's 1e-6 is too short to count, so the second one's direction is the
    // answer.
    EXPECT_CALL(*second, GetDirection()).WillOnce(Return(engine::Vec2{0.0f, -1.0f}));
    EXPECT_EQ(combined.GetDirection(), (engine::Vec2{0.0f, -1.0f}));

    EXPECT_CALL(*first, IsPressed(ButtonControllerType::Bomb)).WillOnce(Return(true));
    // Times(0) fails the test if the second detector is asked after the first has already planted;
    // asking it would use up its tap for nothing.
    EXPECT_CALL(*second, IsPressed(ButtonControllerType::Bomb)).Times(0);
    EXPECT_TRUE(combined.IsPressed(ButtonControllerType::Bomb));
    // Taps on two devices in one step are one press, and neither stays pending.
    EXPECT_CALL(*first, IsPressed(ButtonControllerType::Shield)).WillOnce(Return(true));
    // An ability press is cleared by being read, so both detectors must be asked even after the
    // first says yes. Otherwise the second press would fire the ability again on a later step.
    EXPECT_CALL(*second, IsPressed(ButtonControllerType::Shield)).WillOnce(Return(true));
    EXPECT_TRUE(combined.IsPressed(ButtonControllerType::Shield));

    EXPECT_THROW(MultipleInputDetector({first, nullptr}), std::invalid_argument);
    // An empty list is allowed, unlike a null entry, and behaves like a device at rest.
    MultipleInputDetector none({});
    EXPECT_EQ(none.GetDirection(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_FALSE(none.IsPressed(ButtonControllerType::Bomb));
}

// Checks both states of the forwarder: idle answers before a detector is installed, and afterwards
// the detector's own answers passed on unchanged.
TEST(FlexibleInputDetectorTest, ForwardsToTheInstalledDetectorAndIsIdleWithout) {
    FlexibleInputDetector flexible;
    EXPECT_EQ(flexible.GetDirection(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_FALSE(flexible.IsPressed(ButtonControllerType::Bomb));

    auto detector = std::make_shared<MockDetector>();
    flexible.SetInputDetector(detector);
    // WillOnce also limits the count: forwarding one question twice would fail, which matters
    // because reading an ability consumes it.
    EXPECT_CALL(*detector, GetDirection()).WillOnce(Return(engine::Vec2{1.0f, 0.0f}));
    EXPECT_CALL(*detector, IsPressed(ButtonControllerType::ThroughBomb)).WillOnce(Return(true));
    EXPECT_EQ(flexible.GetDirection(), (engine::Vec2{1.0f, 0.0f}));
    EXPECT_TRUE(flexible.IsPressed(ButtonControllerType::ThroughBomb));
}

// Connects one pad to an input state and lets tests press buttons or tilt the stick, one frame per
// change. Inputs persist between calls, so a test has to release what it no longer wants held.
class GamepadInputDetectorTest : public ::testing::Test {
  protected:
    static constexpr engine::GamepadId kPad = 3;

    GamepadInputDetectorTest() {
        // The detector member already exists at this point, so it has to pick up a pad that is
        // connected after its construction.
        input.InjectGamepadAdded(kPad);
        input.BeginFrame();
    }
    void Button(SDL_GameControllerButton button, bool down) {
        input.InjectGamepadButton(kPad, button, down);
        input.BeginFrame();
    }
    void Stick(float x, float y) {
        // SDL's stick y grows downwards.
        input.InjectGamepadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, x);
        // Negated so that tests can write up as positive: Stick(0.2, 0.9) sends -0.9 to SDL's axis
        // and is expected to read as (0, 1).
        input.InjectGamepadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, -y);
        input.BeginFrame();
    }

    engine::InputState input;
    // Declared after the input state it is built from.
    GamepadInputDetector pad{input};
};

TEST_F(GamepadInputDetectorTest, DpadReadsLikeTheKeysAndTheStickSnapsToItsLargerAxis) {
    EXPECT_EQ(pad.GetDirection(), (engine::Vec2{0.0f, 0.0f}));
    Stick(0.2f, 0.9f);
    EXPECT_EQ(pad.GetDirection(), (engine::Vec2{0.0f, 1.0f})) << "a slightly crooked push up";
    Stick(-0.8f, 0.3f);
    EXPECT_EQ(pad.GetDirection(), (engine::Vec2{-1.0f, 0.0f}));
    // A tilt of about 0.14 in length has to count as no input.
    Stick(0.1f, 0.1f);
    EXPECT_EQ(pad.GetDirection(), (engine::Vec2{0.0f, 0.0f})) << "inside the dead zone";

    // The stick keeps pointing left through the rest of the test, so each result below also shows
    // that the d-pad takes precedence.
    Stick(-0.8f, 0.3f);
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(pad.GetDirection(), (engine::Vec2{0.0f, 1.0f})) << "the d-pad overrides the stick";
    Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(pad.GetDirection(), (engine::Vec2{1.0f, 0.0f})) << "horizontal wins";
    // Up, right and left are now all down: the horizontal pair cancels, and up remains.
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(pad.GetDirection(), (engine::Vec2{0.0f, 1.0f})) << "opposites cancel";
}

TEST_F(GamepadInputDetectorTest, APlantsWhileHeldAndTheOthersCountOncePerPress) {
    struct Case {
        SDL_GameControllerButton button;
        ButtonControllerType type;
    };
    const Case abilities[] = {
        {SDL_CONTROLLER_BUTTON_B, ButtonControllerType::Shield},
        {SDL_CONTROLLER_BUTTON_X, ButtonControllerType::ThroughBomb},
        {SDL_CONTROLLER_BUTTON_Y, ButtonControllerType::ThroughSoftBlock},
    };
    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(pad.IsPressed(ButtonControllerType::Bomb));
    // The second read in the same frame is still true, since holding the button keeps planting.
    EXPECT_TRUE(pad.IsPressed(ButtonControllerType::Bomb));
    // Runs while A is still held, so a mix-up in the button mapping would show as an ability
    // press.
    for (const auto& c : abilities) {
        EXPECT_FALSE(pad.IsPressed(c.type)) << "A is not " << static_cast<int>(c.type);
    }
    Button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_FALSE(pad.IsPressed(ButtonControllerType::Bomb));

    for (const auto& c : abilities) {
        const auto type = static_cast<int>(c.type);
        Button(c.button, true);
        EXPECT_TRUE(pad.IsPressed(c.type)) << type;
        EXPECT_FALSE(pad.IsPressed(c.type)) << type << ": still held, same press";
        // The ability button is still down here, so this shows that it does not plant even while
        // held.
        EXPECT_FALSE(pad.IsPressed(ButtonControllerType::Bomb)) << type;
        Button(c.button, false);
        EXPECT_FALSE(pad.IsPressed(c.type)) << type;
        Button(c.button, true);
        EXPECT_TRUE(pad.IsPressed(c.type)) << type << ": a new press";
        // The pad is shared by all rounds of the loop, so each one leaves its button released.
        Button(c.button, false);
    }
}

TEST_F(GamepadInputDetectorTest, APressShorterThanAFrameStillPlantsAndUsesItsAbilityOnce) {
    // Both events are injected before the frame begins, so at the time of reading neither button
    // is down; the answers rest on the presses recorded for the frame.
    for (SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B}) {
        input.InjectGamepadButton(kPad, button, true);
        input.InjectGamepadButton(kPad, button, false);
    }
    input.BeginFrame();
    EXPECT_TRUE(pad.IsPressed(ButtonControllerType::Bomb));
    EXPECT_TRUE(pad.IsPressed(ButtonControllerType::Shield));
    EXPECT_FALSE(pad.IsPressed(ButtonControllerType::Shield)) << "a second step of the same frame";
    // A new frame without events ends the short press for both kinds of button.
    input.BeginFrame();
    EXPECT_FALSE(pad.IsPressed(ButtonControllerType::Bomb));
    EXPECT_FALSE(pad.IsPressed(ButtonControllerType::Shield));
}

}  // namespace
}  // namespace game
