// The map cell a parsing pass is handing to a handler. One instance is reused for every cell of a
// pass and rewritten before each call, so handlers read it during the call and never keep it.
#pragma once

#include <cstdint>

namespace game {

struct GridInfo {
    int32_t X = 0;      ///< Map column of the cell.
    int32_t Y = 0;      ///< Map row of the cell (upwards).
    float Size = 1.0f;  ///< World units per cell.
};

}  // namespace game
