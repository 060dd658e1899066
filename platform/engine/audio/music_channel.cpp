/*
 * Holds the current clip and volume state, and passes them to the mixer's single music stream when
 * the device is open. That state changes even while the device is closed, so Current and Volume
 * answer the same in silent runs.
 */
#include "platform/engine/audio/music_channel.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/audio/audio_device.h"
#include "platform/engine/audio/mixer_library.h"
#include "platform/engine/log/platform_log.h"

namespace engine {

MusicChannel::~MusicChannel() {
    Stop();
}

void MusicChannel::Play(std::shared_ptr<SoundClip> clip) {
    if (!clip) {
        throw std::invalid_argument("clip");
    }
    _current = std::move(clip);
    AudioDevice::Record(PlayKind::Music, _current->Path(), _volume, _muted);
    if (!AudioDevice::IsOpen()) {
        return;
    }
    // The old track stops even when the new one has no sound data.
    AudioDevice::StopMusic();
    if (_current->IsPlayable()) {
        // Set before streaming starts, so a muted channel's new track is silent from its first
        // sample.
        ApplyVolume();
        AudioDevice::StreamMusic(_current->File());
    }
}

void MusicChannel::Stop() {
    _current.reset();
    AudioDevice::StopMusic();
}

void MusicChannel::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolume();
}

void MusicChannel::SetVolume(float volume) {
    if (std::isnan(volume)) {
        PlatformLog::Warning("Music volume is not a number; using 0");
    }
    _volume = ClampVolume(volume);
    ApplyVolume();
}

void MusicChannel::ApplyVolume() const {
    if (AudioDevice::IsOpen()) {
        // Volume 0.5 becomes 64 of the mixer's 128.
        Mixer().VolumeMusic(_muted ? 0 : ToMixerVolume(_volume));
    }
}

}  // namespace engine
