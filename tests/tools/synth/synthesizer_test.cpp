/*
 * The tests here render sounds described in JSON, or fill a buffer by hand, and then measure the
 * samples that come out. Nearly every case goes through RenderJson, so parsing and rendering are
 * exercised together; only the WAV case builds its own buffer and lets SDL act as an independent
 * reader. Buffers hold interleaved samples, which is why the checks step by channel count or pick
 * odd indices for the right channel. Limits are given as tolerances where floating-point mixing
 * may differ slightly, and as exact equality where silence or repeatable output is the point.
 */
#include "tools/synth/synthesizer.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/synth/wave_file.h"

namespace tools::synth {
namespace {

using nlohmann::json;

// The text goes through the same two steps each time: parse, then read and render. Malformed JSON
// throws from json::parse, which fails the calling test.
AudioBuffer RenderJson(const std::string& text) {
    return Render(ReadSoundSource(json::parse(text), json::object()));
}

// Compares each sample with the one a whole frame earlier, so left is measured against left and
// right against right. The loop starts at the second frame because the first has no predecessor; a
// buffer of one frame or none gives 0.
double LargestStep(const std::vector<float>& samples, int channels) {
    double largest = 0.0;
    for (size_t i = static_cast<size_t>(channels); i < samples.size(); ++i) {
        largest = std::max(largest, static_cast<double>(std::abs(samples[i] - samples[i - channels])));
    }
    return largest;
}

TEST(EncodeWav, WritesPcmThatSdlReadsBackAsTheSameSamples) {
    AudioBuffer buffer;
    buffer.sampleRate = 22050;
    buffer.channels = 2;
    // Three stereo frames. The expected integers fit a scale of 32767 with halves rounded away
    // from zero: 0.5 gives 16383.5 and so 16384, and 0.25 gives 8191.75 and so 8192.
    buffer.samples = {0.0f, 0.5f, -0.5f, 1.5f, -1.5f, 0.25f};
    const std::vector<uint8_t> bytes = EncodeWav(buffer);

    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 tells SDL to close the memory stream itself, whether or not loading succeeds. The
    // stream reads straight from bytes, which must stay alive until the call returns.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec,
                             &data, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(spec.channels, 2);
    EXPECT_EQ(spec.freq, 22050);
    // Six samples of two bytes each. This has to stop the test on a mismatch, because the copy
    // below trusts length to fit six int16_t values.
    ASSERT_EQ(length, 12u);
    std::vector<int16_t> values(6);
    std::memcpy(values.data(), data, length);
    SDL_FreeWAV(data);
    // Out-of-range samples are clamped rather than wrapped round into loud clicks.
    EXPECT_THAT(values, testing::ElementsAre(0, 16384, -16384, 32767, -32767, 8192));
}

TEST(RenderEffect, EndsWhenItsSoundHasDiedAwayAndPeaksWhereAsked) {
    const AudioBuffer clip = RenderJson(R"({"type": "effect", "peak": 0.7, "layers": [
        {"wave": "square", "frequency": 440, "duration": 0.1,
         "envelope": {"attack": 0.01, "decay": 0.02, "sustain": 0.6, "release": 0.05}}]})");
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.sampleRate, 44100);
    const double seconds = static_cast<double>(clip.Frames()) / clip.sampleRate;
    // The note is held for 0.1 s and its release adds 0.05 s, so the clip must outlast the first
    // figure and end by about 0.15 s. The extra millisecond allows some 44 frames of rounding.
    EXPECT_GT(seconds, 0.1);
    EXPECT_LE(seconds, 0.15 + 0.001);
    EXPECT_NEAR(PeakLevel(clip.samples), 0.7, 1e-4);
    EXPECT_EQ(clip.samples.back(), 0.0f);  // faded out, so playback ends without a click
}

TEST(RenderEffect, KeepsAnExplicitLengthAndPlaysLayersAtTheirStart) {
    const AudioBuffer clip = RenderJson(R"({"type": "effect", "length": 0.5, "sampleRate": 22050, "layers": [
        {"wave": "sine", "frequency": 300, "start": 0.3, "duration": 0.05}]})");
    ASSERT_EQ(clip.Frames(), 11025u);
    // 0.3 s at 22050 Hz is frame 6615. Using it directly as a sample index relies on effects being
    // mono. The silent stretch is checked only up to ten samples before it, which leaves room for
    // rounding of the start.
    const auto start = static_cast<size_t>(0.3 * 22050);
    EXPECT_EQ(PeakLevel({clip.samples.begin(), clip.samples.begin() + start - 10}), 0.0);
    EXPECT_GT(PeakLevel({clip.samples.begin() + start, clip.samples.end()}), 0.5);
}

