// Counts and balances are 32-bit in the saved records. Sums and products of them are worked out in
// 64 bits and then held to the 32-bit range, so a huge reward or a hand-edited save pins a balance
// at its limit instead of wrapping it around (which in C++ would be undefined besides).
#pragma once

#include <cstdint>
#include <limits>

namespace game {

/// `value` held to the range of int32_t.
constexpr int32_t SaturatedInt32(int64_t value) {
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < lowest ? lowest : (value > highest ? highest : value));
}

}  // namespace game
