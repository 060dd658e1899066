#include "platform/engine/audio/master_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// The mixer hands the limiter blocks of this many frames.
constexpr std::size_t kBlock = 1024;

/// Adds a stereo tone to `mix` from `start` s for `seconds` s at amplitude `level`.
void AddTone(std::vector<float>& mix, double start, double seconds, double frequency, double level) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < count && (first + i) * kChannels < mix.size(); ++i) {
        const double value =
            level * std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / kRate);
        for (int c = 0; c < kChannels; ++c) {
            mix[(first + i) * kChannels + c] += static_cast<float>(value);
        }
    }
}

/// Adds an explosion-like clip: a noise burst at `level` that dies away over about half a second.
void AddBlast(std::vector<float>& mix, double start, double level, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    const auto first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(1.2 * kRate) && (first + i) * kChannels < mix.size();
         ++i) {
        const double envelope = std::exp(-static_cast<double>(i) / (0.25 * kRate));
        const double value = level * envelope * (i < 64 ? 1.0 : noise(random));
        for (int c = 0; c < kChannels; ++c) {
            mix[(first + i) * kChannels + c] += static_cast<float>(value);
        }
    }
}

std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * kRate) * kChannels, 0.0f);
}

void ProcessInBlocks(MasterLimiter& limiter, std::vector<float>& mix) {
    const std::size_t frames = mix.size() / kChannels;
    for (std::size_t frame = 0; frame < frames; frame += kBlock) {
        limiter.Process(mix.data() + frame * kChannels, std::min(kBlock, frames - frame));
    }
}

float Peak(const std::vector<float>& mix, double from, double to) {
    float peak = 0.0f;
    for (auto i = static_cast<std::size_t>(from * kRate) * kChannels;
         i < static_cast<std::size_t>(to * kRate) * kChannels && i < mix.size(); ++i) {
        peak = std::max(peak, std::abs(mix[i]));
    }
    return peak;
}

TEST(MasterLimiterTest, QuietMaterialPassesBitForBit) {
    // Music near its loudest with an effect on top, all below the threshold.
    std::vector<float> mix = Silence(2.0);
    AddTone(mix, 0.0, 2.0, 220.0, 0.25);
    AddTone(mix, 0.5, 0.3, 1760.0, 0.3);
    const std::vector<float> original = mix;
    MasterLimiter limiter(kRate, kChannels);
    ProcessInBlocks(limiter, mix);
    EXPECT_EQ(mix, original);
    EXPECT_EQ(limiter.Gain(), 1.0f);
}

TEST(MasterLimiterTest, OverlappingLoudClipsNeverReachFullScaleAndTheGainComesBackAfterwards) {
    // Music under a chain of four blasts that overlap, summing to over twice full scale.
    std::vector<float> mix = Silence(5.0);
    AddTone(mix, 0.0, 5.0, 110.0, 0.25);
    for (int blast = 0; blast < 4; ++blast) {
        AddBlast(mix, 0.5 + 0.05 * blast, 0.9, static_cast<unsigned>(blast + 1));
    }
    ASSERT_GT(Peak(mix, 0.5, 1.0), 2.0f) << "the fixture is loud enough";
    const std::vector<float> original = mix;

    MasterLimiter limiter(kRate, kChannels);
    ProcessInBlocks(limiter, mix);
    const float ceiling = limiter.GetSettings().ceiling;
    EXPECT_LT(ceiling, 1.0f);
    EXPECT_LE(Peak(mix, 0.0, 5.0), ceiling);
    // Turned down, not silenced: the blasts still come out near the ceiling.
    EXPECT_GT(Peak(mix, 0.5, 1.0), 0.9f * ceiling);
    // The music before the blasts is untouched, and once they have died away and the gain has
    // recovered it is untouched again.
    for (double at : {0.2, 4.5}) {
        const auto sample = static_cast<std::size_t>(at * kRate) * kChannels;
        EXPECT_EQ(mix[sample], original[sample]) << at << " s";
    }
    EXPECT_EQ(limiter.Gain(), 1.0f);
}

TEST(MasterLimiterTest, ASteadyLoudToneIsTurnedDownEvenlyNotSquaredOff) {
    // Clipping flattens every crest; a limiter holds the gain nearly still across the cycles, so the
    // tone keeps its shape.
    std::vector<float> mix = Silence(1.0);
    AddTone(mix, 0.0, 1.0, 440.0, 1.5);
    MasterLimiter limiter(kRate, kChannels);
    float lowest = 1.0f;
    float highest = 0.0f;
    const std::size_t frames = mix.size() / kChannels;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        limiter.Process(mix.data() + frame * kChannels, 1);
        if (frame > static_cast<std::size_t>(0.1 * kRate)) {
            lowest = std::min(lowest, limiter.Gain());
            highest = std::max(highest, limiter.Gain());
        }
    }
    EXPECT_NEAR(lowest, limiter.SteadyGain(1.5f), 1e-4);
    EXPECT_LT(highest - lowest, 0.01f);
    EXPECT_LE(Peak(mix, 0.0, 1.0), limiter.GetSettings().ceiling);
}

TEST(MasterLimiterTest, TheKneeStartsAtTheThresholdAndNeverReachesTheCeiling) {
    const MasterLimiter limiter(kRate, kChannels);
    const MasterLimiter::Settings& settings = limiter.GetSettings();
    EXPECT_EQ(limiter.SteadyGain(settings.threshold), 1.0f);
    float previous = settings.threshold;
    for (float level : {0.61f, 0.7f, 0.9f, 1.0f, 2.0f, 4.0f, 16.0f, 1000.0f}) {
        const float out = level * limiter.SteadyGain(level);
        EXPECT_LE(out, settings.ceiling) << level;
        EXPECT_GE(out, previous) << level << ": louder in stays louder out";
        previous = out;
    }
}

TEST(MasterLimiterTest, AFrameThatIsNotANumberComesOutSilent) {
    std::vector<float> frames = {0.1f, std::nanf(""), INFINITY, 0.2f, 0.3f, -0.3f};
    MasterLimiter limiter(kRate, kChannels);
    limiter.Process(frames.data(), 3);
    EXPECT_EQ(frames, (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f, 0.3f, -0.3f}));
}

TEST(MasterLimiterTest, RefusesSettingsThatCannotWork) {
    struct Case {
        int rate;
        int channels;
        MasterLimiter::Settings settings;
        const char* argument;
    };
    const Case cases[] = {
        {0, 2, {}, "sampleRate"},
        {kRate, 0, {}, "channels"},
        {kRate, 2, {.threshold = 0.6f, .ceiling = 1.2f}, "ceiling"},
        {kRate, 2, {.threshold = 0.95f, .ceiling = 0.9f}, "threshold"},
        {kRate, 2, {.threshold = 0.0f}, "threshold"},
        {kRate, 2, {.releaseSeconds = 0.0f}, "releaseSeconds"},
    };
    for (const Case& c : cases) {
        try {
            MasterLimiter limiter(c.rate, c.channels, c.settings);
            ADD_FAILURE() << c.argument << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.argument);
        }
    }
}

}  // namespace
}  // namespace engine
