// The level view's input: forwards to whichever detector the level screen installs, so the view
// and its controller exist before the screen has built its controls.
#pragma once

#include <memory>

#include "game/actors/input/input_detector.h"

namespace game {

class FlexibleInputDetector : public IInputDetector {
  public:
    /// The detector answers come from; null until the screen installs one.
    const std::shared_ptr<IInputDetector>& InputDetector() const { return _inputDetector; }
    /// May be replaced at any time, or set to null.
    void SetInputDetector(std::shared_ptr<IInputDetector> detector) { _inputDetector = std::move(detector); }

    /// The current detector's direction; (0, 0) while none is installed.
    engine::Vec2 GetDirection() override;
    /// The current detector's answer; false while none is installed.
    bool IsPressed(ButtonControllerType type) override;
    /// The current detector's answer; false while none is installed.
    bool IsHeld(ButtonControllerType type) const override;

  private:
    std::shared_ptr<IInputDetector> _inputDetector;
};

}  // namespace game
