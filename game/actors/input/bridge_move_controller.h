// Adapts any direction source (the joystick widget, a bot) to IMoveController through a callback.
#pragma once

#include <functional>

#include "game/actors/input/move_controller.h"

namespace game {

class BridgeMoveController : public IMoveController {
  public:
    /// std::invalid_argument "controller" for an empty callback.
    explicit BridgeMoveController(std::function<engine::Vec2()> controller);

    /// Calls the callback.
    engine::Vec2 Direction() const override;

  private:
    std::function<engine::Vec2()> _controller;
};

}  // namespace game
