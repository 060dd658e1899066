// The economy's fixed numbers.
#pragma once

#include <cstdint>

namespace game {

struct Constant {
    /// Gold of a new player.
    static constexpr int32_t REWARD_COIN_NEW_USER = 1000;
    /// Gold paid to start a level.
    static constexpr int32_t PLAY_COST = 200;
    /// Gold paid to revive after failing.
    static constexpr int32_t REVIVE_COST = 1000;
    /// Gems granted by the free-gems reward.
    static constexpr int32_t FREE_GEMS_BONUS = 40;
};

}  // namespace game
