#include "platform/engine/random/random.h"

namespace engine {

std::mt19937& SharedRandom() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void SeedSharedRandom(uint32_t seed) {
    SharedRandom().seed(seed);
}

}  // namespace engine
