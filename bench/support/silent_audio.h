// An audio service that plays nothing, for benchmarks that build levels without a sound device.
#pragma once

#include "framework/core/audio_manager.h"

namespace bench {

class SilentAudio : public brenvik::IAudioManager {
  public:
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(true); }
    void Destroy() override {}
    bool IsMusicEnabled() const override { return false; }
    void SetIsMusicEnabled(bool) override {}
    bool IsSoundEnabled() const override { return false; }
    void SetIsSoundEnabled(bool) override {}
    float MusicVolume() const override { return 0.0f; }
    void SetMusicVolume(float) override {}
    float SoundVolume() const override { return 0.0f; }
    void SetSoundVolume(float) override {}
    void PlayMusic(brenvik::AudioId) override {}
    void PlaySound(brenvik::AudioId) override {}
};

}  // namespace bench
