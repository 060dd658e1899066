/*
 * Exercises clips, music and one-shot sounds with the SDL mixer open on the dummy driver and again
 * with no device. The fixture closes the device, opens it if the parameter says so, clears the
 * play history and writes short wave files into its own folder. Plays are checked through the
 * history AudioDevice keeps, which works in both modes, while the mixer itself is asked about its
 * state just when it is open. Device and history are static and outlive a single test, so each
 * test has to start from a known state.
 */
#include <SDL_mixer.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/audio/audio_device.h"
#include "platform/engine/audio/music_channel.h"
#include "platform/engine/audio/sound_channel.h"
#include "platform/engine/audio/sound_clip.h"
#include "tests/platform/engine/audio/test_wav.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Tests must never play through a developer's speakers, whatever the environment says.
void UseSilentDriver() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Every behaviour must be the same with the mixer open (the dummy driver in tests) and without any
// device; the parameter says which.
class AudioTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        // SDL reads the driver variable when audio starts up, so an already open device is closed
        // first and the variable is set before Open.
        AudioDevice::Close();
        UseSilentDriver();
        if (DeviceOpen()) {
            ASSERT_TRUE(AudioDevice::Open());
        }
        // The history is static, so plays from earlier tests would otherwise upset the exact
        // counts below.
        AudioDevice::ClearHistory();
        // The process id and the parameter keep parallel runs and the two modes out of each
        // other's files.
        _dir = fs::temp_directory_path() /
               ("boomgrid-audio-" + std::to_string(::getpid()) + "-" + std::to_string(DeviceOpen()));
        test_support::WriteSineWav(_dir / "menu.wav");
        test_support::WriteSineWav(_dir / "forest.wav", 600);
        test_support::WriteSineWav(_dir / "click.wav", 200);
    }
    void TearDown() override {
        fs::remove_all(_dir);
        AudioDevice::Close();
    }

    bool DeviceOpen() const { return GetParam(); }
    // The path is the name the clip reports and is independent of the file it is loaded from.
    std::shared_ptr<SoundClip> Clip(const char* name, const char* path) {
        return SoundClip::Load(_dir / name, path);
    }

    fs::path _dir;
};

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Open" : "Absent"; });

TEST_P(AudioTest, ClipKnowsItsPathAndBadFilesNameThemselves) {
    auto clip = Clip("menu.wav", "Audio/bgm-menu");
    EXPECT_EQ(clip->Path(), "Audio/bgm-menu");
    // Without a device the clip still loads and knows its path, but it has no decoded sound.
    EXPECT_EQ(clip->Chunk() != nullptr, DeviceOpen());
    EXPECT_EQ(SoundClip::Silent("Audio/none")->Chunk(), nullptr);

    std::ofstream(_dir / "garbage.wav") << "RIFF but not really";
    std::ofstream(_dir / "empty.wav");
    // Checked from its headers: a format with no data after it is not a sound.
    const char formatOnly[] =
        "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0";
    // The bytes contain zeros, so their length comes from sizeof and not from strlen; the minus
    // one drops the terminator that the string literal adds.
    std::ofstream(_dir / "nodata.wav", std::ios::binary).write(formatOnly, sizeof formatOnly - 1);
    for (const char* name : {"garbage.wav", "empty.wav", "nodata.wav", "missing.wav"}) {
        try {
            SoundClip::Load(_dir / name, "Audio/x");
            ADD_FAILURE() << name << " loaded";
        } catch (const std::runtime_error& e) {
            // The message must name the file on disk, not the "Audio/x" path passed beside it.
            EXPECT_NE(std::string(e.what()).find((_dir / name).string()), std::string::npos) << e.what();
        }
    }
}

TEST_P(AudioTest, MusicMutedKeepsRunningAndUnmutingRestoresTheVolume) {
    MusicChannel music;
    auto menu = Clip("menu.wav", "Audio/bgm-menu");
    music.SetVolume(0.5f);
    music.Play(menu);

    music.SetMuted(true);
    EXPECT_EQ(music.Current(), menu);
    EXPECT_TRUE(music.IsMuted());
    // Muting leaves the stored volume alone, which is what lets unmuting bring back 0.5.
    EXPECT_FLOAT_EQ(music.Volume(), 0.5f);
    if (DeviceOpen()) {
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        // Passing -1 reads the mixer's volume without changing it. Muted music is still playing,
        // just at volume 0.
        EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    }

    music.SetMuted(false);
    if (DeviceOpen()) {
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        // 0.5 of the mixer's maximum of 128 is 64.
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    }
    EXPECT_EQ(AudioDevice::History().size(), 1u) << "unmuting must not restart the track";
}

