/*
 * Translates on-screen controls into detector answers: an analogue tilt becomes a unit step along
 * one axis, and a remembered tap becomes a single true. The constructor rejects null controls,
 * which lets the other methods dereference them unchecked. IsPressed finds its button through
 * ButtonOf and changes that button's state, so a second read before another tap gives false.
 */
#include "game/actors/input/touch_input_detector.h"

#include <cmath>
#include <stdexcept>

namespace game {

namespace {

// A centred joystick reports exact zeros; the tolerance only absorbs float noise, the widget's own
// dead zone decides what counts as a tilt.
constexpr float kZeroTolerance = 1e-6f;

bool IsApproximatelyZero(float value) {
    return std::fabs(value) <= kZeroTolerance;
}

// Returns the pointer or throws with the argument's name, so the check can run inside the
// initializer list.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* name) {
    if (!value) {
        throw std::invalid_argument(name);
    }
    return value;
}

}  // namespace

TouchInputDetector::TouchInputDetector(std::shared_ptr<IMoveController> moveController,
                                       std::shared_ptr<IButtonController> bombButton,
                                       std::shared_ptr<IButtonController> shieldButton,
                                       std::shared_ptr<IButtonController> throughBombButton,
                                       std::shared_ptr<IButtonController> throughSoftBlockButton)
    : _moveController(Required(std::move(moveController), "moveController")),
      _bombButton(Required(std::move(bombButton), "bombButton")),
      _shieldButton(Required(std::move(shieldButton), "shieldButton")),
      _throughBombButton(Required(std::move(throughBombButton), "throughBombButton")),
      _throughSoftBlockButton(Required(std::move(throughSoftBlockButton), "throughSoftBlockButton")) {}

engine::Vec2 TouchInputDetector::GetDirection() {
    const engine::Vec2 v = _moveController->Direction();
    // A broken reading (not a number) must not walk the hero; treat it like a centred stick.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) ||
        (IsApproximatelyZero(v.x) && IsApproximatelyZero(v.y))) {
        return {0.0f, 0.0f};
    }
    // The size of the tilt is dropped: (-0.8, 0.3) becomes (-1, 0). The strict comparison lets a
    // tie fall through, so (0.5, 0.5) becomes (0, 1).
    if (std::fabs(v.x) > std::fabs(v.y)) {
        return {v.x > 0.0f ? 1.0f : -1.0f, 0.0f};
    }
    return {0.0f, v.y > 0.0f ? 1.0f : -1.0f};
}

bool TouchInputDetector::IsPressed(ButtonControllerType type) {
    IButtonController& button = ButtonOf(type);
    // Saved before the flag is cleared, because the next write erases the tap.
    const bool pressed = button.IsPressed();
    button.SetIsPressed(false);
    return pressed;
}

IButtonController& TouchInputDetector::ButtonOf(ButtonControllerType type) const {
    switch (type) {
        case ButtonControllerType::Bomb:
            return *_bombButton;
        case ButtonControllerType::Shield:
            return *_shieldButton;
        case ButtonControllerType::ThroughBomb:
            return *_throughBombButton;
        case ButtonControllerType::ThroughSoftBlock:
            return *_throughSoftBlockButton;
    }
    // Reached by a value cast from outside the enum; IsPressed then fails before it has cleared a
    // button.
    throw std::out_of_range("type");
}

}  // namespace game
