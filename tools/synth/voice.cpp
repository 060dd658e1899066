/*
 * Renders a single note of a voice as mono samples. For each sample RenderNote works out the pitch
 * from glide and vibrato, sums the oscillators, filters the sum and scales it by EnvelopeLevel.
 * Phases, noise generators and filter live inside one call, so notes share no state and the same
 * request repeats exactly. NoteLengthSeconds sets the buffer size and must agree with the moment
 * EnvelopeLevel reaches zero.
 */
#include "tools/synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/biquad_filter.h"

namespace tools::synth {
namespace {

// A note that starts at full level clicks; a fraction of a millisecond of attack is inaudible.
constexpr double kShortestAttack = 0.0005;
// Vibrato fades in over this long once its delay has passed, as a player would ease into it.
constexpr double kVibratoFadeIn = 0.15;
// Sliding filters are re-tuned every few samples: smooth to the ear, cheap to compute.
constexpr int kFilterRetuneInterval = 16;

// Smooths the jump of a square or saw wave at the phase wrap (polynomial band-limited step).
double PolyBlep(double phase, double step) {
    // Phase must lie in 0 to 1 and step below 0.5, so that the two windows do not overlap. Just
    // after the wrap the result climbs from -1 to 0: with step 0.1, phase 0.05 gives -0.25.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    // Just before the wrap it climbs from 0 towards 1: with step 0.1, phase 0.95 gives 0.25.
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Repeatable white noise: equal seeds give equal sequences, and each call to Next moves the state
// on by one.
class NoiseSource {
  public:
    explicit NoiseSource(uint32_t seed) : _state(seed == 0 ? 0x12345u : seed) {}
    double Next() {
        _state = _state * 1664525u + 1013904223u;  // the common 32-bit LCG: fast and repeatable
        // The low 8 bits are dropped because they repeat soonest in such a generator. The
        // remaining 24 bits are scaled to -1 up to just under 1.
        return static_cast<double>(_state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

  private:
    uint32_t _state;
};

// Gives one sample of the wave at a phase from 0 to 1, where step is the phase advance per sample.
// Noise ignores both, so pitch does not affect it.
double Oscillate(const OscillatorSettings& oscillator, double phase, double step, NoiseSource& noise) {
    switch (oscillator.wave) {
        case Waveform::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Waveform::Square: {
            const double duty = std::clamp(oscillator.duty, 0.01, 0.99);
            double value = phase < duty ? 1.0 : -1.0;
            value += PolyBlep(phase, step);
            // Shifts the phase so that the falling edge at duty lands on 0, where PolyBlep expects
            // a jump. It is subtracted because this edge goes down.
            value -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), step);
            return value;
        }
        case Waveform::Saw:
            return 2.0 * phase - 1.0 - PolyBlep(phase, step);
        case Waveform::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Waveform::Noise:
            return noise.Next();
    }
    return 0.0;
}

double Cube(double x) {
    return x * x * x;
}

}  // namespace

// The attack is linear, the decay a squared curve down to sustain and the release a cubed curve to
// zero. With attack 0.01, decay 0.1 and sustain 0.5, a held note at t = 0.06 is halfway through
// its decay: 0.5 + 0.5 * 0.25 = 0.625.
double EnvelopeLevel(const EnvelopeSettings& envelope, double t, double gate) {
    if (t < 0.0) {
        return 0.0;
    }
    const double attack = std::max(envelope.attack, kShortestAttack);
    const double sustain = std::clamp(envelope.sustain, 0.0, 1.0);
    auto heldLevel = [&](double time) {
        if (time < attack) {
            return time / attack;
        }
        time -= attack;
        if (envelope.decay > 0.0 && time < envelope.decay) {
            const double left = 1.0 - time / envelope.decay;
            return sustain + (1.0 - sustain) * left * left;
        }
        return sustain;
    };
    if (t < gate) {
        return heldLevel(t);
    }
    if (envelope.release <= 0.0) {
        return 0.0;
    }
    const double x = (t - gate) / envelope.release;
    if (x >= 1.0) {
        return 0.0;
    }
    // The release starts from the level reached at the gate, so letting go during the attack
    // causes no jump. A gate of zero therefore gives silence.
    return heldLevel(gate) * Cube(1.0 - x);
}

double NoteLengthSeconds(const VoiceSettings& voice, double gateSeconds) {
    return std::max(gateSeconds, 0.0) + std::max(voice.envelope.release, 0.0);
}

std::vector<float> RenderNote(const VoiceSettings& voice, const NoteRequest& note, int sampleRate) {
    const double gate = std::max(note.gateSeconds, 0.0);
    const auto frames = static_cast<size_t>(std::ceil(NoteLengthSeconds(voice, gate) * sampleRate));
    std::vector<float> out(frames, 0.0f);
    if (voice.oscillators.empty() || frames == 0) {
        return out;
    }

    std::vector<double> phases(voice.oscillators.size(), 0.0);
    std::vector<NoiseSource> noises;
    for (size_t i = 0; i < voice.oscillators.size(); ++i) {
        // One generator per oscillator, whatever its wave, keeps the indices matched. The
        // differing seeds stop two noise oscillators from producing the same signal.
        noises.emplace_back(note.noiseSeed ^ static_cast<uint32_t>((i + 1) * 0x9E3779B9u));
    }

    const FilterSettings& filterSettings = voice.filter;
    const bool filterSlides = filterSettings.type != FilterType::None && filterSettings.cutoffEnd > 0.0 &&
                              filterSettings.time > 0.0;
    BiquadFilter filter;
    filter.Configure(filterSettings.type, filterSettings.cutoff, filterSettings.resonance, sampleRate);

    const double gain = voice.volume * note.velocity;
    const double nyquistStep = 0.49;  // keeps a swept-up pitch below half the sample rate
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;

        // glide.to remains as a lasting offset once the glide is over. Gliding from 12 to 0 in 0.1
        // s, the pitch is 6 semitones up at 0.05 s.
        double semitones = voice.glide.to;
        if (voice.glide.time > 0.0 && t < voice.glide.time) {
            semitones = voice.glide.from + (voice.glide.to - voice.glide.from) * (t / voice.glide.time);
        }
        if (voice.vibrato.rate > 0.0 && voice.vibrato.depth != 0.0 && t > voice.vibrato.delay) {
            // The sine runs from the start of the note, so it may be anywhere in its cycle when
            // the delay ends; fading in from zero avoids a pitch jump.
            const double fade = std::min((t - voice.vibrato.delay) / kVibratoFadeIn, 1.0);
            semitones +=
                voice.vibrato.depth * fade * std::sin(2.0 * std::numbers::pi * voice.vibrato.rate * t);
        }

        double sample = 0.0;
        for (size_t o = 0; o < voice.oscillators.size(); ++o) {
            const OscillatorSettings& oscillator = voice.oscillators[o];
            const double pitch = semitones + oscillator.semitones + oscillator.cents / 100.0;
            const double frequency = note.frequency * std::exp2(pitch / 12.0);
            const double step = std::min(frequency / sampleRate, nyquistStep);
            sample += oscillator.volume * Oscillate(oscillator, phases[o], step, noises[o]);
            // Adding up steps, rather than computing phase from t, keeps the wave continuous while
            // the pitch moves. Taking off the whole part returns it to the range Oscillate needs.
            phases[o] += step;
            phases[o] -= std::floor(phases[o]);
        }

        if (filterSlides && i % kFilterRetuneInterval == 0) {
            const double progress = std::min(t / filterSettings.time, 1.0);
            // The cutoff moves by equal ratios in equal times: from 200 to 3200 Hz, the halfway
            // point is 800. The start cutoff must be above zero.
            const double cutoff =
                filterSettings.cutoff * std::pow(filterSettings.cutoffEnd / filterSettings.cutoff, progress);
            filter.Configure(filterSettings.type, cutoff, filterSettings.resonance, sampleRate);
        }
        sample = filter.Process(sample);

        // The envelope comes after the filter, so the filter's ringing fades with the note as
        // well.
        out[i] = static_cast<float>(sample * gain * EnvelopeLevel(voice.envelope, t, gate));
    }
    return out;
}

}  // namespace tools::synth