TEST_P(AudioTest, PlayingReplacesTheTrackAndStopClearsIt) {
    MusicChannel music;
    // Muted before the first play, so both records end in true while their volume stays at the
    // channel's own 1.0.
    music.SetMuted(true);
    music.Play(Clip("menu.wav", "Audio/bgm-menu"));
    auto forest = Clip("forest.wav", "Audio/bgm-forest-1");
    music.Play(forest);

    EXPECT_EQ(music.Current(), forest);
    const std::vector<PlayRecord> expected = {{PlayKind::Music, "Audio/bgm-menu", 1.0f, true},
                                              {PlayKind::Music, "Audio/bgm-forest-1", 1.0f, true}};
    EXPECT_EQ(AudioDevice::History(), expected);
    if (DeviceOpen()) {
        // The mixer must be streaming the second file, not merely have a new track noted in the
        // channel.
        EXPECT_EQ(AudioDevice::StreamedMusic(), forest->File());
        EXPECT_EQ(Mix_PlayingMusic(), 1);
    }

    music.Stop();
    EXPECT_EQ(music.Current(), nullptr);
    EXPECT_FALSE(music.IsPlaying());
    if (DeviceOpen()) {
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        // An empty path stands for no music being streamed.
        EXPECT_EQ(AudioDevice::StreamedMusic(), fs::path());
    }
    EXPECT_THROW(music.Play(nullptr), std::invalid_argument);
}

TEST_P(AudioTest, VolumesAreClampedIntoRange) {
    struct Case {
        float given;
        float kept;
    };
    // Below range goes to 0 and above range to 1. NaN compares false with everything, so a plain
    // min/max clamp could let it through; it has to become 0.
    const Case cases[] = {
        {0.3f, 0.3f}, {-1.0f, 0.0f}, {2.5f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    MusicChannel music;
    SoundChannel sounds;
    auto click = Clip("click.wav", "Audio/sfx-click");
    for (const Case& c : cases) {
        music.SetVolume(c.given);
        EXPECT_FLOAT_EQ(music.Volume(), c.kept) << c.given;
        sounds.PlayOneShot(click, c.given);
        // A one-shot has no volume to read back, so the newest history record shows what was kept.
        EXPECT_FLOAT_EQ(AudioDevice::History().back().volume, c.kept) << c.given;
    }
}

TEST_P(AudioTest, OneShotsOverlapAndNeverStopTheMusic) {
    MusicChannel music;
    SoundChannel sounds;
    auto menu = Clip("menu.wav", "Audio/bgm-menu");
    music.Play(menu);
    auto click = Clip("click.wav", "Audio/sfx-click");
    // More one-shots than the mixer has channels: the oldest give way.
    for (int i = 0; i < 2 * AudioDevice::kMixerChannels; ++i) {
        sounds.PlayOneShot(click, 0.5f);
    }

    auto history = AudioDevice::History();
    // One music record plus one for each one-shot: a sound that later gives up its channel stays
    // in the history.
    ASSERT_EQ(history.size(), 1u + 2 * AudioDevice::kMixerChannels);
    EXPECT_EQ(history.back(), (PlayRecord{PlayKind::OneShot, "Audio/sfx-click", 0.5f}));
    if (DeviceOpen()) {
        EXPECT_EQ(AudioDevice::StreamedMusic(), menu->File());
        // SDL_mixer plays music apart from its sound channels, so running out of channels must not
        // touch the track.
        EXPECT_EQ(Mix_PlayingMusic(), 1);
    }
    EXPECT_THROW(sounds.PlayOneShot(nullptr, 1.0f), std::invalid_argument);
}

TEST(AudioDeviceTest, ClipsFromAClosedMixerStaySilentAfterReopening) {
    const fs::path file =
        fs::temp_directory_path() / ("boomgrid-audio-reopen-" + std::to_string(::getpid()) + ".wav");
    test_support::WriteSineWav(file);
    // This test doesn't use the fixture, so it closes the device and picks the silent driver
    // itself.
    AudioDevice::Close();
    UseSilentDriver();
    ASSERT_TRUE(AudioDevice::Open());
    auto clip = SoundClip::Load(file, "Audio/sfx-click");
    ASSERT_NE(clip->Chunk(), nullptr);

    // The clip outlives the mixer it was decoded for. From here on it must report no sound, even
    // though a new mixer is open.
    AudioDevice::Close();
    ASSERT_TRUE(AudioDevice::Open());
    // Its sound was decoded for the old mixer; playing it must do nothing rather than misplay.
    EXPECT_EQ(clip->Chunk(), nullptr);
    SoundChannel sounds;
    sounds.PlayOneShot(clip, 1.0f);

    AudioDevice::Close();
    fs::remove(file);
}

TEST(AudioDeviceTest, HistoryKeepsOnlyTheNewestRecords) {
    AudioDevice::ClearHistory();
    // Writes ten records more than fit. Counting from 0, entries "0" to "9" fall off the front, so
    // the oldest left is "10" and the newest is the limit plus 9.
    for (std::size_t i = 0; i < AudioDevice::kHistoryLimit + 10; ++i) {
        AudioDevice::Record(PlayKind::OneShot, std::to_string(i), 1.0f);
    }
    auto history = AudioDevice::History();
    ASSERT_EQ(history.size(), AudioDevice::kHistoryLimit);
    EXPECT_EQ(history.front().path, "10");
    EXPECT_EQ(history.back().path, std::to_string(AudioDevice::kHistoryLimit + 9));
    // Leaves the shared history empty for whichever test runs next.
    AudioDevice::ClearHistory();
}

}  // namespace
}  // namespace engine
