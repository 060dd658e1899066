/*
 * Ties together the saved settings, the audio table and the player. Initialize loads the settings,
 * pushes them and then fills _clips; until that is done PlayMusic and PlaySound do nothing. The
 * setters compare with _data first, then change it, save it and push it to the player.
 */
#include "framework/core/audio_manager.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/utils.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/log/platform_log.h"

namespace brenvik {

DefaultAudioManager::DefaultAudioManager(std::shared_ptr<IDataManager> dataManager, AudioInfos infos)
    : DefaultAudioManager(std::move(dataManager), std::move(infos), AudioPlayer::Instance()) {}

DefaultAudioManager::DefaultAudioManager(std::shared_ptr<IDataManager> dataManager, AudioInfos infos,
                                         AudioPlayer& player)
    : _dataManager(std::move(dataManager)), _infos(std::move(infos)), _player(player) {
    if (!_dataManager) {
        throw std::invalid_argument("dataManager");
    }
    // Later code dereferences table entries without a null check, so they are checked once here.
    for (const auto& [id, info] : _infos) {
        if (!info) {
            throw std::invalid_argument("infos");
        }
    }
}

engine::Task<bool> DefaultAudioManager::Initialize() {
    if (!_initializer.IsValid()) {
        _initializer = RunInitialize();
    }
    return _initializer;
}

engine::Task<bool> DefaultAudioManager::RunInitialize() {
    co_await _dataManager->Initialize();
    _data = _dataManager->Get(std::string(DataKey), Data{});
    PushMusicSettings();
    PushSoundSettings();

    // Every load is started before the first is awaited, so the clips load side by side; the
    // results are then collected in id order.
    std::vector<std::pair<AudioId, engine::Task<std::shared_ptr<engine::SoundClip>>>> loads;
    loads.reserve(_infos.size());
    for (const auto& [id, info] : _infos) {
        loads.emplace_back(id, engine::Assets::LoadClipAsync(info->Path()));
    }
    for (auto& [id, load] : loads) {
        try {
            _clips[id] = co_await load;
        } catch (...) {
            // The null entry is what the player turns into silence: it stops the music for a null
            // track and skips a null sound.
            _clips[id] = nullptr;
            engine::PlatformLog::Error(
                "Audio: cannot load \"" + _infos.at(id)->Path() +
                "\"; it will play as silence: " + Utils::DescribeFailure(std::current_exception()).message);
        }
    }
    _initialized = true;
    co_return true;
}

void DefaultAudioManager::SetIsMusicEnabled(bool enabled) {
    if (enabled == _data.music_enabled) {
        return;
    }
    _data.music_enabled = enabled;
    Save();
    PushMusicSettings();
}

void DefaultAudioManager::SetIsSoundEnabled(bool enabled) {
    if (enabled == _data.sound_enabled) {
        return;
    }
    _data.sound_enabled = enabled;
    Save();
    PushSoundSettings();
}

void DefaultAudioManager::SetMusicVolume(float volume) {
    // The tolerance is relative: at 0.5 a change of up to about 0.0000005 is ignored, while at 0
    // even a tiny non-zero volume counts as a change.
    if (AudioPlayer::Approximately(volume, _data.music_volume)) {
        return;
    }
    _data.music_volume = volume;
    Save();
    PushMusicSettings();
}

void DefaultAudioManager::SetSoundVolume(float volume) {
    if (AudioPlayer::Approximately(volume, _data.sound_volume)) {
        return;
    }
    _data.sound_volume = volume;
    Save();
    PushSoundSettings();
}

void DefaultAudioManager::PlayMusic(AudioId id) {
    if (!_initialized) {
        return;
    }
    const IAudioInfo* info = Find(id);
    if (info == nullptr) {
        return;
    }
    // Set and pushed before the track starts, so it never begins at the previous track's level.
    _bgmVolume = info->Volume();
    PushMusicSettings();
    _player.PlayMusic(_clips[id]);
}

void DefaultAudioManager::PlaySound(AudioId id) {
    if (!_initialized) {
        return;
    }
    const IAudioInfo* info = Find(id);
    if (info == nullptr) {
        return;
    }
    _player.PlaySound(_clips[id], info->Volume());
}

void DefaultAudioManager::Save() {
    _dataManager->Set(std::string(DataKey), _data);
}

void DefaultAudioManager::PushMusicSettings() {
    _player.SetIsMusicEnabled(_data.music_enabled);
    _player.SetMusicVolume(_data.music_volume * _bgmVolume);
}

void DefaultAudioManager::PushSoundSettings() {
    _player.SetIsSoundEnabled(_data.sound_enabled);
    _player.SetSoundVolume(_data.sound_volume);
}

// The pointer belongs to _infos, which does not change after construction.
const IAudioInfo* DefaultAudioManager::Find(AudioId id) const {
    const auto found = _infos.find(id);
    if (found == _infos.end()) {
        engine::PlatformLog::Error("Audio: no clip in the audio table for id " + std::to_string(id.Value()));
        return nullptr;
    }
    return found->second.get();
}

}  // namespace brenvik
