/*
 * Feeds key, pointer, gamepad and text input into InputState and checks what a frame sees. Two
 * routes are used: HandleEvent takes effect at once, while the Inject calls wait until the next
 * BeginFrame. BeginFrame also ends the previous frame's presses, releases, typed text and gamepad
 * arrivals, but what is held carries over. The order of these calls therefore decides each result.
 */
#include "platform/engine/input/input_state.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// The event is zeroed first, so fields a test doesn't set have a known value. The repeat flag
// marks the key-downs that the system sends while a key stays held.
SDL_Event KeyEvent(SDL_EventType type, SDL_Scancode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// BeginFrame comes before HandleEvent in each step, because calling it afterwards would wipe the
// edge before it could be checked.
TEST(InputStateTest, KeyEdgesLastOneFrame) {
    InputState input;
    input.BeginFrame();
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    EXPECT_TRUE(input.IsKeyPressed(SDL_SCANCODE_SPACE));
    EXPECT_TRUE(input.IsKeyHeld(SDL_SCANCODE_SPACE));

    input.BeginFrame();
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true));
    EXPECT_FALSE(input.IsKeyPressed(SDL_SCANCODE_SPACE)) << "key repeat is no new press";
    EXPECT_TRUE(input.IsKeyHeld(SDL_SCANCODE_SPACE));

    input.BeginFrame();
    input.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
    EXPECT_TRUE(input.IsKeyReleased(SDL_SCANCODE_SPACE));
    EXPECT_FALSE(input.IsKeyHeld(SDL_SCANCODE_SPACE));

    input.BeginFrame();
    EXPECT_FALSE(input.IsKeyReleased(SDL_SCANCODE_SPACE));
}

TEST(InputStateTest, ATapWithinOneFrameIsBothPressedAndReleased) {
    InputState input;
    input.InjectKeyDown(SDL_SCANCODE_A);
    input.InjectKeyUp(SDL_SCANCODE_A);
    EXPECT_FALSE(input.IsKeyPressed(SDL_SCANCODE_A)) << "injected input waits for the next frame";
    input.BeginFrame();
    EXPECT_TRUE(input.IsKeyPressed(SDL_SCANCODE_A));
    EXPECT_TRUE(input.IsKeyReleased(SDL_SCANCODE_A));
    EXPECT_FALSE(input.IsKeyHeld(SDL_SCANCODE_A));
}

// Scancodes index the key state, so values past SDL_NUM_SCANCODES or below zero must be dropped on
// input and read as not held.
TEST(InputStateTest, OutOfRangeKeysAreIgnored) {
    InputState input;
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 5)));
    EXPECT_FALSE(input.IsKeyHeld(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 5)));
    EXPECT_FALSE(input.IsKeyHeld(static_cast<SDL_Scancode>(-3)));
}

TEST(InputStateTest, PointerActsAsOneTouch) {
    InputState input;
    input.InjectPointerDown({100.0f, 200.0f});
    input.BeginFrame();
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_TRUE(input.IsPointerHeld());
    EXPECT_EQ(input.PointerPosition(), (Vec2{100.0f, 200.0f}));

    // A move while held updates the position without counting as a new press.
    input.InjectPointerMove({150.0f, 210.0f});
    input.BeginFrame();
    EXPECT_FALSE(input.IsPointerDown());
    EXPECT_TRUE(input.IsPointerHeld());
    EXPECT_EQ(input.PointerPosition(), (Vec2{150.0f, 210.0f}));

    input.InjectPointerUp({160.0f, 220.0f});
    input.BeginFrame();
    EXPECT_TRUE(input.IsPointerUp());
    EXPECT_FALSE(input.IsPointerHeld());
}

