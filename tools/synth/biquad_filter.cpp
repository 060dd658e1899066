/*
 * Filters a sound one sample at a time with a second-order recursive filter. Configure turns
 * cutoff and resonance into coefficients, and Process applies them to the input and the last two
 * inputs and outputs. Configure leaves that history alone, so a filter can be retuned mid-sound,
 * and each channel needs its own instance.
 */
#include "tools/synth/biquad_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools::synth {

void BiquadFilter::Configure(FilterType type, double cutoff, double resonance, int sampleRate) {
    _type = type;
    if (type == FilterType::None) {
        return;
    }
    const double nyquist = sampleRate * 0.5;
    // Keeps the cutoff below half the sample rate: at 44100 Hz the limit is 20947.5.
    const double frequency = std::clamp(cutoff, 10.0, nyquist * 0.95);
    // The floor keeps the division by q below finite.
    const double q = std::max(resonance, 0.1);
    const double omega = 2.0 * std::numbers::pi * frequency / sampleRate;
    const double cosOmega = std::cos(omega);
    const double alpha = std::sin(omega) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
        case FilterType::LowPass:
            b0 = (1.0 - cosOmega) / 2.0;
            b1 = 1.0 - cosOmega;
            b2 = b0;
            break;
        case FilterType::HighPass:
            b0 = (1.0 + cosOmega) / 2.0;
            b1 = -(1.0 + cosOmega);
            b2 = b0;
            break;
        case FilterType::BandPass:  // peak gain of one at the centre
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        case FilterType::None:
            break;
    }
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = -2.0 * cosOmega / a0;
    _a2 = (1.0 - alpha) / a0;
}

double BiquadFilter::Process(double input) {
    if (_type == FilterType::None) {
        return input;
    }
    const double output = _b0 * input + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older value is shifted first; otherwise both slots would hold the same sample.
    _x2 = _x1;
    _x1 = input;
    _y2 = _y1;
    _y1 = output;
    return output;
}

}  // namespace tools::synth
