/*
 * Both toggles are drawn from two cached flags. Each flip writes the opposite setting to the audio
 * service and then reads it back, so the toggles show what the service holds.
 */
#include "game/ui/audio_toggles.h"

#include <utility>

#include "framework/core/audio_manager.h"

namespace game {

AudioToggles::AudioToggles(engine::Toggle& music, engine::Toggle& sound,
                           std::shared_ptr<brenvik::IAudioManager> audio)
    : _music(music), _sound(sound), _audio(std::move(audio)) {
    if (_audio) {
        _musicEnabled = _audio->IsMusicEnabled();
        _soundEnabled = _audio->IsSoundEnabled();
    }
    Show();
}

void AudioToggles::Show() {
    _music.SetOn(_musicEnabled);
    _sound.SetOn(_soundEnabled);
}

void AudioToggles::FlipMusic() {
    if (_audio) {
        _audio->SetIsMusicEnabled(!_audio->IsMusicEnabled());
        _musicEnabled = _audio->IsMusicEnabled();
    }
    // Redraws from the cached flag on every press, even when no service was there to change it.
    Show();
}

void AudioToggles::FlipSound() {
    if (_audio) {
        _audio->SetIsSoundEnabled(!_audio->IsSoundEnabled());
        _soundEnabled = _audio->IsSoundEnabled();
    }
    Show();
}

}  // namespace game
