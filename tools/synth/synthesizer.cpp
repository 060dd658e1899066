/*
 * Builds a finished clip by rendering notes one at a time with RenderNote and summing them into a
 * buffer. RenderEffect first works out how long its mono clip must be and drops whatever runs past
 * the end, while RenderMusic has a fixed number of frames and wraps the overrun back to the start.
 * Both then go through AddEffects and Finish, passing the ClipEnds value that matches how their
 * notes treated the ends. Noise seeds come from positions in the source, so inserting a layer,
 * track or note changes the noise of those after it.
 */
#include "tools/synth/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/note_pattern.h"
#include "tools/synth/voice.h"

namespace tools::synth {
namespace {

// A cut-off reverb or echo tail would click; a few milliseconds of fade hide the cut.
constexpr double kEffectFadeOut = 0.005;
// Tails are estimated generously; once an effect has sunk below this level (about -56 dB)
// for good, the rest of the clip is cut.
constexpr float kSilenceLevel = 0.0015f;
// Seconds kept after the last audible sample. This is longer than kEffectFadeOut, so when the full
// margin fits, the closing fade falls on sound already below kSilenceLevel.
constexpr double kSilenceMargin = 0.01;

// Hashes two numbers into a noise seed, relying on unsigned arithmetic wrapping. The arguments are
// not interchangeable: layer 1 note 2 and layer 2 note 1 get different seeds.
uint32_t MixSeed(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x85EBCA6Bu ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2));
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// Both effects are computed from the sends before mix is changed, so the reverb does not pick up
// the echo. The loop runs to mix.size(), so echo and reverb must each hold at least that many
// samples in the same channel order.
void AddEffects(std::vector<float>& mix, const std::vector<float>& echoSend,
                const std::vector<float>& reverbSend, int channels, int sampleRate,
                const MixSettings& settings, ClipEnds ends) {
    const std::vector<float> echo = Echo(echoSend, channels, sampleRate, settings.echo, ends);
    const std::vector<float> reverb = Reverb(reverbSend, channels, sampleRate, settings.reverb, ends);
    for (size_t i = 0; i < mix.size(); ++i) {
        mix[i] += echo[i] + reverb[i];
    }
}

// Normalising stays last because the steps before it change the level, and the peak would then
// miss settings.peak.
void Finish(std::vector<float>& mix, int channels, int sampleRate, const MixSettings& settings,
            ClipEnds ends) {
    RemoveDcOffset(mix, channels, sampleRate, ends);
    Saturate(mix, settings.drive);
    NormalizePeak(mix, settings.peak);
}

}  // namespace

AudioBuffer RenderEffect(const EffectSource& effect) {
    const int rate = effect.sampleRate;
    double end = 0.0;
    for (const EffectLayer& layer : effect.layers) {
        // A layer starting at 0.1 s with three notes 0.2 s apart begins its last note at 0.5 s.
        // Held for 0.1 s with a 0.3 s release, that note moves end to at least 0.9 s.
        const double lastStart =
            layer.start + layer.noteLength * static_cast<double>(layer.frequencies.size() - 1);
        end = std::max(end, lastStart + NoteLengthSeconds(layer.voice, layer.duration));
    }
    // An explicit length replaces the estimate but meets the same limit, which is checked before
    // the buffer is allocated.
    const double seconds = effect.length.value_or(
        end + std::max(EchoTailSeconds(effect.mix.echo), ReverbTailSeconds(effect.mix.reverb)));
    if (seconds > kLongestClipSeconds) {
        throw SourceError("the effect would last " + std::to_string(static_cast<int>(seconds)) +
                          " s, more than the " + std::to_string(static_cast<int>(kLongestClipSeconds)) +
                          " s a clip may");
    }

    AudioBuffer buffer;
    buffer.sampleRate = rate;
    buffer.channels = 1;
    buffer.samples.assign(static_cast<size_t>(std::ceil(seconds * rate)), 0.0f);

    for (size_t l = 0; l < effect.layers.size(); ++l) {
        const EffectLayer& layer = effect.layers[l];
        for (size_t n = 0; n < layer.frequencies.size(); ++n) {
            NoteRequest request;
            request.frequency = layer.frequencies[n];
            request.gateSeconds = layer.duration;
            request.velocity = 1.0;
            request.noiseSeed = MixSeed(static_cast<uint32_t>(l + 1), static_cast<uint32_t>(n + 1));
            const std::vector<float> note = RenderNote(layer.voice, request, rate);
            const auto offset = static_cast<size_t>(
                std::lround((layer.start + layer.noteLength * static_cast<double>(n)) * rate));
            // With an explicit length a note can overrun the clip or even start beyond it; the
            // second condition drops those samples.
            for (size_t i = 0; i < note.size() && offset + i < buffer.samples.size(); ++i) {
                buffer.samples[offset + i] += note[i];
            }
        }
    }

    // Layers have no send levels, so the whole dry mix feeds both the echo and the reverb.
    const std::vector<float> dry = buffer.samples;
    AddEffects(buffer.samples, dry, dry, 1, rate, effect.mix, ClipEnds::OneShot);
    Finish(buffer.samples, 1, rate, effect.mix, ClipEnds::OneShot);
    // Trimming has to follow Finish, since kSilenceLevel is compared with the normalised samples.
    // An explicit length is kept as it is, silence included.
    if (!effect.length) {
        size_t audible = buffer.samples.size();
        while (audible > 0 && std::abs(buffer.samples[audible - 1]) < kSilenceLevel) {
            --audible;
        }
        // At 44100 Hz the margin is 441 samples, so if index 9999 is the last audible one, 10441
        // samples stay, or the whole clip if it is shorter. The minimum of 1 keeps the trimmed
        // clip from being empty.
        const size_t kept =
            std::min(buffer.samples.size(), audible + static_cast<size_t>(kSilenceMargin * rate));
        buffer.samples.resize(std::max<size_t>(kept, 1));
    }
    FadeOutEnd(buffer.samples, 1, rate, kEffectFadeOut);
    return buffer;
}

