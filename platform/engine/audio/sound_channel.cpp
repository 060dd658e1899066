/*
 * Starts each effect on a free mixer channel, or on the one taken from the oldest effect, and
 * holds its clip in the slot with that channel's number.
 */
#include "platform/engine/audio/sound_channel.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/audio/mixer_library.h"
#include "platform/engine/log/platform_log.h"

namespace engine {

SoundChannel::~SoundChannel() {
    if (!AudioDevice::IsOpen()) {
        return;
    }
    // Runs before _playing is destroyed, so channels are halted while their clips are still held.
    for (int channel = 0; channel < AudioDevice::kMixerChannels; ++channel) {
        if (_playing[channel]) {
            Mixer().HaltChannel(channel);
        }
    }
}

void SoundChannel::PlayOneShot(std::shared_ptr<SoundClip> clip, float volume) {
    if (!clip) {
        throw std::invalid_argument("clip");
    }
    const float clamped = ClampVolume(volume);
    AudioDevice::Record(PlayKind::OneShot, clip->Path(), clamped);
    // Null for a clip that cannot sound; the playback is already in the history by then.
    Mix_Chunk* chunk = clip->Chunk();
    if (chunk == nullptr) {
        return;
    }
    int channel = Mixer().GroupAvailable(AudioDevice::kSoundGroup);
    if (channel < 0) {
        channel = Mixer().GroupOldest(AudioDevice::kSoundGroup);
        if (channel < 0) {
            return;
        }
        Mixer().HaltChannel(channel);
    }
    // The volume is set while the channel is idle, so no sample plays at the previous volume.
    Mixer().Volume(channel, ToMixerVolume(clamped));
    if (Mixer().PlayChannelTimed(channel, chunk, 0, -1) < 0) {
        PlatformLog::Warning("Cannot play sound " + clip->Path() + ": " + SDL_GetError());
        return;
    }
    // Replaces the channel's previous clip only now, when its sound has ended or been halted.
    _playing[channel] = std::move(clip);
}

}  // namespace engine
