// The engine's one shared source of random numbers. Everything random in a game run draws from it,
// so seeding it once (--seed) makes the run repeatable.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The shared generator. Until SeedSharedRandom is called it is seeded from the system's entropy
/// source. Main thread only.
std::mt19937& SharedRandom();

/// Restarts the shared generator from `seed`: the same seed gives the same numbers again.
void SeedSharedRandom(uint32_t seed);

}  // namespace engine
