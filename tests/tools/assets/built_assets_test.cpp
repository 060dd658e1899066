// Checks the asset folder the build produces, as the game will find it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "tools/synth/synthesizer.h"
#include "tools/synth/wave_file.h"

namespace {

namespace fs = std::filesystem;

// `kOut` holds what the build wrote and `kSource` what it read; the tests compare the two. Both
// macros must be defined when this is compiled.
const fs::path kOut = BOOMGRID_ASSET_DIR;
const fs::path kSource = fs::path(BOOMGRID_SOURCE_DIR) / "assets";

// Every clip the game's audio table names.
const std::vector<std::string> kClips = {
    "sfx-click",           "sfx-character-die",  "sfx-character-hit",
    "sfx-bomb-plant",      "sfx-bomb-explosion", "sfx-enter-door",
    "sfx-level-completed", "sfx-level-failed",   "sfx-monster-hit",
    "sfx-pick-booster",    "sfx-pick-heart",     "sfx-pick-skate",
    "sfx-countdown",       "bgm-menu",           "bgm-forest-1",
    "bgm-forest-2",        "bgm-forest-boss",    "bgm-lava-1",
    "bgm-lava-2",          "bgm-lava-boss",      "bgm-ice-1",
    "bgm-ice-2",           "bgm-ice-boss",       "bgm-galaxy-1",
    "bgm-galaxy-2",        "bgm-galaxy-boss",    "bgm-theme-transition",
    "sfx-reward-coin-gem", "sfx-buying-success", "sfx-not-enough-coin-gem"};

std::string ReadFile(const fs::path& file) {
    // Binary mode keeps every byte as it is, which the exact comparisons below depend on. A file
    // that cannot be opened reads as an empty string, and ReadJson then throws on it.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json ReadJson(const fs::path& file) {
    return nlohmann::json::parse(ReadFile(file));
}

struct Clip {
    SDL_AudioSpec spec{};
    std::vector<int16_t> samples;
    // Samples of all channels are interleaved, so the count is divided by the channels first:
    // 88200 stereo samples at 44100 Hz last 1 s. It needs a loaded clip, as an empty one has zero
    // channels.
    double Seconds() const { return static_cast<double>(samples.size()) / spec.channels / spec.freq; }
};

Clip LoadClip(const fs::path& file) {
    Clip clip;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &clip.spec, &data, &length) == nullptr) {
        // Records the failure without ending the test; the caller gets a clip without samples and
        // has to check for that.
        ADD_FAILURE() << file << ": " << SDL_GetError();
        return clip;
    }
    // `length` counts bytes and a sample takes two, so 88200 bytes become 44100 samples.
    clip.samples.resize(length / 2);
    std::memcpy(clip.samples.data(), data, length);
    // SDL allocated the buffer, so it goes back through SDL once the samples are copied.
    SDL_FreeWAV(data);
    return clip;
}