TEST(InputStateTest, ReleaseAllLetsGoOfEverythingHeld) {
    InputState input;
    input.InjectKeyDown(SDL_SCANCODE_LEFT);
    input.InjectPointerDown({1.0f, 1.0f});
    input.InjectGamepadAdded(3);
    input.InjectGamepadButton(3, SDL_CONTROLLER_BUTTON_A, true);
    input.BeginFrame();
    // The first BeginFrame applies the injected input and the second ends its press edges, leaving
    // just the held state for ReleaseAll. No further BeginFrame follows, so the releases must show
    // at once.
    input.BeginFrame();

    input.ReleaseAll();
    EXPECT_FALSE(input.IsKeyHeld(SDL_SCANCODE_LEFT));
    EXPECT_TRUE(input.IsKeyReleased(SDL_SCANCODE_LEFT));
    EXPECT_TRUE(input.IsPointerUp());
    EXPECT_FALSE(input.IsGamepadButtonHeld(SDL_CONTROLLER_BUTTON_A));
    EXPECT_TRUE(input.IsGamepadButtonReleased(SDL_CONTROLLER_BUTTON_A, 3));
}

TEST(InputStateTest, GamepadsComeAndGoWithTheirButtons) {
    InputState input;
    input.InjectGamepadAdded(7);
    input.InjectGamepadButton(7, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    input.InjectGamepadButton(99, SDL_CONTROLLER_BUTTON_A, true);  // no such pad
    input.BeginFrame();
    EXPECT_EQ(input.GamepadsAdded(), (std::vector<GamepadId>{7}));
    EXPECT_TRUE(input.IsGamepadButtonPressed(SDL_CONTROLLER_BUTTON_DPAD_UP));
    EXPECT_TRUE(input.IsGamepadButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_UP, 7));
    // Without a pad id the query covers the connected pads, so this also proves that the press
    // from unknown pad 99 was dropped.
    EXPECT_FALSE(input.IsGamepadButtonHeld(SDL_CONTROLLER_BUTTON_A));

    // No button-up is injected: removing the pad must itself let go of the button still held on
    // it.
    input.InjectGamepadRemoved(7);
    input.BeginFrame();
    EXPECT_TRUE(input.GamepadsAdded().empty());
    EXPECT_EQ(input.GamepadsRemoved(), (std::vector<GamepadId>{7}));
    EXPECT_FALSE(input.IsGamepadButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_UP));
    EXPECT_TRUE(input.Gamepads().empty());
}

// Tilt beyond the dead zone is rescaled to start from zero: (0.625 - 0.25) / (1 - 0.25) = 0.5.
// This avoids a jump at the zone's edge and still reaches 1 at full tilt. The vertical axis
// changes sign because SDL counts down as positive.
TEST(InputStateTest, LeftStickHasADeadZoneAndPointsUpForUp) {
    struct Case {
        float rawX, rawY;  // SDL's axes: y positive downwards
        Vec2 expected;
    };
    const Case cases[] = {
        {0.2f, 0.0f, {0.0f, 0.0f}},    // inside the 0.25 dead zone
        {0.0f, -1.0f, {0.0f, 1.0f}},   // pushed up: world up
        {0.625f, 0.0f, {0.5f, 0.0f}},  // halfway between the dead zone and full tilt
        {-1.0f, 0.0f, {-1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        InputState input;
        input.InjectGamepadAdded(1);
        input.InjectGamepadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, c.rawX);
        input.InjectGamepadAxis(1, SDL_CONTROLLER_AXIS_LEFTY, c.rawY);
        input.BeginFrame();
        const Vec2 stick = input.LeftStick();
        EXPECT_NEAR(c.expected.x, stick.x, 1e-3) << c.rawX << ", " << c.rawY;
        EXPECT_NEAR(c.expected.y, stick.y, 1e-3) << c.rawX << ", " << c.rawY;
    }
    InputState input;
    // A dead zone of 1 would leave no travel to rescale, making the divisor 1 - 1 = 0.
    EXPECT_THROW(input.SetStickDeadZone(1.0f), std::invalid_argument);
    EXPECT_THROW(input.SetStickDeadZone(-0.1f), std::invalid_argument);
}

TEST(InputStateTest, TypedTextIsKeptForOneFrameAndLongTextIsNotCut) {
    InputState input;
    // Longer than the 32 bytes that an SDL2 text input event can hold, and with two-byte
    // characters, so a copy through such a buffer would be cut.
    const std::string text = "Grüße aus dem Eis, Lava und Wald der Galaxie!";
    input.InjectText(text);
    input.BeginFrame();
    EXPECT_EQ(text, input.TypedText());
    input.BeginFrame();
    EXPECT_TRUE(input.TypedText().empty());
}

}  // namespace
}  // namespace engine
