// The engine's one shared source of random numbers. Everything random in a game run draws from it,
// so seeding it once (--seed) makes the run repeatable.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

/// The shared generator. Until SeedSharedRandom is called it is seeded from the system's entropy
/// source. Main thread only.
std::mt19937& SharedRandom();

/// Restarts the shared generator from `seed`: the same seed gives the same numbers again.
void SeedSharedRandom(uint32_t seed);

/// The seed last given to SeedSharedRandom, or nothing when it was never seeded. Sources of their
/// own (which must not draw from the shared one) start from it, so a seeded run repeats them too.
std::optional<uint32_t> SharedRandomSeed();

}  // namespace engine
