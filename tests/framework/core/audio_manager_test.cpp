/*
 * Tests the audio manager from saved settings to the plays recorded by the audio device. Each test
 * builds a manager over chosen preferences, loads small generated clips by running a few scheduler
 * frames, and then checks the player, the device history or the stored JSON. The fixture owns the
 * player and the data manager, so both outlive the manager under test. Playing has an effect only
 * once initialization is done.
 */
#include "framework/core/audio_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/assets/assets.h"
#include "platform/engine/async/clock.h"
#include "platform/engine/async/scheduler.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/log/log_capture.h"
#include "platform/engine/prefs/memory_preferences.h"
#include "platform/engine/prefs/sqlite_preferences.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;

// Missing has no clip on disk and is not among the fixture's infos; the test of a failing load
// adds it.
enum class Sound { Click = 0, Menu = 13, Forest = 14, Missing = 40 };

void WriteWav(const fs::path& file) {
    // A valid 16-bit mono PCM file with a few silent samples: enough for the loader to accept it.
    const std::vector<int16_t> samples(8, 0);
    // Eight samples of two bytes give 16 bytes of data.
    const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    // Copies the number's bytes as they lie in memory, which matches WAV's little-endian fields on
    // a little-endian machine.
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first eight bytes of the file: the 44-byte header less 8 is 36,
    // and with the 16 data bytes this writes 52.
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, 8000);
    // Bytes per second follow from the other fields: 8000 samples of one channel at 2 bytes each.
    // A change of rate or sample width has to be carried through here and in the block size below.
    u32(out, 16000);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// A temporary asset folder with three clips, a manual clock and a scheduler driven by hand.
class AudioManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("boomgrid-audio-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run of the same test may have left, a preferences
        // database included.
        fs::remove_all(root);
        for (const char* name : {"sfx-click", "bgm-menu", "bgm-forest-1"}) {
            WriteWav(root / "Audio" / (std::string(name) + ".wav"));
        }
        engine::Assets::SetRoot(root);
        // The history belongs to the device and not to the fixture, so plays from an earlier test
        // would otherwise be counted here.
        engine::AudioDevice::ClearHistory();
        infos = {{Sound::Click, std::make_shared<AudioInfo>("Audio/sfx-click", 1.0f)},
                 {Sound::Menu, std::make_shared<AudioInfo>("Audio/bgm-menu", 0.3f)},
                 {Sound::Forest, std::make_shared<AudioInfo>("Audio/bgm-forest-1", 0.3f)}};
    }
    void TearDown() override {
        // The asset root is unset before the folder it points to is deleted.
        engine::Assets::SetRoot({});
        fs::remove_all(root);
    }

    // The infos are handed over here, so a test that needs another clip adds it before this call.
    // The player is the fixture's own, which lets tests look at it directly.
    std::unique_ptr<DefaultAudioManager> Make(std::shared_ptr<engine::IPreferences> prefs) {
        data = std::make_shared<DefaultDataManager>(std::move(prefs));
        return std::make_unique<DefaultAudioManager>(data, infos, player);
    }
    void Initialize(DefaultAudioManager& audio) {
        engine::Task<bool> ready = audio.Initialize();
        // Loading finishes through the scheduler, so frames are run by hand, at most three. The
        // clock stands still meanwhile, so loading must not depend on time passing.
        for (int frame = 0; frame < 3 && !ready.IsDone(); ++frame) {
            scheduler.BeginFrame();
            scheduler.FireDueTimers();
        }
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(ready.IsDone());
        ASSERT_TRUE(ready.Result());
    }
    // Filters the device history by kind and keeps its order, so back() is the latest play.
    static std::vector<engine::PlayRecord> Played(engine::PlayKind kind) {
        std::vector<engine::PlayRecord> played;
        for (const auto& record : engine::AudioDevice::History()) {
            if (record.kind == kind) {
                played.push_back(record);
            }
        }
        return played;
    }

    fs::path root;
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::ScopedScheduler scope{scheduler};
    AudioInfos infos;
    AudioPlayer player;
    std::shared_ptr<DefaultDataManager> data;
    std::shared_ptr<engine::MemoryPreferences> memory = std::make_shared<engine::MemoryPreferences>();
};

TEST_F(AudioManagerTest, FirstStartHasEverythingOnAndWritesNothingUntilASettingChanges) {
    // Inside the test's root folder, so TearDown removes the database as well.
    const fs::path file = root / "prefs.sqlite3";
    {
        std::shared_ptr<engine::IPreferences> prefs = engine::SqlitePreferences::Open(file);
        auto audio = Make(prefs);
        Initialize(*audio);
        EXPECT_TRUE(audio->IsMusicEnabled());
        EXPECT_TRUE(audio->IsSoundEnabled());
        EXPECT_EQ(audio->MusicVolume(), 1.0f);
        EXPECT_EQ(audio->SoundVolume(), 1.0f);
        EXPECT_TRUE(player.IsMusicEnabled());
        EXPECT_TRUE(player.IsSoundEnabled());
        // Starting with the defaults must not save them.
        EXPECT_EQ(prefs->GetString("brenvik_audio", "<none>"), "<none>");

        // Both calls set what is already in force, so the key stays unwritten. The change of sound
        // after them is the first real one.
        audio->SetMusicVolume(1.0f);
        audio->SetIsMusicEnabled(true);
        EXPECT_EQ(prefs->GetString("brenvik_audio", "<none>"), "<none>");
        audio->SetIsSoundEnabled(false);
    }
    // Read back from the file itself, as the next start of the game would.
    auto reopened = engine::SqlitePreferences::Open(file);
    // One changed setting writes all four, the untouched ones with their defaults.
    EXPECT_EQ(reopened->GetString("brenvik_audio", ""),
              R"({"music_enabled":true,"sound_enabled":false,"music_volume":1.0,"sound_volume":1.0})");
}

