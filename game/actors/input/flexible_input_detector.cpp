#include "game/actors/input/flexible_input_detector.h"

namespace game {

engine::Vec2 FlexibleInputDetector::GetDirection() {
    // The level may step before the screen has installed its controls: that is no input.
    return _inputDetector ? _inputDetector->GetDirection() : engine::Vec2{};
}

bool FlexibleInputDetector::IsPressed(ButtonControllerType type) {
    return _inputDetector && _inputDetector->IsPressed(type);
}

bool FlexibleInputDetector::IsHeld(ButtonControllerType type) const {
    return _inputDetector && _inputDetector->IsHeld(type);
}

}  // namespace game
