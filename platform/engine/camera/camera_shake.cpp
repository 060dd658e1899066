/*
 * Turns a seeded random sequence into a fading offset. Advance converts the elapsed time into a
 * place along a chain of points, has ReachSegment draw up to that segment, then interpolates and
 * scales the result into _offset. Time and segment only move forward, so points already passed are
 * dropped.
 */
#include "platform/engine/camera/camera_shake.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

CameraShake::CameraShake(float duration, float strengthX, float strengthY, uint32_t seed, float frequency)
    : _duration(duration),
      _strengthX(strengthX),
      _strengthY(strengthY),
      _frequency(frequency),
      _random(seed) {
    if (!IsPositiveFinite(duration)) {
        throw std::invalid_argument("duration");
    }
    if (!std::isfinite(strengthX) || strengthX < 0.0f) {
        throw std::invalid_argument("strengthX");
    }
    if (!std::isfinite(strengthY) || strengthY < 0.0f) {
        throw std::invalid_argument("strengthY");
    }
    if (!IsPositiveFinite(frequency)) {
        throw std::invalid_argument("frequency");
    }
    // Point 1; _from stays at zero as point 0, so the jitter starts from rest.
    _to = DrawPoint();
}

CameraVec2 CameraShake::DrawPoint() {
    // Mapped by hand rather than through std::uniform_real_distribution, whose output differs
    // between standard libraries: the same seed must shake the same way everywhere.
    const auto unit = [this] { return static_cast<float>(_random() / 4294967295.0 * 2.0 - 1.0); };
    const float x = unit();
    const float y = unit();
    return {x, y};
}

void CameraShake::ReachSegment(std::size_t index) {
    // Points skipped by a long frame are still drawn one by one, so the points of a segment do not
    // depend on how time was divided into frames.
    while (_segment < index) {
        _from = _to;
        _to = DrawPoint();
        ++_segment;
    }
}

void CameraShake::Advance(float dt) {
    if (IsFinished()) {
        return;
    }
    _elapsed += std::isfinite(dt) ? std::max(0.0, static_cast<double>(dt)) : 0.0;
    if (IsFinished()) {
        // Clears what the last running step left behind, as a finished shake is not computed
        // again.
        _offset = {};
        return;
    }
    // With a frequency of 25 and 0.1 s elapsed the position is 2.5: halfway from point 2 to point
    // 3. For a duration of 1 s the fade is then 0.9.
    const double position = _elapsed * _frequency;
    const auto index = static_cast<std::size_t>(position);
    const auto along = static_cast<float>(position - static_cast<double>(index));
    ReachSegment(index);
    const auto fade = static_cast<float>(1.0 - _elapsed / _duration);
    _offset = {(_from.x + (_to.x - _from.x) * along) * _strengthX * fade,
               (_from.y + (_to.y - _from.y) * along) * _strengthY * fade};
}

}  // namespace engine
