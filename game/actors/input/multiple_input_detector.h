// Several input sources at once, in priority order: the level screen combines the keyboard and
// the touch controls (and the gamepad) so the player may use whichever is at hand.
#pragma once

#include <memory>
#include <vector>

#include "game/actors/input/input_detector.h"

namespace game {

class MultipleInputDetector : public IInputDetector {
  public:
    /// std::invalid_argument "detectors" if one of them is null.
    explicit MultipleInputDetector(std::vector<std::shared_ptr<IInputDetector>> detectors);

    /// The first detector, in order, with a non-zero direction answers; (0, 0) if none has one.
    engine::Vec2 GetDirection() override;
    /// True as soon as one detector, in order, says true; the later ones are not asked, so a tap
    /// they remember stays pending for a later step.
    bool IsPressed(ButtonControllerType type) override;

  private:
    std::vector<std::shared_ptr<IInputDetector>> _detectors;
};

}  // namespace game