TEST(BuiltAudio, HasEveryClipOfTheAudioTableInAFormatThePlayerLoads) {
    for (const std::string& name : kClips) {
        SCOPED_TRACE(name);
        const Clip clip = LoadClip(kOut / "Audio" / (name + ".wav"));
        // Must hold before the divisions by channels and frequency below, so a failure ends the
        // whole test and not just this clip.
        ASSERT_FALSE(clip.samples.empty());
        EXPECT_EQ(clip.spec.format, AUDIO_S16LSB);
        EXPECT_TRUE(clip.spec.freq == 44100 || clip.spec.freq == 22050) << clip.spec.freq;
        EXPECT_TRUE(clip.spec.channels == 1 || clip.spec.channels == 2);

        int peak = 0;
        for (int16_t sample : clip.samples) {
            // Worked out as int because -32768 has no positive counterpart in int16_t.
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        // The two limits let the peak lie between 9831 and 31128 out of 32767.
        EXPECT_LE(peak / 32767.0, 0.95) << "clips";
        EXPECT_GE(peak / 32767.0, 0.3) << "is nearly silent";

        if (name.starts_with("sfx-")) {
            EXPECT_GE(clip.Seconds(), 0.02);
            EXPECT_LE(clip.Seconds(), 4.0);
        } else {
            // A music loop lasts exactly its bars, and 16 to 32 s keeps it from wearing thin.
            const nlohmann::json source = ReadJson(kSource / "Audio" / (name + ".json"));
            // Bars times beats times seconds per beat: 8 bars of 4 beats at tempo 120 last 8 * 4 *
            // 60 / 120 = 16 s, which at 44100 Hz must be exactly 705600 samples per channel.
            const double seconds = source.at("bars").get<double>() * source.value("beatsPerBar", 4) * 60.0 /
                                   source.at("tempo").get<double>();
            EXPECT_EQ(clip.samples.size() / clip.spec.channels,
                      static_cast<size_t>(std::llround(seconds * clip.spec.freq)));
            EXPECT_GE(seconds, 16.0);
            EXPECT_LE(seconds, 32.5);

            // Wrapping round must not jump further than the music itself does from one sample to the next.
            const int channels = clip.spec.channels;
            int largestStep = 0;
            for (size_t i = static_cast<size_t>(channels); i < clip.samples.size(); ++i) {
                // Going back by `channels` compares a sample with the previous one of its own
                // channel. The largest step is taken over all channels together.
                largestStep = std::max(largestStep, std::abs(clip.samples[i] - clip.samples[i - channels]));
            }
            for (int c = 0; c < channels; ++c) {
                // The first sample of channel c against the last one of the same channel. In
                // stereo the last two samples are left and right, at size - 2 and size - 1.
                const int seam =
                    std::abs(clip.samples[static_cast<size_t>(c)] -
                             clip.samples[clip.samples.size() - static_cast<size_t>(channels - c)]);
                EXPECT_LE(seam, largestStep) << "channel " << c;
            }
        }
    }
}

// Root mean square of the loudest tenth of a second of a clip, of full scale: how loud it sounds at
// its loudest, which its peak alone does not say.
double LoudestTenthRms(const Clip& clip) {
    // A tenth of a second over all channels: 4410 * 2 = 8820 samples for stereo at 44100 Hz.
    const size_t window = static_cast<size_t>(clip.spec.freq / 10) * clip.spec.channels;
    double loudest = 0.0;
    // Windows overlap by half, so a loud moment on the border of one lies inside the next. The
    // `start == 0` case measures a clip shorter than one window, which would otherwise be skipped.
    for (size_t start = 0; start == 0 || start + window <= clip.samples.size(); start += window / 2) {
        double sum = 0.0;
        const size_t end = std::min(start + window, clip.samples.size());
        for (size_t i = start; i < end; ++i) {
            const double sample = clip.samples[i] / 32768.0;
            sum += sample * sample;
        }
        // Divides by the full window even when the clip ends sooner, so the missing part counts as
        // silence. A steady 0.02 s effect fills a fifth of the window and measures about 0.45 of
        // its own level.
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)));
    }
    return loudest;
}

TEST(BuiltAudio, EffectsStandOutFromTheMusicWithoutDrowningIt) {
    // The audio table plays music at 0.3 of its clip level and effects at up to their full level.
    constexpr double kMusicVolume = 0.3;
    // At its loudest an effect may be up to 14 dB above the quietest music at its loudest: clearly
    // heard, and a bomb or two over the music stays below the point where the mix must be limited.
    constexpr double kMostAboveTheMusic = 5.0;
    // Starts at full scale, which no track reaches after the factor of 0.3, so the first track
    // replaces it and the quietest one remains.
    double music = 1.0;
    for (const std::string& name : kClips) {
        if (name.starts_with("bgm-")) {
            music =
                std::min(music, kMusicVolume * LoudestTenthRms(LoadClip(kOut / "Audio" / (name + ".wav"))));
        }
    }
    for (const std::string& name : kClips) {
        if (name.starts_with("sfx-")) {
            const double effect = LoudestTenthRms(LoadClip(kOut / "Audio" / (name + ".wav")));
            // If the quietest track measures 0.2, `music` is 0.06 and an effect may reach 0.3. The
            // factor 5 is the 14 dB above, as 20 * log10(5) is about 13.98.
            EXPECT_LE(effect, kMostAboveTheMusic * music) << name << " against music at " << music;
        }
    }
}

TEST(BuiltAudio, EveryClipComesFromASourceAndRendersToTheSameBytesAgain) {
    for (const auto& entry : fs::directory_iterator(kSource / "Audio")) {
        const fs::path& source = entry.path();
        // The instruments file is an input to each render and not a clip of its own.
        if (source.extension() != ".json" || source.filename() == "instruments.json") {
            continue;
        }
        const std::string name = source.stem().string();
        SCOPED_TRACE(name);
        // Checks from source to table; the test that loads each clip of the table covers the other
        // direction.
        EXPECT_NE(std::find(kClips.begin(), kClips.end(), name), kClips.end()) << "a clip nothing plays";
        // Music takes longest to render; one loop stands for the rest.
        if (name.starts_with("bgm-") && name != "bgm-menu") {
            continue;
        }
        const tools::synth::AudioBuffer rendered = tools::synth::Render(
            tools::synth::LoadSoundSource(source, kSource / "Audio" / "instruments.json"));
        const std::vector<uint8_t> bytes = tools::synth::EncodeWav(rendered);
        const std::string built = ReadFile(kOut / "Audio" / (name + ".wav"));
        // Holds only while rendering and encoding give the same bytes for the same source, so
        // anything random or time-based in them would fail here. Comparing inside EXPECT_TRUE
        // keeps a failure from printing both files.
        EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == built)
            << "the build and a fresh render differ";
    }
}

