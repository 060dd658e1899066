// An action button whose tap is remembered until a detector reads it.
#pragma once

#include "game/actors/input/button_controller_type.h"

namespace game {

class IButtonController {
  public:
    virtual ~IButtonController() = default;

    /// Which action this button asks for.
    virtual ButtonControllerType Type() const = 0;
    /// Set by a tap; the touch detector clears it when it reads it.
    virtual bool IsPressed() const = 0;
    virtual void SetIsPressed(bool pressed) = 0;
};

}  // namespace game