TEST_F(AudioManagerTest, MusicPlaysAtTheTrackVolumeTimesTheStoredVolumeAndIsNotRestarted) {
    memory->SetString("brenvik_audio", R"({"music_enabled":true,"sound_enabled":true,"music_volume":0.5})");
    auto audio = Make(memory);
    Initialize(*audio);
    audio->PlayMusic(Sound::Menu);
    // The track's own 0.3 times the stored 0.5 is 0.15.
    EXPECT_FLOAT_EQ(player.MusicVolume(), 0.15f);
    EXPECT_FLOAT_EQ(player.MusicSource().Volume(), 0.15f);
    // Asking for the track that is already playing adds no second record, so the music goes on
    // without a jump.
    audio->PlayMusic(Sound::Menu);
    ASSERT_EQ(Played(engine::PlayKind::Music).size(), 1U);

    audio->PlayMusic(Sound::Forest);
    const auto music = Played(engine::PlayKind::Music);
    ASSERT_EQ(music.size(), 2U);
    EXPECT_EQ(music.back().path, "Audio/bgm-forest-1");
    EXPECT_EQ(player.MusicSource().Current()->Path(), "Audio/bgm-forest-1");
}

TEST_F(AudioManagerTest, MusicSwitchedOffKeepsTheTrackRunningMuted) {
    auto audio = Make(memory);
    Initialize(*audio);
    audio->PlayMusic(Sound::Menu);
    audio->SetIsMusicEnabled(false);
    // Switching off mutes the source but leaves the clip on it.
    EXPECT_TRUE(player.MusicSource().IsMuted());
    EXPECT_EQ(player.MusicSource().Current()->Path(), "Audio/bgm-menu");
    audio->SetIsMusicEnabled(true);
    EXPECT_FALSE(player.MusicSource().IsMuted());
    // Still the one play from the start: switching back on unmutes the running track and does not
    // play it again.
    EXPECT_EQ(Played(engine::PlayKind::Music).size(), 1U);
}

TEST_F(AudioManagerTest, SoundsPlayOnlyWhileSoundIsOnAndMissedOnesAreNotReplayed) {
    // The saved text holds one field only. The sound still plays below, so a missing switch counts
    // as on.
    memory->SetString("brenvik_audio", R"({"sound_volume":0.5})");
    auto audio = Make(memory);
    Initialize(*audio);
    audio->PlaySound(Sound::Click);
    audio->SetIsSoundEnabled(false);
    audio->PlaySound(Sound::Click);
    audio->SetIsSoundEnabled(true);
    const auto sounds = Played(engine::PlayKind::OneShot);
    // Only the first click was played. The one asked for while sound was off is dropped, not
    // queued for the moment it comes back.
    ASSERT_EQ(sounds.size(), 1U);
    EXPECT_FLOAT_EQ(sounds[0].volume, 0.5f);
}

TEST_F(AudioManagerTest, PlayingBeforeInitialisationIsIgnored) {
    auto audio = Make(memory);
    audio->PlaySound(Sound::Click);
    audio->PlayMusic(Sound::Menu);
    // Initialization has begun but no frame has run, so the clips are not there yet and the next
    // call is ignored like the two before it.
    engine::Task<bool> ready = audio->Initialize();
    audio->PlayMusic(Sound::Menu);  // clips still loading
    EXPECT_FALSE(ready.IsDone());
    EXPECT_TRUE(engine::AudioDevice::History().empty());
    // Initializing again returns the pending task and does not load the clips twice.
    EXPECT_EQ(audio->Initialize(), ready);
}

TEST_F(AudioManagerTest, VolumeChangesSaveOnlyWhenTheyAreRealChanges) {
    auto audio = Make(memory);
    Initialize(*audio);
    audio->SetSoundVolume(1.0f);
    // 1.0 is the default already in force.
    EXPECT_EQ(memory->WriteCount(), 0);
    audio->SetMusicVolume(0.5f);
    EXPECT_EQ(memory->WriteCount(), 1);
    // A slider lands on nearly the same value: the next float up is no change.
    audio->SetMusicVolume(std::nextafter(0.5f, 1.0f));
    // The comparison allows a small tolerance; an exact one would save again for a difference in
    // the last bit.
    EXPECT_EQ(memory->WriteCount(), 1);
    audio->SetMusicVolume(0.0f);
    audio->SetMusicVolume(0.0f);
    // Of the two calls with 0.0 the first is a real change and makes the second write, while the
    // repeat adds none.
    EXPECT_EQ(memory->WriteCount(), 2);
    EXPECT_EQ(memory->GetString("brenvik_audio", ""),
              R"({"music_enabled":true,"sound_enabled":true,"music_volume":0.0,"sound_volume":1.0})");
    EXPECT_EQ(player.MusicSource().Volume(), 0.0f);
}

TEST_F(AudioManagerTest, ClipThatCannotBeLoadedIsLoggedAndThePlayerStillStarts) {
    // Must come before Make, which passes the infos to the manager.
    infos.emplace(Sound::Missing, std::make_shared<AudioInfo>("Audio/sfx-not-there", 1.0f));
    engine::LogCapture log;
    auto audio = Make(memory);
    // The helper also requires a true result, so one broken clip does not fail the start.
    Initialize(*audio);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "Audio/sfx-not-there"));
    audio->PlaySound(Sound::Missing);
    audio->PlaySound(Sound::Click);
    // The single play is the click. The missing sound is skipped without an exception and does not
    // block the one after it.
    EXPECT_EQ(Played(engine::PlayKind::OneShot).size(), 1U);
}

}  // namespace
}  // namespace brenvik
