#include "game/actors/input/multiple_input_detector.h"

#include <stdexcept>

namespace game {

namespace {

// Below this squared length a direction counts as no input.
constexpr float kMinSquaredLength = 1e-10f;

bool IsAbility(ButtonControllerType type) {
    return type == ButtonControllerType::Shield || type == ButtonControllerType::ThroughBomb ||
           type == ButtonControllerType::ThroughSoftBlock;
}

}  // namespace

MultipleInputDetector::MultipleInputDetector(std::vector<std::shared_ptr<IInputDetector>> detectors)
    : _detectors(std::move(detectors)) {
    for (const auto& detector : _detectors) {
        if (!detector) {
            throw std::invalid_argument("detectors");
        }
    }
}

engine::Vec2 MultipleInputDetector::GetDirection() {
    for (const auto& detector : _detectors) {
        const engine::Vec2 direction = detector->GetDirection();
        if (direction.x * direction.x + direction.y * direction.y >= kMinSquaredLength) {
            return direction;
        }
    }
    return {0.0f, 0.0f};
}

bool MultipleInputDetector::IsPressed(ButtonControllerType type) {
    if (!IsAbility(type)) {
        // Planting counts on every step a button is held, so no device keeps a record that could
        // go stale here. (A value outside the types is for the detectors to refuse.)
        for (const auto& detector : _detectors) {
            if (detector->IsPressed(type)) {
                return true;
            }
        }
        return false;
    }
    // A device counts an ability push by comparing with its previous read, so every device must be
    // read on every step: one left unread while another answered would later take a button held
    // all along for a new push.
    bool tapped = false;
    bool pushed = false;
    bool held = false;
    for (const auto& detector : _detectors) {
        const bool pressed = detector->IsPressed(type);
        const bool down = detector->IsHeld(type);
        tapped = tapped || (pressed && !down);
        pushed = pushed || (pressed && down);
        held = held || down;
    }
    // A push while some device already held the ability is the same press.
    const bool firstHold = _held.Consume(type, held);
    return tapped || (pushed && firstHold);
}

bool MultipleInputDetector::IsHeld(ButtonControllerType type) const {
    for (const auto& detector : _detectors) {
        if (detector->IsHeld(type)) {
            return true;
        }
    }
    return false;
}

}  // namespace game