AudioBuffer RenderMusic(const MusicSource& music) {
    const int rate = music.sampleRate;
    const int channels = music.channels;
    const size_t frames = music.Frames();
    const double stepSeconds = music.StepSeconds();

    AudioBuffer buffer;
    buffer.sampleRate = rate;
    buffer.channels = channels;
    buffer.samples.assign(frames * static_cast<size_t>(channels), 0.0f);
    // The wrapping below takes remainders by frames, which must therefore not be zero.
    if (frames == 0) {
        return buffer;
    }
    std::vector<float> echoSend(buffer.samples.size(), 0.0f);
    std::vector<float> reverbSend(buffer.samples.size(), 0.0f);
    // One mono buffer serves the tracks in turn: it is cleared, filled with the track's notes,
    // then panned into the mix and the sends.
    std::vector<float> track(frames, 0.0f);

    for (size_t t = 0; t < music.tracks.size(); ++t) {
        const MusicTrack& source = music.tracks[t];
        std::fill(track.begin(), track.end(), 0.0f);

        // Adds one note to the track, wrapping whatever rings past the end round to the start.
        auto play = [&](double startSeconds, double gateSeconds, int pitch, double velocity, uint32_t seed) {
            NoteRequest request;
            request.frequency = NoteFrequency(pitch);
            request.gateSeconds = gateSeconds;
            request.velocity = velocity;
            request.noiseSeed = seed;
            const std::vector<float> note = RenderNote(source.voice, request, rate);
            // In a loop of 100 frames, a 30-frame note at offset 90 fills frames 90 to 99 and then
            // 0 to 19. A note longer than the loop goes round again and adds to itself.
            const auto offset = static_cast<size_t>(std::llround(startSeconds * rate)) % frames;
            for (size_t i = 0; i < note.size(); ++i) {
                track[(offset + i) % frames] += note[i];
            }
        };

        for (size_t n = 0; n < source.notes.size(); ++n) {
            const MusicNote& note = source.notes[n];
            const double start = static_cast<double>(note.step) * stepSeconds;
            const double length = note.length * stepSeconds;
            const uint32_t seed = MixSeed(static_cast<uint32_t>(t + 1), static_cast<uint32_t>(n + 1));
            if (source.arpeggio > 0.0 && note.pitches.size() > 1) {
                // Broken chord: the chord's notes in turn, round and round while it is held.
                const double slice = source.arpeggio * stepSeconds;
                // A note of 4 steps with an arpeggio of 0.5 gives 8 slices, so three pitches play
                // as 0 1 2 0 1 2 0 1. The small addition rescues quotients such as 0.3 / 0.1,
                // which comes out just under 3. A slice longer than the note still plays once, at
                // full slice length.
                const int slices = std::max(1, static_cast<int>(std::floor(length / slice + 1e-9)));
                for (int s = 0; s < slices; ++s) {
                    play(start + s * slice, slice * source.gate,
                         note.pitches[static_cast<size_t>(s) % note.pitches.size()], note.velocity,
                         MixSeed(seed, static_cast<uint32_t>(s)));
                }
            } else {
                // The pitches sound together, with separate seeds so that a noise voice does not
                // stack identical copies.
                for (size_t p = 0; p < note.pitches.size(); ++p) {
                    play(start, length * source.gate, note.pitches[p], note.velocity,
                         MixSeed(seed, static_cast<uint32_t>(p)));
                }
            }
        }

        // Equal-power panning keeps a track equally loud wherever it sits.
        const double angle = (source.pan + 1.0) * std::numbers::pi / 4.0;
        // The factor of sqrt2 makes the centre neutral: pan 0 gives an angle of pi/4 and a gain of
        // 1 on both sides. Pan -1 gives about 1.414 left and 0 right.
        const double left = channels == 2 ? std::cos(angle) * std::numbers::sqrt2 : 1.0;
        const double right = channels == 2 ? std::sin(angle) * std::numbers::sqrt2 : 1.0;
        for (size_t i = 0; i < frames; ++i) {
            const double value = track[i] * source.volume;
            for (int c = 0; c < channels; ++c) {
                const size_t index = i * static_cast<size_t>(channels) + static_cast<size_t>(c);
                const double panned = value * (c == 0 ? left : right);
                buffer.samples[index] += static_cast<float>(panned);
                // The sends are taken after volume and pan, so a track's echo and reverb input
                // follows both.
                echoSend[index] += static_cast<float>(panned * source.echoSend);
                reverbSend[index] += static_cast<float>(panned * source.reverbSend);
            }
        }
    }

    AddEffects(buffer.samples, echoSend, reverbSend, channels, rate, music.mix, ClipEnds::Loop);
    Finish(buffer.samples, channels, rate, music.mix, ClipEnds::Loop);
    return buffer;
}

AudioBuffer Render(const SoundSource& source) {
    if (const auto* effect = std::get_if<EffectSource>(&source)) {
        return RenderEffect(*effect);
    }
    return RenderMusic(std::get<MusicSource>(source));
}

}  // namespace tools::synth
