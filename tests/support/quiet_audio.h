// An audio service for tests that plays nothing and keeps music and sound on at full volume. Tests
// that listen for a track or a sound override PlayMusic or PlaySound.
#pragma once

#include "framework/core/audio_manager.h"

namespace testing_support {

class QuietAudio : public brenvik::IAudioManager {
  public:
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(true); }
    void Destroy() override {}
    bool IsMusicEnabled() const override { return true; }
    void SetIsMusicEnabled(bool) override {}
    bool IsSoundEnabled() const override { return true; }
    void SetIsSoundEnabled(bool) override {}
    float MusicVolume() const override { return 1.0f; }
    void SetMusicVolume(float) override {}
    float SoundVolume() const override { return 1.0f; }
    void SetSoundVolume(float) override {}
    void PlayMusic(brenvik::AudioId) override {}
    void PlaySound(brenvik::AudioId) override {}
};

}  // namespace testing_support
