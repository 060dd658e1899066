// The shop's three pages, in the order of their tabs.
#pragma once

#include <cstdint>

namespace game {

enum class ShopTabType : int32_t { Gem = 0, Gold = 1, Booster = 2 };

}  // namespace game
