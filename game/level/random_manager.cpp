#include "game/level/random_manager.h"

#include <random>

#include "platform/engine/random/random.h"

namespace game {

int32_t DefaultRandomManager::RandomInt(int32_t from, int32_t to) {
    if (to <= from) {
        return from;
    }
    std::uniform_int_distribution<int32_t> distribution(from, to - 1);
    return distribution(engine::SharedRandom());
}

float DefaultRandomManager::RandomFloat(float from, float to) {
    // Both ends included: a raw draw over the generator's whole range, scaled onto [from, to].
    std::mt19937& generator = engine::SharedRandom();
    const double unit = static_cast<double>(generator() - std::mt19937::min()) /
                        static_cast<double>(std::mt19937::max() - std::mt19937::min());
    const double value = static_cast<double>(from) + (static_cast<double>(to) - from) * unit;
    return static_cast<float>(value);
}

}  // namespace game
