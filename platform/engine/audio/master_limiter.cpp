#include "platform/engine/audio/master_limiter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Closer to 1 than this the gain is taken to be back at 1 (a ten-thousandth of a decibel), so the
// recovery ends instead of creeping on for ever.
constexpr double kUnityGap = 1e-5;

}  // namespace

MasterLimiter::MasterLimiter(int sampleRate, int channels, Settings settings)
    : _settings(settings), _channels(channels) {
    if (sampleRate <= 0) {
        throw std::invalid_argument("sampleRate");
    }
    if (channels <= 0) {
        throw std::invalid_argument("channels");
    }
    if (!(settings.ceiling > 0.0f && settings.ceiling <= 1.0f)) {
        throw std::invalid_argument("ceiling");
    }
    if (!(settings.threshold > 0.0f && settings.threshold < settings.ceiling)) {
        throw std::invalid_argument("threshold");
    }
    if (!(settings.releaseSeconds > 0.0f) || !std::isfinite(settings.releaseSeconds)) {
        throw std::invalid_argument("releaseSeconds");
    }
    _release = 1.0 - std::exp(-1.0 / (static_cast<double>(settings.releaseSeconds) * sampleRate));
}

float MasterLimiter::SteadyGain(float level) const {
    if (level <= _settings.threshold) {
        return 1.0f;
    }
    // The knee: the output level leaves the input level with the same slope at the threshold and
    // bends towards the ceiling, which tanh never quite reaches.
    const float room = _settings.ceiling - _settings.threshold;
    const float shaped = _settings.threshold + room * std::tanh((level - _settings.threshold) / room);
    return shaped / level;
}

void MasterLimiter::Process(float* samples, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(_channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float* first = samples + frame * channels;
        float level = 0.0f;
        bool finite = true;
        for (std::size_t c = 0; c < channels; ++c) {
            finite = finite && std::isfinite(first[c]);
            level = std::max(level, std::abs(first[c]));
        }
        if (!finite) {
            std::fill(first, first + channels, 0.0f);
            continue;
        }
        // Recover towards 1, but never above what this frame's peak allows. The recovery runs in
        // double: its steps near 1 are smaller than a float can add.
        _recovery += (1.0 - _recovery) * _release;
        if (1.0 - _recovery < kUnityGap) {
            _recovery = 1.0;
        }
        _recovery = std::min(_recovery, static_cast<double>(SteadyGain(level)));
        _gain = static_cast<float>(_recovery);
        const float gain = _gain;
        if (gain == 1.0f) {
            continue;
        }
        for (std::size_t c = 0; c < channels; ++c) {
            // The clamp only catches the last rounding of the product.
            first[c] = std::clamp(first[c] * gain, -_settings.ceiling, _settings.ceiling);
        }
    }
}

}  // namespace engine
