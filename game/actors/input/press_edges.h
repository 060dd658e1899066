// Turns buttons that are held into one press per push for the hero's abilities (shield, bomb pass,
// soft-block pass): each costs a booster, so holding a button down must not spend one every step.
// Edges are taken between reads rather than from the input state's per-frame edge: a frame may run
// several simulation steps or none, and a press must count exactly once either way.
#pragma once

#include <array>
#include <cstddef>

#include "game/actors/input/button_controller_type.h"

namespace game {

class PressEdges {
  public:
    /// True on the first read that finds `type`'s button down after a read that found it up.
    bool Consume(ButtonControllerType type, bool held) {
        bool& wasHeld = _wasHeld[static_cast<std::size_t>(type)];
        const bool pressed = held && !wasHeld;
        wasHeld = held;
        return pressed;
    }

  private:
    /// Whether each button was down at its last read, indexed by ButtonControllerType.
    std::array<bool, 4> _wasHeld{};
};

}  // namespace game
