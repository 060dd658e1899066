/*
 * Checks a joystick whose base moves to wherever a touch lands in its area. Most tests call the
 * pointer handlers directly; one sends the same gestures through InputState and Update. Direction
 * is the offset from the base divided by the range, with y flipped, zero in the dead zone and at
 * most full tilt; lifting resets both base and direction.
 */
#include "game/actors/input/active_floating_joystick.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/input/input_state.h"

namespace game {
namespace {

// The left half of the canvas; the base rests at (200, 560); full tilt 100 px away; dead zone 10%.
ActiveFloatingJoystick MakeJoystick() {
    return ActiveFloatingJoystick({0.0f, 0.0f, 640.0f, 720.0f}, {200.0f, 560.0f}, 100.0f, 0.1f);
}

TEST(ActiveFloatingJoystickTest, TheBaseJumpsToTheTouchAndReturnsOnLift) {
    ActiveFloatingJoystick joystick = MakeJoystick();
    joystick.OnPointerDown({400.0f, 300.0f});
    EXPECT_TRUE(joystick.IsHeld());
    EXPECT_EQ(joystick.BasePosition(), (engine::Vec2{400.0f, 300.0f}));
    EXPECT_EQ(joystick.Direction(), (engine::Vec2{0.0f, 0.0f})) << "the touch lands on the centre";

    // 50 px up of a 100 px range gives 0.5.
    joystick.OnPointerMove({400.0f, 250.0f});
    EXPECT_EQ(joystick.Direction(), (engine::Vec2{0.0f, 0.5f})) << "canvas up is world up";
    // The pointer is 300 px away but the handle stops at the range: 400 + 100 = 500.
    joystick.OnPointerMove({700.0f, 300.0f});
    EXPECT_EQ(joystick.Direction(), (engine::Vec2{1.0f, 0.0f})) << "clamped at full tilt";
    EXPECT_EQ(joystick.HandlePosition(), (engine::Vec2{500.0f, 300.0f}));
    // 5 px is a tilt of 0.05, below the 0.1 dead zone.
    joystick.OnPointerMove({405.0f, 300.0f});
    EXPECT_EQ(joystick.Direction(), (engine::Vec2{0.0f, 0.0f})) << "inside the dead zone";

    // Tilts the stick first, so the zero after the lift proves a reset.
    joystick.OnPointerMove({330.0f, 300.0f});
    joystick.OnPointerUp({330.0f, 300.0f});
    EXPECT_FALSE(joystick.IsHeld());
    EXPECT_EQ(joystick.Direction(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(joystick.BasePosition(), joystick.StartPosition());
}

TEST(ActiveFloatingJoystickTest, TouchesOutsideItsAreaAreNotItsOwn) {
    ActiveFloatingJoystick joystick = MakeJoystick();
    // The area ends at x 640.
    joystick.OnPointerDown({1000.0f, 300.0f});
    joystick.OnPointerMove({1100.0f, 300.0f});
    EXPECT_FALSE(joystick.IsHeld());
    EXPECT_EQ(joystick.Direction(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(joystick.BasePosition(), joystick.StartPosition());
}

TEST(ActiveFloatingJoystickTest, FollowsThePointerOfTheInputState) {
    engine::InputState input;
    ActiveFloatingJoystick joystick = MakeJoystick();
    input.InjectPointerDown({100.0f, 100.0f});
    // Injected events reach the joystick once a frame has begun, so BeginFrame precedes each
    // Update.
    input.BeginFrame();
    joystick.Update(input);
    input.InjectPointerMove({100.0f, 200.0f});
    input.BeginFrame();
    joystick.Update(input);
    EXPECT_EQ(joystick.Direction(), (engine::Vec2{0.0f, -1.0f}));
    input.InjectPointerUp({100.0f, 200.0f});
    input.BeginFrame();
    joystick.Update(input);
    EXPECT_FALSE(joystick.IsHeld());
    EXPECT_EQ(joystick.BasePosition(), joystick.StartPosition());
}

TEST(ActiveFloatingJoystickTest, RejectsARangeOrDeadZoneThatMakesNoSense) {
    EXPECT_THROW(ActiveFloatingJoystick({}, {}, 0.0f, 0.1f), std::invalid_argument);
    // A dead zone of 1 would swallow even full tilt.
    EXPECT_THROW(ActiveFloatingJoystick({}, {}, 100.0f, 1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace game
