// A second-order (biquad) filter after the well-known audio cookbook formulas.
#pragma once

#include "tools/synth/voice_settings.h"

namespace tools::synth {

class BiquadFilter {
  public:
    /// Sets the shape; cutoff is clamped below the Nyquist frequency. Keeps the filter's memory,
    /// so a sliding cutoff does not click.
    void Configure(FilterType type, double cutoff, double resonance, int sampleRate);

    /// Filters one sample.
    double Process(double input);

  private:
    FilterType _type = FilterType::None;
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace tools::synth
