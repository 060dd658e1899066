#pragma once

// One camera shake: an offset that jitters up to `strength` per axis and fades out linearly, ending
// at exactly zero when the duration is over. The jitter is random points at a fixed rate with
// straight lines between them, drawn from a seeded generator, so a shake with the same seed and the
// same frames always moves the same way.

#include <cstdint>
#include <random>

#include "platform/engine/camera/camera_types.h"

namespace engine {

class CameraShake {
  public:
    /// Jitter points per second: fast enough to read as a shake, slow enough not to flicker.
    static constexpr float kDefaultFrequency = 25.0f;

    /// Throws std::invalid_argument naming the argument when duration or frequency is not positive
    /// and finite, or a strength is negative or not finite.
    CameraShake(float duration, float strengthX, float strengthY, uint32_t seed,
                float frequency = kDefaultFrequency);

    /// Moves the shake on by dt seconds (negative counts as 0).
    void Advance(float dt);
    /// The offset to add to the camera now; exactly zero before the first advance and once finished.
    CameraVec2 Offset() const { return _offset; }
    /// Over once the elapsed time reaches the duration (to within a microsecond of frame rounding).
    bool IsFinished() const { return _elapsed + 1e-6 >= _duration; }
    float Elapsed() const { return static_cast<float>(_elapsed); }
    float Duration() const { return static_cast<float>(_duration); }

  private:
    /// The next jitter point from the generator, in [-1, 1] per axis.
    CameraVec2 DrawPoint();
    /// Moves the segment the shake is on forward to `index`, drawing the points it passes.
    void ReachSegment(std::size_t index);

    double _duration;
    float _strengthX;
    float _strengthY;
    double _frequency;
    std::mt19937 _random;
    // Time only runs forward, so only the segment the shake is on is kept: points `_segment` and
    // `_segment` + 1. Point 0 is the rest position; the others are drawn in order as they are
    // reached, so a shake holds no list and starting one allocates nothing. The generator is the
    // shake's own, so drawing the next point ahead of time changes nothing.
    std::size_t _segment = 0;
    CameraVec2 _from;
    CameraVec2 _to;
    double _elapsed = 0.0;
    CameraVec2 _offset;
};

}  // namespace engine
