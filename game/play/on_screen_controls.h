// The level screen's touch controls: the floating joystick on the left and the four action buttons
// (bomb, shield, through-bomb, through-soft-block) with their counters on the right. They read the
// pointer, so a mouse drives them on a desktop the way a finger does on a phone.
//
// They show while the player uses the pointer and hide once a key or a pad is used, so keyboard and
// pad players see the field uncovered. Which device was used last outlives the screen: the next
// level starts with the controls the player had.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/actors/input/active_floating_joystick.h"
#include "game/actors/input/input_detector.h"
#include "game/play/button_controller_view.h"

namespace engine {
class Canvas;
class Image;
class InputState;
class Label;
class Widget;
}  // namespace engine

namespace game {

class OnScreenControls {
  public:
    /// The handle's travel from the base's centre at full tilt, and the dead zone's share of it.
    static constexpr float HandleRange = 72.0f;
    static constexpr float DeadZone = 0.2f;

    /// Finds the controls on `canvas` ("Controls" with "JoystickArea", "JoystickBase",
    /// "JoystickHandle" and the four buttons, each with an "Icon" and a "Count"); what the layout
    /// lacks is left out, and the joystick then stays centred.
    explicit OnScreenControls(engine::Canvas& canvas);

    /// The joystick and the buttons as a touch detector, for the level's input.
    std::shared_ptr<IInputDetector> Detector() const { return _detector; }

    /// One frame: notes the device in use, then, when `active` (the level runs with nothing over
    /// it), lets the joystick follow the pointer; otherwise it lets go. Shows the controls when
    /// `active` and the pointer is the device in use.
    void Update(const engine::InputState& input, bool active);
    /// The counters of the three ability buttons (the bomb button shows none).
    void SetCounts(std::int32_t shield, std::int32_t throughBomb, std::int32_t throughSoftBlock);

    bool IsShown() const { return _shown; }
    const ActiveFloatingJoystick* Joystick() const { return _joystick ? &*_joystick : nullptr; }
    const ButtonControllerView& Button(ButtonControllerType type) const {
        return *_buttons[static_cast<std::size_t>(type)];
    }

    /// Whether the pointer was the last device used (shared by every level screen).
    static bool IsPointerInUse();
    static void SetPointerInUse(bool inUse);

  private:
    void PlaceJoystick();

    engine::Canvas& _canvas;
    engine::Widget* _layer = nullptr;
    engine::Widget* _area = nullptr;
    engine::Widget* _base = nullptr;
    engine::Widget* _handle = nullptr;
    std::array<std::shared_ptr<ButtonControllerView>, 4> _buttons;
    std::shared_ptr<IInputDetector> _detector;
    std::optional<ActiveFloatingJoystick> _joystick;
    engine::Rect _joystickArea;
    bool _shown = false;
};

}  // namespace game
