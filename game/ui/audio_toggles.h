// The music and sound toggles of a dialog (settings, pause): each shows the audio service's setting
// and flips it when pressed; the service saves the change at once.
#pragma once

#include <memory>

#include "platform/engine/ui/toggle.h"

namespace brenvik {
class IAudioManager;
}

namespace game {

class AudioToggles {
  public:
    /// Shows the service's settings now; without a service both show off and pressing does nothing.
    AudioToggles(engine::Toggle& music, engine::Toggle& sound, std::shared_ptr<brenvik::IAudioManager> audio);

    void FlipMusic();
    void FlipSound();
    bool MusicEnabled() const { return _musicEnabled; }
    bool SoundEnabled() const { return _soundEnabled; }

  private:
    void Show();

    engine::Toggle& _music;
    engine::Toggle& _sound;
    std::shared_ptr<brenvik::IAudioManager> _audio;
    bool _musicEnabled = false;
    bool _soundEnabled = false;
};

}  // namespace game
