// Clocks that drive the game's timers. The game runs on a steady clock (or, headless, a manual one
// stepped by a fixed frame time); tests step a ManualClock by hand so that long waits take no real
// time and land exactly where the test says.
#pragma once

#include <chrono>

namespace engine {

/// A source of the current time in seconds. Only differences between readings mean anything.
class IClock {
  public:
    virtual ~IClock() = default;
    /// The current time in seconds.
    virtual double NowSeconds() const = 0;
};

/// A clock that moves only when told to. Used headless and in tests.
class ManualClock final : public IClock {
  public:
    /// Starts at `start` seconds. Throws std::invalid_argument("start") if it is not finite.
    explicit ManualClock(double start = 0);
    double NowSeconds() const override;
    /// Moves the clock forward. Throws std::invalid_argument("seconds") if not finite and
    /// std::out_of_range("seconds") if negative: time never runs backwards by accident.
    void Advance(double seconds);
    /// Puts the clock at an absolute time (earlier times are allowed, for tests that need them).
    /// Throws std::invalid_argument("seconds") if not finite.
    void Set(double seconds);

  private:
    double _now;
};

/// The real monotonic clock: seconds since this object was made.
class SteadyClock final : public IClock {
  public:
    SteadyClock();
    double NowSeconds() const override;

  private:
    std::chrono::steady_clock::time_point _start;
};

}  // namespace engine
