// The audio service: plays the game's music and sounds by id from the audio table, and keeps the
// player's music and sound switches and volumes in the data store under "brenvik_audio".
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <tuple>

#include "framework/core/audio_id.h"
#include "framework/core/audio_info.h"
#include "framework/core/audio_player.h"
#include "framework/core/data_manager.h"
#include "framework/core/record_fields.h"
#include "framework/core/service.h"
#include "platform/engine/async/task.h"
#include "platform/engine/audio/sound_clip.h"

namespace brenvik {

/// The audio service interface.
class IAudioManager : public IService {
  public:
    static constexpr std::string_view ServiceName = "BrenvikIAudioManager";

    /// Music on or off; saved when it changes.
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool enabled) = 0;
    /// Sound on or off; saved when it changes.
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool enabled) = 0;
    /// Music volume from 0 to 1; saved when it changes by more than a rounding error.
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    /// Sound volume from 0 to 1; saved when it changes by more than a rounding error.
    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    /// Plays the music track `id` (looping; not restarted if it is already playing). Ignored before
    /// initialisation.
    virtual void PlayMusic(AudioId id) = 0;
    /// Plays the sound `id` once. Ignored before initialisation.
    virtual void PlaySound(AudioId id) = 0;
};

/// The audio service over the shared AudioPlayer.
class DefaultAudioManager : public IAudioManager {
  public:
    /// The saved settings.
    struct Data {
        bool music_enabled = true;
        bool sound_enabled = true;
        float music_volume = 1.0f;
        float sound_volume = 1.0f;
        static constexpr auto Fields = std::tuple{
            Field{"music_enabled", &Data::music_enabled}, Field{"sound_enabled", &Data::sound_enabled},
            Field{"music_volume", &Data::music_volume}, Field{"sound_volume", &Data::sound_volume}};
    };

    /// The key of the saved settings.
    static constexpr std::string_view DataKey = "brenvik_audio";

    /// Plays through AudioPlayer::Instance().
    DefaultAudioManager(std::shared_ptr<IDataManager> dataManager, AudioInfos infos);
    /// Plays through `player`, which must outlive the service. Throws std::invalid_argument
    /// ("dataManager") when it is null and ("infos") for a table entry without an info.
    DefaultAudioManager(std::shared_ptr<IDataManager> dataManager, AudioInfos infos, AudioPlayer& player);

    /// Once: waits for the data store, loads the settings and pushes them to the player, then loads
    /// every clip of the table at once and completes with true when all have finished. A clip that
    /// cannot be loaded is logged naming its path and plays as nothing, so one bad file does not
    /// keep the game from starting. Later calls return the same task.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

    bool IsMusicEnabled() const override { return _data.music_enabled; }
    void SetIsMusicEnabled(bool enabled) override;
    bool IsSoundEnabled() const override { return _data.sound_enabled; }
    void SetIsSoundEnabled(bool enabled) override;
    float MusicVolume() const override { return _data.music_volume; }
    void SetMusicVolume(float volume) override;
    float SoundVolume() const override { return _data.sound_volume; }
    void SetSoundVolume(float volume) override;
    void PlayMusic(AudioId id) override;
    void PlaySound(AudioId id) override;

    /// True once every clip has finished loading.
    bool IsInitialized() const { return _initialized; }

  private:
    engine::Task<bool> RunInitialize();
    void Save();
    void PushMusicSettings();
    void PushSoundSettings();
    const IAudioInfo* Find(AudioId id) const;

    std::shared_ptr<IDataManager> _dataManager;
    AudioInfos _infos;
    AudioPlayer& _player;
    std::map<AudioId, std::shared_ptr<engine::SoundClip>> _clips;
    engine::Task<bool> _initializer;
    bool _initialized = false;
    Data _data;
    float _bgmVolume = 1.0f;
};

}  // namespace brenvik
