// The on-screen controls of the level screen: a movement controller (the joystick) and the four
// action buttons. Taps are remembered by the buttons and consumed by the first read.
#pragma once

#include <memory>

#include "game/actors/input/button_controller.h"
#include "game/actors/input/input_detector.h"
#include "game/actors/input/move_controller.h"

namespace game {

class TouchInputDetector : public IInputDetector {
  public:
    /// std::invalid_argument naming the first null argument.
    TouchInputDetector(std::shared_ptr<IMoveController> moveController,
                       std::shared_ptr<IButtonController> bombButton,
                       std::shared_ptr<IButtonController> shieldButton,
                       std::shared_ptr<IButtonController> throughBombButton,
                       std::shared_ptr<IButtonController> throughSoftBlockButton);

    /// The joystick snapped to an axis: (0, 0) when it is centred, else the larger component's
    /// sign on its axis (a tie goes vertical).
    engine::Vec2 GetDirection() override;
    /// Reads and clears the button of that type. std::out_of_range "type" outside the four.
    bool IsPressed(ButtonControllerType type) override;

  private:
    IButtonController& ButtonOf(ButtonControllerType type) const;

    std::shared_ptr<IMoveController> _moveController;
    std::shared_ptr<IButtonController> _bombButton;
    std::shared_ptr<IButtonController> _shieldButton;
    std::shared_ptr<IButtonController> _throughBombButton;
    std::shared_ptr<IButtonController> _throughSoftBlockButton;
};

}  // namespace game
