// The one looping music track. Muting turns the volume to 0 and leaves the track running, so
// switching music back on continues where it is instead of starting the track over.
#pragma once

#include <memory>

#include "platform/engine/audio/sound_clip.h"

namespace engine {

/// Plays one clip at a time, looping, streamed from its file (AudioDevice::StreamMusic). Keep one alive at a
/// time; it stops its track when destroyed. Main thread only.
class MusicChannel {
  public:
    MusicChannel() = default;
    ~MusicChannel();
    MusicChannel(const MusicChannel&) = delete;
    MusicChannel& operator=(const MusicChannel&) = delete;

    /// Plays `clip` from its start, looping, in place of the current track (even if it is the same
    /// clip). Throws std::invalid_argument("clip") if it is null.
    void Play(std::shared_ptr<SoundClip> clip);
    /// The track playing (audible or muted), or null.
    const std::shared_ptr<SoundClip>& Current() const { return _current; }
    /// True while a track is on the channel.
    bool IsPlaying() const { return _current != nullptr; }
    /// Stops the track; Current() becomes null.
    void Stop();

    /// Muted, the track keeps running at volume 0. Volume() is kept and applies again on unmuting.
    void SetMuted(bool muted);
    bool IsMuted() const { return _muted; }

    /// The channel volume, clamped to 0..1 (NaN counts as 0). Starts at 1.
    void SetVolume(float volume);
    float Volume() const { return _volume; }

  private:
    void ApplyVolume() const;

    std::shared_ptr<SoundClip> _current;
    float _volume = 1.0f;
    bool _muted = false;
};

}  // namespace engine
