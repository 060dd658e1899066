#include "framework/core/audio_player.h"

#include <algorithm>
#include <cmath>

namespace brenvik {

AudioPlayer& AudioPlayer::Instance() {
    // Deliberately never destroyed: see the header.
    static AudioPlayer* const instance = new AudioPlayer();
    return *instance;
}

AudioPlayer::AudioPlayer()
    : _bgmSource(std::make_unique<engine::MusicChannel>()),
      _oneShotSfxSource(std::make_unique<engine::SoundChannel>()) {
    // The channel agrees with the player from the start, so a first volume of 0 is not mistaken
    // for "no change" while the channel still plays at its own default.
    _bgmSource->SetMuted(!_isMusicEnabled);
    _bgmSource->SetVolume(_bgmVolume);
}

void AudioPlayer::SetIsMusicEnabled(bool enabled) {
    if (enabled == _isMusicEnabled) {
        return;
    }
    _isMusicEnabled = enabled;
    _bgmSource->SetMuted(!enabled);
}

void AudioPlayer::SetMusicVolume(float volume) {
    if (Approximately(volume, _bgmVolume)) {
        return;
    }
    _bgmVolume = volume;
    _bgmSource->SetVolume(volume);
}

void AudioPlayer::PlayMusic(const std::shared_ptr<engine::SoundClip>& clip) {
    if (clip == _bgmSource->Current()) {
        return;
    }
    if (!clip) {
        _bgmSource->Stop();
        return;
    }
    _bgmSource->Play(clip);
}

void AudioPlayer::PlaySound(const std::shared_ptr<engine::SoundClip>& clip, float volume) {
    if (!_isSoundEnabled || !clip) {
        return;
    }
    _oneShotSfxSource->PlayOneShot(clip, volume * _sfxVolume);
}

bool AudioPlayer::Approximately(float a, float b) {
    return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace brenvik
