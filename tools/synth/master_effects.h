// Effects applied to a whole mix: echo, reverb, DC removal, saturation and peak
// normalisation.
//
// Music clips loop forever, so their effects first run over the clip as many times as their
// tails last and only the pass after that is kept: echoes and reverb tails from the end of
// the clip then sound at its start, exactly as they do when the player wraps around, and
// the loop point is seamless.
#pragma once

#include <vector>

namespace tools::synth {

struct EchoSettings {
    double time = 0.0;      ///< seconds between repeats; 0 means no echo
    double feedback = 0.0;  ///< level of each repeat relative to the one before, below 1
    double mix = 1.0;       ///< level of the echoes in the output
    double damping = 0.3;   ///< how much each repeat loses its highs, 0..1
};

struct ReverbSettings {
    double mix = 0.0;      ///< level of the reverb in the output; 0 means none
    double size = 0.5;     ///< room size 0..1 (longer tail when larger)
    double damping = 0.5;  ///< high-frequency loss 0..1
};

/// How effects treat the ends of a clip.
enum class ClipEnds { OneShot, Loop };

/// Stereo-or-mono echo of `input` (interleaved, `channels` wide); returns only the echoes.
/// Stereo echoes bounce between left and right.
std::vector<float> Echo(const std::vector<float>& input, int channels, int sampleRate,
                        const EchoSettings& settings, ClipEnds ends);

/// Reverb of `input`; returns only the reverberated signal (already scaled by settings.mix).
std::vector<float> Reverb(const std::vector<float>& input, int channels, int sampleRate,
                          const ReverbSettings& settings, ClipEnds ends);

/// Seconds the echo or reverb rings on after the input ends (until about -60 dB).
double EchoTailSeconds(const EchoSettings& settings);
double ReverbTailSeconds(const ReverbSettings& settings);

/// Removes any constant offset (below ~20 Hz) per channel.
void RemoveDcOffset(std::vector<float>& samples, int channels, int sampleRate, ClipEnds ends);

/// Warm saturation: the mix is brought to full scale, then shaped by tanh(drive · x). drive 0 does nothing.
void Saturate(std::vector<float>& samples, double drive);

/// Scales the mix so that its largest absolute sample equals peak (silence stays silent).
void NormalizePeak(std::vector<float>& samples, double peak);

/// Fades the last `seconds` out linearly, so a cut-off tail does not click.
void FadeOutEnd(std::vector<float>& samples, int channels, int sampleRate, double seconds);

/// Largest absolute sample.
double PeakLevel(const std::vector<float>& samples);

}  // namespace tools::synth
