// Several input sources at once, in priority order: the level screen combines the keyboard and
// the touch controls (and the gamepad) so the player may use whichever is at hand.
#pragma once

#include <memory>
#include <vector>

#include "game/actors/input/input_detector.h"
#include "game/actors/input/press_edges.h"

namespace game {

class MultipleInputDetector : public IInputDetector {
  public:
    /// std::invalid_argument "detectors" if one of them is null.
    explicit MultipleInputDetector(std::vector<std::shared_ptr<IInputDetector>> detectors);

    /// The first detector, in order, with a non-zero direction answers; (0, 0) if none has one.
    engine::Vec2 GetDirection() override;
    /// Bomb: true as soon as one detector, in order, says true; the later ones are not asked, so a
    /// tap they remember stays pending for a later step. An ability: every detector is asked, so
    /// each device keeps track of its own pushes; a tap counts, and so does a push of a held
    /// button unless the ability was already held on some device at the previous read (one
    /// ability held on several devices at once is one push).
    bool IsPressed(ButtonControllerType type) override;
    /// Whether any detector holds the ability's button.
    bool IsHeld(ButtonControllerType type) const override;

  private:
    std::vector<std::shared_ptr<IInputDetector>> _detectors;
    /// Whether some device held each ability at its last read.
    PressEdges _held;
};

}  // namespace game
