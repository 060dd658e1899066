/*
 * Keeps time in two ways: a stored number moved by hand, and the time elapsed on the steady clock
 * since construction.
 */
#include "platform/engine/async/clock.h"

#include <cmath>
#include <stdexcept>

namespace engine {

ManualClock::ManualClock(double start) : _now(start) {
    if (!std::isfinite(start)) {
        throw std::invalid_argument("start");
    }
}

double ManualClock::NowSeconds() const {
    return _now;
}

void ManualClock::Advance(double seconds) {
    // Tested before the sign because NaN < 0 is false: a NaN would get past that check and stay in
    // the clock through every later advance.
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("seconds");
    }
    if (seconds < 0) {
        throw std::out_of_range("seconds");
    }
    _now += seconds;
}

void ManualClock::Set(double seconds) {
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("seconds");
    }
    _now = seconds;
}

SteadyClock::SteadyClock() : _start(std::chrono::steady_clock::now()) {}

double SteadyClock::NowSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

}  // namespace engine
