// A block of rendered sound: interleaved float samples in [-1, 1] at one sample rate.
#pragma once

#include <cstddef>
#include <vector>

namespace tools::synth {

struct AudioBuffer {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;  ///< interleaved, channels × Frames() values

    /// Number of sample frames (one value per channel each).
    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

}  // namespace tools::synth