TEST(Render, GivesTheSameBytesEveryTime) {
    const std::string source =
        R"({"type": "effect", "echo": {"time": 0.05}, "reverb": {"mix": 0.3}, "layers": [
        {"wave": "noise", "duration": 0.1, "filter": {"type": "lowpass", "cutoff": 3000, "cutoffEnd": 200, "time": 0.1}},
        {"wave": "saw", "notes": ["C5", "E5", "G5"], "noteLength": 0.04, "duration": 0.03}]})";
    // Each side parses and renders from scratch, so noise or effect state carried over from one
    // render to the next would show up as differing bytes.
    EXPECT_EQ(EncodeWav(RenderJson(source)), EncodeWav(RenderJson(source)));
}

// A two-bar song and the same song written out twice as long: if the short one loops without
// a seam, the long one is just two copies of it. (Pitched sounds only: noise is seeded per
// note, so repeats of a drum hit are never sample-identical.)
TEST(RenderMusic, LoopsWithoutASeamEvenThroughEchoReverbAndLongNotes) {
    // The text is split around the bar count so that the two songs differ in nothing else.
    const std::string head = R"({"type": "music", "tempo": 150, "stepsPerBeat": 2,
        "echo": {"beats": 1.5, "feedback": 0.6}, "reverb": {"size": 0.8, "mix": 0.5}, "bars": )";
    const std::string tail = R"(,
        "instruments": {"pad": {"wave": "saw", "envelope": {"attack": 0.2, "release": 1.5}},
                        "hit": {"wave": "triangle", "note": "C6", "envelope": {"decay": 0.05, "sustain": 0, "release": 0.02}}},
        "patterns": {"chords": ["C4+E4 - - - - - - -", ". . . . . . G4+B4 -"], "beat": "x . x . x . x x"},
        "tracks": [{"instrument": "pad", "echo": 0.5, "reverb": 0.5, "sequence": ["chords"]},
                   {"instrument": "hit", "pan": 0.5, "reverb": 0.3, "sequence": ["beat"]}]})";
    const AudioBuffer loop = RenderJson(head + "2" + tail);
    const AudioBuffer twice = RenderJson(head + "4" + tail);

    ASSERT_EQ(loop.channels, 2);
    // Two bars of four beats at 0.4 s a beat last 3.2 s, which is 141120 frames.
    ASSERT_EQ(loop.Frames(), static_cast<size_t>(std::llround(2 * 4 * 60.0 / 150.0 * 44100)));
    ASSERT_EQ(twice.Frames(), 2 * loop.Frames());
    double largestDifference = 0.0;
    // Each sample of the short song is held against both halves of the long one. The frame counts
    // asserted above keep the second index in range.
    for (size_t i = 0; i < loop.samples.size(); ++i) {
        largestDifference = std::max(
            {largestDifference, std::abs(static_cast<double>(twice.samples[i] - loop.samples[i])),
             std::abs(static_cast<double>(twice.samples[i + loop.samples.size()] - loop.samples[i]))});
    }
    EXPECT_LT(largestDifference, 5e-4);  // about -66 dB: inaudible

    // The long pad chord of the second bar rings on into the start of the first.
    EXPECT_GT(std::abs(loop.samples[0]) + std::abs(loop.samples[1]), 0.0f);
    // Wrapping round is no bigger a jump than the music makes anywhere inside the clip.
    const double seam = std::max(std::abs(loop.samples[0] - loop.samples[loop.samples.size() - 2]),
                                 std::abs(loop.samples[1] - loop.samples[loop.samples.size() - 1]));
    // LargestStep never looks across the end of the buffer, so the jump from the last frame back
    // to the first is measured separately and compared with it here.
    EXPECT_LE(seam, LargestStep(loop.samples, 2));
}

TEST(RenderMusic, NeverClipsAndPansTracks) {
    const AudioBuffer song =
        RenderJson(R"({"type": "music", "tempo": 100, "bars": 1, "stepsPerBeat": 1, "peak": 0.95,
        "instruments": {"loud": {"wave": "square", "volume": 4}},
        "patterns": {"a": "C3+E3+G3+C4 - - -"},
        "tracks": [{"instrument": "loud", "volume": 4, "pan": -1, "sequence": ["a"]},
                   {"instrument": "loud", "volume": 4, "pan": -1, "sequence": ["a"]}]})");
    // Two identical tracks at volume 4, each playing a four-note chord on an instrument of volume
    // 4, push the raw mix far past full scale. The small slack covers float rounding.
    EXPECT_LE(PeakLevel(song.samples), 0.95 + 1e-6);
    double right = 0.0;
    // Odd indices are the right channel of the interleaved pairs.
    for (size_t i = 1; i < song.samples.size(); i += 2) {
        right = std::max(right, static_cast<double>(std::abs(song.samples[i])));
    }
    EXPECT_LT(right, 1e-6);  // hard left leaves the right channel silent
}

}  // namespace
}  // namespace tools::synth
