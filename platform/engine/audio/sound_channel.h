// Short sound effects that overlap: every one-shot gets a mixer channel of its own, and when all
// are busy the oldest effect gives way to the new one.
#pragma once

#include <array>
#include <memory>

#include "platform/engine/audio/audio_device.h"
#include "platform/engine/audio/sound_clip.h"

namespace engine {

/// Plays one-shot sounds over each other. Main thread only.
class SoundChannel {
  public:
    SoundChannel() = default;
    /// Stops the sounds it started.
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    /// Plays `clip` once at `volume` (clamped to 0..1, NaN counts as 0), over whatever already
    /// plays. The clip is kept alive until its sound is replaced. Throws
    /// std::invalid_argument("clip") if it is null.
    void PlayOneShot(std::shared_ptr<SoundClip> clip, float volume);

  private:
    // The clip last started on each mixer channel, so a sound is not freed while it plays.
    std::array<std::shared_ptr<SoundClip>, AudioDevice::kMixerChannels> _playing;
};

}  // namespace engine
