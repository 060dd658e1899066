#include "platform/engine/tween/count_tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

CountTween::CountTween(int32_t from, int32_t to, float duration, std::function<void(int32_t)> onValue)
    : Tween(duration), _from(from), _to(to), _onValue(std::move(onValue)) {}

void CountTween::Render(double cycleTime, bool backwards) {
    if (!_onValue) {
        return;
    }
    const double t = EasedProgress(cycleTime, backwards);
    // Computed in double: the difference of two int32 values does not always fit an int32.
    const double value = static_cast<double>(_from) + (static_cast<double>(_to) - _from) * t;
    // A back curve overshoots past the ends; keep the count inside what an int32 can hold.
    const double bounded = std::clamp(value, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                      static_cast<double>(std::numeric_limits<int32_t>::max()));
    _onValue(static_cast<int32_t>(std::lround(bounded)));
}

}  // namespace engine
