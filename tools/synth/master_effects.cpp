/*
 * Adds the wet signals and the finishing steps of a mix held as interleaved float samples. Echo
 * and Reverb leave their input alone and return a new buffer of the same size, while the other
 * effects rewrite the samples in place. Those that remember earlier samples hand a per-frame step
 * to ForEachFrame, which replays a loop before the pass that counts. That memory lives in locals,
 * so nothing carries over from one call to the next. Frame counts divide by the channel count,
 * which must therefore be at least 1.
 */
#include "tools/synth/master_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tools::synth {
namespace {

// Runs `step(frame, keep)` over every frame. For loops the clip is first run through
// without keeping anything, as many times as the effect's tail is long, so its memory
// holds what earlier rounds of the loop left ringing when the kept pass starts.
template <typename Step>
void ForEachFrame(size_t frames, ClipEnds ends, double tailSeconds, int sampleRate, Step&& step) {
    // Bounds the work for a very short loop under a long tail; past this limit the ring-over from
    // earlier rounds is only approximated.
    constexpr int kMostWarmUpPasses = 64;
    int warmUp = 0;
    if (ends == ClipEnds::Loop && frames > 0) {
        const double tailFrames = std::max(tailSeconds, 0.0) * sampleRate;
        // A loop gets at least one warm-up pass, even with a tail of 0. For example, a tail of 2.5
        // s at 44100 Hz is 110250 frames; over a clip of 44100 frames that rounds up to 3 warm-up
        // passes, so the clip is run 4 times in all.
        warmUp = std::clamp(static_cast<int>(std::ceil(tailFrames / static_cast<double>(frames))), 1,
                            kMostWarmUpPasses);
    }
    for (int pass = 0; pass <= warmUp; ++pass) {
        // The step must update its memory on each pass but may write results only when this is
        // true.
        const bool keep = pass == warmUp;
        for (size_t frame = 0; frame < frames; ++frame) {
            step(frame, keep);
        }
    }
}

// A ring buffer with one position for both ends: the slot about to be overwritten holds the oldest
// value. Call Read before Write for each sample to get the value from exactly `length` samples
// ago, since Write moves the position on.
class DelayLine {
  public:
    // A length that rounds to 0 becomes 1; otherwise Read would index an empty buffer and Write
    // would take a remainder by zero.
    explicit DelayLine(size_t length) : _buffer(std::max<size_t>(length, 1), 0.0) {}
    double Read() const { return _buffer[_position]; }
    void Write(double value) {
        _buffer[_position] = value;
        _position = (_position + 1) % _buffer.size();
    }

  private:
    std::vector<double> _buffer;
    size_t _position = 0;
};

// One comb of a Freeverb-style reverb: a delay whose feedback is low-passed.
class DampedComb {
  public:
    DampedComb(size_t length, double feedback, double damping)
        : _delay(length), _feedback(feedback), _damping(damping) {}
    double Process(double input) {
        const double output = _delay.Read();
        // The two weights add up to 1, so the low-pass never amplifies and the loop gain stays at
        // or below the feedback. Damping 0 passes the delayed value through unchanged.
        _filtered = output * (1.0 - _damping) + _filtered * _damping;
        _delay.Write(input + _filtered * _feedback);
        return output;
    }

  private:
    DelayLine _delay;
    double _feedback;
    double _damping;
    double _filtered = 0.0;
};

// Thickens the combs' echoes. A single 1 at the input comes out as -1 at once, then as 1, 0.5,
// 0.25 and so on, one delay length apart.
class Allpass {
  public:
    explicit Allpass(size_t length) : _delay(length) {}
    double Process(double input) {
        const double delayed = _delay.Read();
        constexpr double kGain = 0.5;
        _delay.Write(input + delayed * kGain);
        return delayed - input;
    }

  private:
    DelayLine _delay;
};

// Tunings of the classic Freeverb, in samples at 44.1 kHz; the right channel is spread a
// little so the tail is wide.
constexpr std::array<int, 4> kCombLengths = {1116, 1277, 1422, 1557};
constexpr std::array<int, 2> kAllpassLengths = {556, 441};
// Added to the right channel's lengths before they are scaled to the sample rate.
constexpr int kStereoSpread = 23;

}  // namespace

