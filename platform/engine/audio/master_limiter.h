// The last stage of the mix, between the sum of all channels and the sound card. Effects that
// overlap (a chain of explosions over the music) can add up past full scale; the limiter turns the
// whole mix down just enough, the moment a peak comes, and lets it back up smoothly afterwards, so
// the card is never asked for more than it can play and nothing clips.
//
// There is no look-ahead (the mixer hands over one block at a time and waiting would delay every
// sound), so the gain falls at once on the sample that needs it and only its recovery is smoothed.
// Below the threshold the gain is exactly 1: quiet material passes bit for bit.
#pragma once

#include <cstddef>

namespace engine {

/// Limits an interleaved float stream to a ceiling below full scale. One instance per stream; not
/// thread-safe (the audio thread owns it while it plays).
class MasterLimiter {
  public:
    struct Settings {
        /// Peak level (of full scale 1) up to which the sound is left as it is; above it the gain
        /// eases off along a soft knee.
        float threshold = 0.6f;
        /// The loudest sample that comes out, however loud the input; below 1, with room for the
        /// sound card's own resampling.
        float ceiling = 0.95f;
        /// Seconds the gain takes to win back most (63%) of a reduction once the peaks are gone.
        float releaseSeconds = 0.15f;
    };

    /// Throws std::invalid_argument naming the argument unless sampleRate and channels are positive,
    /// 0 < threshold < ceiling <= 1 and releaseSeconds > 0.
    MasterLimiter(int sampleRate, int channels, Settings settings);
    MasterLimiter(int sampleRate, int channels) : MasterLimiter(sampleRate, channels, Settings{}) {}

    /// Limits `frames` frames of `channels` interleaved samples in place. A frame holding a value
    /// that is not a number or infinite comes out silent.
    void Process(float* samples, std::size_t frames);

    /// The gain applied to the last frame (1: untouched).
    float Gain() const { return _gain; }
    /// The gain a steady peak of `level` settles at: 1 up to the threshold, then falling so that
    /// level × gain approaches the ceiling without reaching it.
    float SteadyGain(float level) const;
    /// Forgets any reduction in progress.
    void Reset() {
        _recovery = 1.0;
        _gain = 1.0f;
    }

    const Settings& GetSettings() const { return _settings; }

  private:
    Settings _settings;
    int _channels;
    double _release;
    double _recovery = 1.0;
    float _gain = 1.0f;
};

}  // namespace engine
