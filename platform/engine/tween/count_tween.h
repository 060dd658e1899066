#pragma once

// A counting tween: whole numbers from one value to another, handed to a callback on every step
// (a gold counter rolling from 0 up to 250). Nothing is animated directly; the callback shows it.

#include <cstdint>
#include <functional>

#include "platform/engine/tween/tween.h"

namespace engine {

class CountTween final : public Tween {
  public:
    /// onValue receives the rounded value on every step, and exactly the end value of the last cycle
    /// (`to`, or `from` after an even number of yoyo cycles) when it ends.
    /// It has no target of its own: give it one with SetTargetId to make KillTarget reach it.
    CountTween(int32_t from, int32_t to, float duration, std::function<void(int32_t)> onValue);

  protected:
    void Render(double cycleTime, bool backwards) override;

  private:
    int32_t _from;
    int32_t _to;
    std::function<void(int32_t)> _onValue;
};

}  // namespace engine
