// The dim layer behind a dialog's panel (its "Fade"). Pressing it calls PressedCallback when one is
// set; no dialog sets one, so a press beside the panel does nothing but is not let through.
#pragma once

#include <functional>

#include "platform/engine/scene/behaviour.h"

namespace engine {
class PressArea;
}

namespace game {

class DialogFadeBackground : public engine::Behaviour {
  public:
    /// Lives on the node of the press area it listens to.
    DialogFadeBackground(engine::Node& node, engine::PressArea& background);

    void SetPressedCallback(std::function<void()> callback) { _pressedCallback = std::move(callback); }

  private:
    engine::PressArea& _background;
    std::function<void()> _pressedCallback;
};

}  // namespace game
