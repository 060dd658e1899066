/*
 * Keeps the generator and the last seed in function-local statics, so both are built on first use,
 * whatever the order of static initialisation.
 */
#include "platform/engine/random/random.h"

namespace engine {

namespace {

std::optional<uint32_t>& LastSeed() {
    static std::optional<uint32_t> seed;
    return seed;
}

}  // namespace

std::mt19937& SharedRandom() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void SeedSharedRandom(uint32_t seed) {
    SharedRandom().seed(seed);
    LastSeed() = seed;
}

std::optional<uint32_t> SharedRandomSeed() {
    return LastSeed();
}

}  // namespace engine