std::vector<float> Echo(const std::vector<float>& input, int channels, int sampleRate,
                        const EchoSettings& settings, ClipEnds ends) {
    std::vector<float> output(input.size(), 0.0f);
    if (settings.time <= 0.0 || settings.mix <= 0.0) {
        return output;
    }
    // Whole samples: 0.12 s at 44100 Hz is 5292.
    const auto delay = static_cast<size_t>(std::lround(settings.time * sampleRate));
    const size_t frames = input.size() / static_cast<size_t>(channels);
    std::vector<DelayLine> lines(static_cast<size_t>(channels), DelayLine(delay));
    std::vector<double> lowpass(static_cast<size_t>(channels), 0.0);
    const double feedback = std::clamp(settings.feedback, 0.0, 0.95);
    const double damping = std::clamp(settings.damping, 0.0, 0.95);

    ForEachFrame(frames, ends, EchoTailSeconds(settings), sampleRate, [&](size_t frame, bool keep) {
        // Both sides are read before either is written. Writing the left line moves its position,
        // so a later read for the right side would fetch the wrong sample. The two slots limit
        // Echo to at most two channels.
        std::array<double, 2> delayed{};
        for (int c = 0; c < channels; ++c) {
            delayed[static_cast<size_t>(c)] = lines[static_cast<size_t>(c)].Read();
        }
        for (int c = 0; c < channels; ++c) {
            const size_t index = frame * static_cast<size_t>(channels) + static_cast<size_t>(c);
            // In stereo each repeat feeds the other side (ping-pong); a new sound enters on
            // both sides at once, so it stays centred where it was panned.
            const double returning = delayed[static_cast<size_t>(channels == 2 ? 1 - c : c)];
            double& filtered = lowpass[static_cast<size_t>(c)];
            // The low-pass sits in the feedback path only, so the first echo keeps its highs and
            // each later one loses more.
            filtered = returning * (1.0 - damping) + filtered * damping;
            // With feedback 0.5, no damping and mix 1, a 1 on the left alone returns as 0.5 on the
            // left, then 0.25 on the right, then 0.125 on the left.
            lines[static_cast<size_t>(c)].Write(input[index] * (channels == 2 ? 0.5 : 1.0) +
                                                filtered * feedback);
            if (keep) {
                // Mix scales what is heard, not what is fed back, so it has no effect on how fast
                // the echoes die away.
                output[index] = static_cast<float>(delayed[static_cast<size_t>(c)] * settings.mix);
            }
        }
    });
    return output;
}