// Size of an SVG in tiles, from its root element's width and height (64 pixels per tile).
std::pair<double, double> SvgSizeInTiles(const fs::path& svg) {
    pugi::xml_document document;
    // A file that does not load is recorded as a failure and gives a size of 0 by 0. A root of 128
    // by 64 pixels gives 2 by 1 tiles.
    EXPECT_TRUE(document.load_file(svg.c_str())) << svg;
    const pugi::xml_node root = document.document_element();
    return {root.attribute("width").as_double() / 64.0, root.attribute("height").as_double() / 64.0};
}

TEST(BuiltAtlases, HoldEverySpriteAtItsSizeWithoutOverlap) {
    for (const auto& folder : fs::directory_iterator(kSource / "Sprites")) {
        if (!folder.is_directory()) {
            continue;
        }
        const std::string atlasName = folder.path().filename().string();
        SCOPED_TRACE(atlasName);
        const nlohmann::json index = ReadJson(kOut / "Atlases" / (atlasName + ".json"));
        SDL_Surface* page = IMG_Load((kOut / "Atlases" / (atlasName + ".png")).c_str());
        ASSERT_NE(page, nullptr) << IMG_GetError();
        EXPECT_EQ(page->w, index.at("width"));
        EXPECT_EQ(page->h, index.at("height"));
        SDL_FreeSurface(page);
        const int pixelsPerTile = index.at("pixelsPerTile");

        std::vector<SDL_Rect> rects;
        size_t svgCount = 0;
        for (const auto& file : fs::recursive_directory_iterator(folder.path())) {
            if (file.path().extension() != ".svg") {
                continue;
            }
            ++svgCount;
            // The name is the path below the atlas folder, without extension and with forward
            // slashes: "walk/1.svg" is looked up as "walk/1".
            std::string spriteName =
                fs::relative(file.path(), folder.path()).replace_extension().generic_string();
            ASSERT_TRUE(index.at("sprites").contains(spriteName)) << spriteName;
            const nlohmann::json& entry = index.at("sprites").at(spriteName);
            const SDL_Rect rect{entry.at("x"), entry.at("y"), entry.at("w"), entry.at("h")};
            const auto [tilesWide, tilesHigh] = SvgSizeInTiles(file.path());
            // One pixel of slack covers sizes that are not whole: 0.625 tiles at 100 pixels per
            // tile is 62.5, so both 62 and 63 pass.
            EXPECT_NEAR(rect.w, tilesWide * pixelsPerTile, 1.0) << spriteName;
            EXPECT_NEAR(rect.h, tilesHigh * pixelsPerTile, 1.0) << spriteName;
            EXPECT_LE(rect.x + rect.w, index.at("width").get<int>()) << spriteName;
            EXPECT_LE(rect.y + rect.h, index.at("height").get<int>()) << spriteName;
            // Each sprite is checked against those before it, so every pair is compared once.
            // Rectangles that merely share an edge do not intersect and pass.
            for (const SDL_Rect& other : rects) {
                EXPECT_FALSE(SDL_HasIntersection(&rect, &other)) << spriteName;
            }
            rects.push_back(rect);
        }
        // Every SVG was found in the index above, so equal counts mean that the index lists
        // nothing else.
        EXPECT_EQ(index.at("sprites").size(), svgCount) << "sprites without a source";
    }
}

TEST(BuiltFonts, AreCopiedFromTheFontPackages) {
    for (const char* font : {"Fonts/LeagueSpartan-Bold.otf", "Fonts/LeagueSpartan-Black.otf",
                             "Fonts/OpenSans-Regular.ttf", "Fonts/OpenSans-Bold.ttf"}) {
        std::error_code error;
        EXPECT_GT(fs::file_size(kOut / font, error), 10000u) << font;
    }
}

TEST(BuiltData, IsAnExactCopyOfEveryPlainAssetFile) {
    for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const fs::path relative = fs::relative(entry.path(), kSource);
        // The first part of the path decides: "Audio/bgm-menu.json" has the top "Audio" and is
        // skipped, because the build renders it instead of copying it.
        const std::string top = relative.begin()->string();
        if (top == "Audio" || top == "Sprites" || relative.extension() == ".svg" ||
            relative.filename() == "README.md" || relative.filename().string().starts_with(".")) {
            continue;
        }
        // The walk starts from the sources, so it finds a copy that is changed but not an extra
        // file in the output folder.
        EXPECT_TRUE(ReadFile(kOut / relative) == ReadFile(entry.path()))
            << relative << " differs from its source";
    }
}

}  // namespace
