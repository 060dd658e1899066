#include "platform/engine/tween/easing.h"

#include <cmath>
#include <numbers>

namespace engine {

float EaseValue(Ease ease, float t) {
    // The ends are exact so that a finished tween lands on its end value, whatever the rounding of
    // the trigonometric curves.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    const float x = t;
    constexpr float s = kBackOvershoot;
    switch (ease) {
        case Ease::Linear:
            return x;
        case Ease::BackIn:
            return x * x * ((s + 1.0f) * x - s);
        case Ease::BackOut: {
            const float u = x - 1.0f;
            return 1.0f + u * u * ((s + 1.0f) * u + s);
        }
        case Ease::SineIn:
            return 1.0f - std::cos(x * std::numbers::pi_v<float> / 2.0f);
        case Ease::SineOut:
            return std::sin(x * std::numbers::pi_v<float> / 2.0f);
    }
    return x;
}

}  // namespace engine