std::vector<float> Reverb(const std::vector<float>& input, int channels, int sampleRate,
                          const ReverbSettings& settings, ClipEnds ends) {
    std::vector<float> output(input.size(), 0.0f);
    if (settings.mix <= 0.0) {
        return output;
    }
    // Keeps the delays equal in time at other rates: 1116 samples at 44100 Hz become 558 at 22050
    // Hz.
    const double scale = sampleRate / 44100.0;
    // Ranges from 0.7 to 0.98, below 1 so that the combs die away. ReverbTailSeconds repeats this
    // formula and has to change with it.
    const double feedback = 0.7 + 0.28 * std::clamp(settings.size, 0.0, 1.0);
    const double damping = std::clamp(settings.damping, 0.0, 1.0) * 0.4;
    const size_t frames = input.size() / static_cast<size_t>(channels);

    struct Channel {
        std::vector<DampedComb> combs;
        std::vector<Allpass> allpasses;
    };
    std::vector<Channel> state(static_cast<size_t>(channels));
    for (int c = 0; c < channels; ++c) {
        const int spread = c * kStereoSpread;
        for (int length : kCombLengths) {
            state[static_cast<size_t>(c)].combs.emplace_back(
                static_cast<size_t>(std::lround((length + spread) * scale)), feedback, damping);
        }
        for (int length : kAllpassLengths) {
            state[static_cast<size_t>(c)].allpasses.emplace_back(
                static_cast<size_t>(std::lround((length + spread) * scale)));
        }
    }

    ForEachFrame(frames, ends, ReverbTailSeconds(settings), sampleRate, [&](size_t frame, bool keep) {
        double mono = 0.0;
        for (int c = 0; c < channels; ++c) {
            mono += input[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        }
        // Both sides are fed the same average, so panning is lost here; the differing delay
        // lengths alone make the sides differ.
        mono /= channels;
        for (int c = 0; c < channels; ++c) {
            Channel& channel = state[static_cast<size_t>(c)];
            double sum = 0.0;
            for (DampedComb& comb : channel.combs) {
                sum += comb.Process(mono);
            }
            // The combs run side by side on the same input and are averaged; the allpasses then
            // run one after another on the result.
            sum /= static_cast<double>(channel.combs.size());
            for (Allpass& allpass : channel.allpasses) {
                sum = allpass.Process(sum);
            }
            if (keep) {
                output[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                    static_cast<float>(sum * settings.mix);
            }
        }
    });
    return output;
}

double EchoTailSeconds(const EchoSettings& settings) {
    if (settings.time <= 0.0 || settings.mix <= 0.0) {
        return 0.0;
    }
    const double feedback = std::clamp(settings.feedback, 0.0, 0.95);
    if (feedback <= 0.0) {
        return settings.time;
    }
    // Solves feedback^n = 0.001 for n. With feedback 0.35 that is 6.6, rounded up to 7 repeats, so
    // a delay of 0.12 s rings for 0.84 s.
    const double repeats = std::ceil(std::log(0.001) / std::log(feedback));
    return settings.time * std::max(repeats, 1.0);
}

double ReverbTailSeconds(const ReverbSettings& settings) {
    if (settings.mix <= 0.0) {
        return 0.0;
    }
    const double feedback = 0.7 + 0.28 * std::clamp(settings.size, 0.0, 1.0);
    // Takes the last comb as the slowest to decay, so kCombLengths must keep its longest entry at
    // the end. Size 0.5 gives feedback 0.84 and a tail of about 1.4 s.
    const double combSeconds = kCombLengths.back() / 44100.0;
    return combSeconds * std::log(0.001) / std::log(feedback);
}

void RemoveDcOffset(std::vector<float>& samples, int channels, int sampleRate, ClipEnds ends) {
    constexpr double kPole = 0.9995;  // corner near 3.5 Hz at 44.1 kHz: far below anything audible
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    const std::vector<float> input = samples;
    std::vector<double> previousIn(static_cast<size_t>(channels), 0.0);
    std::vector<double> previousOut(static_cast<size_t>(channels), 0.0);
    constexpr double kSettleSeconds = 0.5;  // the filter forgets its start well within this
    ForEachFrame(frames, ends, kSettleSeconds, sampleRate, [&](size_t frame, bool keep) {
        for (int c = 0; c < channels; ++c) {
            const size_t index = frame * static_cast<size_t>(channels) + static_cast<size_t>(c);
            // A steady input cancels out in the difference, and what is left of it shrinks by
            // 0.05% per sample.
            const double out = input[index] - previousIn[static_cast<size_t>(c)] +
                               kPole * previousOut[static_cast<size_t>(c)];
            previousIn[static_cast<size_t>(c)] = input[index];
            previousOut[static_cast<size_t>(c)] = out;
            if (keep) {
                samples[index] = static_cast<float>(out);
            }
        }
    });
}

void Saturate(std::vector<float>& samples, double drive) {
    if (drive <= 0.0) {
        return;
    }
    // Full scale first, so that the same drive shapes quiet and loud mixes alike. With drive 2 a
    // sample of 0.5 becomes tanh(1) / tanh(2), about 0.79, while 1 stays 1. The result peaks at
    // full scale, so any lower peak has to be set afterwards.
    NormalizePeak(samples, 1.0);
    const double norm = std::tanh(drive);
    for (float& sample : samples) {
        sample = static_cast<float>(std::tanh(drive * sample) / norm);
    }
}

void NormalizePeak(std::vector<float>& samples, double peak) {
    const double current = PeakLevel(samples);
    // Silence or an empty buffer has no peak to divide by.
    if (current <= 0.0) {
        return;
    }
    const double gain = peak / current;
    for (float& sample : samples) {
        sample = static_cast<float>(sample * gain);
    }
}

void FadeOutEnd(std::vector<float>& samples, int channels, int sampleRate, double seconds) {
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    // A fade longer than the clip covers the whole clip. `seconds` must not be negative, as the
    // product is converted to an unsigned count.
    const size_t fadeFrames = std::min(frames, static_cast<size_t>(seconds * sampleRate));
    for (size_t i = 0; i < fadeFrames; ++i) {
        const size_t frame = frames - fadeFrames + i;
        // Counting from i + 1 brings the last frame to exactly 0: a fade of 4 frames uses 0.75,
        // 0.5, 0.25 and 0.
        const double gain = 1.0 - static_cast<double>(i + 1) / static_cast<double>(fadeFrames);
        for (int c = 0; c < channels; ++c) {
            float& sample = samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            sample = static_cast<float>(sample * gain);
        }
    }
}

double PeakLevel(const std::vector<float>& samples) {
    double peak = 0.0;
    for (float sample : samples) {
        peak = std::max(peak, static_cast<double>(std::abs(sample)));
    }
    return peak;
}

}  // namespace tools::synth
