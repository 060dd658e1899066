#pragma once

// The easing curves our tweens use. Each maps a progress t in [0, 1] to an eased progress; the back
// curves overshoot slightly outside [0, 1] on purpose (that is what makes a dialog "pop").

namespace engine {

enum class Ease {
    Linear,
    BackIn,
    BackOut,
    SineIn,
    SineOut,
};

/// Overshoot of the back curves: the usual 1.70158, about a 10% overshoot.
inline constexpr float kBackOvershoot = 1.70158f;

/// Eased progress for t; t is clamped to [0, 1] first, and 0 maps to exactly 0 and 1 to exactly 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
