// The game's one audio player: a looping music channel and a channel for overlapping one-shot
// sounds, with the on/off switches and volumes the audio service pushes to it.
//
// It is made on first use and lives to the end of the process, past every scene change. It has no
// frame work, so it is a plain object rather than a scene node; it is never destroyed, so the
// services that hold it (which are never torn down either) can rely on it to the very end.
#pragma once

#include <memory>

#include "platform/engine/audio/music_channel.h"
#include "platform/engine/audio/sound_channel.h"
#include "platform/engine/audio/sound_clip.h"

namespace brenvik {

/// Plays music and sounds. Main thread only.
class AudioPlayer {
  public:
    /// The shared player, made on first use.
    static AudioPlayer& Instance();

    /// A player of its own (tests); the music channel starts muted at volume 0.
    AudioPlayer();

    /// Music on or off. Off mutes the music channel and leaves the track running, so switching music
    /// back on continues it where it is. Starts off.
    bool IsMusicEnabled() const { return _isMusicEnabled; }
    void SetIsMusicEnabled(bool enabled);
    /// Sound on or off; sounds already playing are not stopped. Starts off.
    bool IsSoundEnabled() const { return _isSoundEnabled; }
    void SetIsSoundEnabled(bool enabled) { _isSoundEnabled = enabled; }
    /// The music channel's volume; a value approximately equal to the current one changes nothing.
    /// Starts at 0.
    float MusicVolume() const { return _bgmVolume; }
    void SetMusicVolume(float volume);
    /// Scales every sound played from now on. Starts at 0.
    float SoundVolume() const { return _sfxVolume; }
    void SetSoundVolume(float volume) { _sfxVolume = volume; }

    /// Puts `clip` on the music channel from its start, looping, unless the channel already holds
    /// it (the track is then not restarted). A null clip (one that failed to load) stops the music.
    void PlayMusic(const std::shared_ptr<engine::SoundClip>& clip);
    /// If sound is on, plays `clip` once at volume × SoundVolume(), over whatever already plays.
    /// A null clip plays nothing.
    void PlaySound(const std::shared_ptr<engine::SoundClip>& clip, float volume);

    /// The music channel, for checks.
    const engine::MusicChannel& MusicSource() const { return *_bgmSource; }

    /// True when a and b differ by no more than a millionth of the larger magnitude.
    static bool Approximately(float a, float b);

  private:
    bool _isMusicEnabled = false;
    bool _isSoundEnabled = false;
    float _bgmVolume = 0.0f;
    float _sfxVolume = 0.0f;
    std::unique_ptr<engine::MusicChannel> _bgmSource;
    std::unique_ptr<engine::SoundChannel> _oneShotSfxSource;
};

}  // namespace brenvik
