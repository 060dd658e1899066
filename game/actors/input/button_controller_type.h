// The hero's four action buttons. The values are stable: they index the button icons.
#pragma once

#include <cstdint>

namespace game {

enum class ButtonControllerType : int32_t {
    Bomb = 0,
    Shield = 1,
    ThroughBomb = 2,
    ThroughSoftBlock = 3,
};

}  // namespace game
