#include "platform/engine/animation/sprite_animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

/// A time that lands a hair short of a frame boundary through rounding (a cycle of 0.7 s read back
/// three cycles later can fall a millionth of a frame short) still shows the next frame. A
/// ten-thousandth of a frame is far below anything visible.
constexpr double kFrameEpsilon = 1e-4;

double NonNegative(float seconds) {
    return std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
}

}  // namespace

SpriteAnimator::SpriteAnimator(std::vector<std::string> sprites, float framesPerSecond, bool loop)
    : SpriteAnimator(std::move(sprites), ExactRate{framesPerSecond}, loop) {}

SpriteAnimator::SpriteAnimator(std::vector<std::string> sprites, ExactRate rate, bool loop)
    : _sprites(std::move(sprites)), _framesPerSecond(rate.framesPerSecond), _loop(loop) {
    if (!std::isfinite(_framesPerSecond) || _framesPerSecond <= 0.0) {
        throw std::invalid_argument("framesPerSecond");
    }
}

SpriteAnimator SpriteAnimator::WithCycleDuration(std::vector<std::string> sprites, float cycleSeconds,
                                                 bool loop) {
    if (!std::isfinite(cycleSeconds) || cycleSeconds <= 0.0f) {
        throw std::invalid_argument("cycleSeconds");
    }
    // Without frames the rate does not matter; any positive one keeps the constructor happy. The rate
    // stays in double so that a whole number of cycles lands on a whole number of frames.
    const double framesPerSecond =
        sprites.empty() ? 1.0 : static_cast<double>(sprites.size()) / static_cast<double>(cycleSeconds);
    return SpriteAnimator(std::move(sprites), ExactRate{framesPerSecond}, loop);
}

void SpriteAnimator::Update(float dt) {
    _elapsed += NonNegative(dt);
    CheckCompletion();
}

void SpriteAnimator::SetElapsed(float seconds) {
    _elapsed = NonNegative(seconds);
    CheckCompletion();
}

void SpriteAnimator::Restart() {
    _elapsed = 0.0;
    _completed = false;
}

float SpriteAnimator::Duration() const {
    return static_cast<float>(static_cast<double>(_sprites.size()) / _framesPerSecond);
}

const std::string* SpriteAnimator::SpriteAt(float seconds) const {
    if (_sprites.empty()) {
        return nullptr;
    }
    const double frames = std::floor(NonNegative(seconds) * _framesPerSecond + kFrameEpsilon);
    const auto count = static_cast<double>(_sprites.size());
    const double index = _loop ? std::fmod(frames, count) : std::min(frames, count - 1.0);
    return &_sprites[static_cast<std::size_t>(index)];
}

void SpriteAnimator::CheckCompletion() {
    if (_completed || _elapsed * _framesPerSecond + kFrameEpsilon < static_cast<double>(_sprites.size())) {
        return;
    }
    _completed = true;
    // Copied first: the callback may restart or replace this animator's owner.
    const std::function<void()> callback = _onComplete;
    if (callback) {
        callback();
    }
}

}  // namespace engine
