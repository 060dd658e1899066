// Random numbers for the level (monster moves, booster drops, curses, spawn places), drawn from the
// engine's shared random source so that one --seed makes a whole run repeatable.
#pragma once

#include <cstdint>

namespace game {

class IRandomManager {
  public:
    virtual ~IRandomManager() = default;

    /// A uniformly drawn integer n with from <= n < to; `from` when to <= from.
    virtual int32_t RandomInt(int32_t from, int32_t to) = 0;
    /// A uniformly drawn float f with from <= f <= to.
    virtual float RandomFloat(float from, float to) = 0;
};

class DefaultRandomManager : public IRandomManager {
  public:
    int32_t RandomInt(int32_t from, int32_t to) override;
    float RandomFloat(float from, float to) override;
};

}  // namespace game
