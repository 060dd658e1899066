#include "game/actors/input/multiple_input_detector.h"

#include <stdexcept>

namespace game {

namespace {

// Below this squared length a direction counts as no input.
constexpr float kMinSquaredLength = 1e-10f;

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
    for (const auto& detector : _detectors) {
        if (detector->IsPressed(type)) {
            return true;
        }
    }
    return false;
}

}  // namespace game
