// An audio service for tests that plays nothing and lists the sounds it was asked to play, in order,
// as values of the game's audio table.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/audio_manager.h"

namespace testing_support {

template <class Audio>
class RecordingAudio : public brenvik::IAudioManager {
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
    void PlaySound(brenvik::AudioId id) override { played.push_back(static_cast<Audio>(id.Value())); }

    std::vector<Audio> played;
};

}  // namespace testing_support
