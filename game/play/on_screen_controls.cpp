/*
 * Builds the touch controls from widgets looked up by name and, each frame, turns the pointer into
 * a joystick direction and widget positions. The constructor ties each press area to a button view
 * that paints its widgets through a redraw callback, then joins the four views and a stick reading
 * the joystick into the detector. Update settles which device is in use first, because visibility
 * depends on it, then makes or remakes the joystick, feeds or releases it, and finally places its
 * widgets. The device flag is shared by all instances and outlives them.
 */
#include "game/play/on_screen_controls.h"

#include <string>
#include <vector>

#include "game/actors/input/bridge_move_controller.h"
#include "game/actors/input/touch_input_detector.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/press_area.h"

namespace game {

namespace {

// A desktop starts on the keyboard; the first press of the pointer brings the controls up.
bool gOnScreenControlsPointerInUse = false;

// The position here is the slot number: the constructor casts it to ButtonControllerType and
// stores the view under the same index, so the order must match that enumeration.
constexpr std::array<const char*, 4> kControlButtonNames{"BombButton", "ShieldButton", "ThroughBombButton",
                                                         "ThroughSoftBlockButton"};

const std::vector<std::string>& ControlButtonIcons() {
    static const std::vector<std::string> icons{"Icons/Bomb", "Icons/Shield", "Icons/ThroughBomb",
                                                "Icons/ThroughSoftBlock"};
    return icons;
}

// Accepts null because a layout may lack the widget.
void SetWidgetShown(engine::Widget* widget, bool shown) {
    if (widget != nullptr) {
        widget->GetNode().SetActive(shown);
    }
}

}  // namespace

bool OnScreenControls::IsPointerInUse() {
    return gOnScreenControlsPointerInUse;
}

void OnScreenControls::SetPointerInUse(bool inUse) {
    gOnScreenControlsPointerInUse = inUse;
}

OnScreenControls::OnScreenControls(engine::Canvas& canvas)
    : _canvas(canvas),
      _layer(canvas.FindWidget("Controls")),
      _area(canvas.FindWidget("JoystickArea")),
      _base(canvas.FindWidget("JoystickBase")),
      _handle(canvas.FindWidget("JoystickHandle")) {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        const auto type = static_cast<ButtonControllerType>(i);
        // The bomb's slot has no count badge: bombs never run out.
        const bool bomb = type == ButtonControllerType::Bomb;
        auto view = std::make_shared<ButtonControllerView>(
            type, ControlButtonIcons(),
            bomb ? std::array<std::string, 2>{"UI/BombSlot", "UI/BombSlot"}
                 : std::array<std::string, 2>{"UI/BoosterSlot", "UI/BoosterSlotEmpty"});
        const std::string name = kControlButtonNames[i];
        // A press area, not a button: it takes taps but never the keyboard's focus.
        auto* button = dynamic_cast<engine::PressArea*>(canvas.FindWidget(name));
        auto* icon = dynamic_cast<engine::Image*>(canvas.FindWidget(name + "/Icon"));
        auto* count = dynamic_cast<engine::Label*>(canvas.FindWidget(name + "/Count"));
        if (button != nullptr) {
            // The callback holds a plain pointer and does not own the view, so the view must be
            // alive whenever the area can be pressed.
            button->SetOnPress([raw = view.get()] { raw->OnPressed(); });
        }
        // Each of the three widgets is tested separately, so a button without an icon or a count
        // still redraws the rest.
        view->SetOnRedraw([button, icon, count](const ButtonControllerView& state) {
            if (button != nullptr) {
                button->SetSprite(state.Background());
            }
            if (icon != nullptr) {
                icon->SetSprite(state.Icon());
            }
            if (count != nullptr) {
                count->SetText(state.CounterText());
                count->GetNode().SetActive(state.IsCounterShown());
            }
        });
        view->SetCounterVisible(!bomb);
        _buttons[i] = std::move(view);
    }
    // The joystick does not exist yet and Update may replace it later, so the stick looks it up on
    // every call and reads zero until there is one. The lambda captures this object, which must
    // therefore outlive any reading of the stick.
    auto stick = std::make_shared<BridgeMoveController>(
        [this] { return _joystick ? _joystick->Direction() : engine::Vec2{}; });
    _detector =
        std::make_shared<TouchInputDetector>(stick, _buttons[0], _buttons[1], _buttons[2], _buttons[3]);
    // Stays hidden until the first Update decides whether the controls belong on screen.
    SetWidgetShown(_layer, false);
}

void OnScreenControls::SetCounts(std::int32_t shield, std::int32_t throughBomb,
                                 std::int32_t throughSoftBlock) {
    _buttons[static_cast<std::size_t>(ButtonControllerType::Shield)]->SetCount(shield);
    _buttons[static_cast<std::size_t>(ButtonControllerType::ThroughBomb)]->SetCount(throughBomb);
    _buttons[static_cast<std::size_t>(ButtonControllerType::ThroughSoftBlock)]->SetCount(throughSoftBlock);
}

void OnScreenControls::Update(const engine::InputState& input, bool active) {
    // Keys and pads are tested first, so they win over a pointer held down in the same frame; with
    // no input at all the last choice stands.
    if (input.AnyKeyPressed() || input.AnyGamepadButtonPressed() || input.LeftStick() != engine::Vec2{}) {
        gOnScreenControlsPointerInUse = false;
    } else if (input.IsPointerDown()) {
        gOnScreenControlsPointerInUse = true;
    }
    // The area is where the layout puts it on this screen's shape; a new shape lays out a new
    // joystick, but never under a finger.
    if (_area != nullptr && _base != nullptr && (!_joystick || !_joystick->IsHeld())) {
        const engine::Rect area = _area->ScreenRect();
        if (!_joystick || area != _joystickArea) {
            _joystickArea = area;
            // The range is given in reference pixels while the area is in screen pixels, hence the
            // scaling: at a canvas scale of 2 the handle travels 72 * 2 = 144 screen pixels.
            _joystick.emplace(area, _base->ScreenCenter(), HandleRange * _canvas.Scale(), DeadZone);
        }
    }
    if (_joystick) {
        if (active) {
            _joystick->Update(input);
        } else if (_joystick->IsHeld()) {
            // Without this release a finger held when play stops would leave the joystick held,
            // which also blocks the rebuild above.
            _joystick->OnPointerUp(input.PointerPosition());
        }
    }
    _shown = active && gOnScreenControlsPointerInUse;
    SetWidgetShown(_layer, _shown);
    PlaceJoystick();
}

void OnScreenControls::PlaceJoystick() {
    if (!_joystick || _area == nullptr) {
        return;
    }
    // The base and the handle hang from the area's top left corner, in reference pixels.
    const float scale = _canvas.Scale();
    const engine::Vec2 corner{_joystickArea.x, _joystickArea.y};
    for (auto [widget, position] :
         {std::pair{_base, _joystick->BasePosition()}, std::pair{_handle, _joystick->HandlePosition()}}) {
        if (widget != nullptr && scale > 0.0f) {
            widget->SetAnchor(engine::Anchor::TopLeft);
            // Screen distance becomes reference pixels: with the corner at (0, 400), a position of
            // (144, 600) and a scale of 2, the offset is (72, 100). The check above keeps a zero
            // scale out of the division.
            widget->SetOffset((position - corner) * (1.0f / scale));
        }
    }
}

}  // namespace game
