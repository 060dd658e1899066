#include "platform/engine/audio/sound_channel.h"

#include <SDL_mixer.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/log/platform_log.h"

namespace engine {

SoundChannel::~SoundChannel() {
    if (!AudioDevice::IsOpen()) {
        return;
    }
    for (int channel = 0; channel < AudioDevice::kMixerChannels; ++channel) {
        if (_playing[channel]) {
            Mix_HaltChannel(channel);
        }
    }
}

void SoundChannel::PlayOneShot(std::shared_ptr<SoundClip> clip, float volume) {
    if (!clip) {
        throw std::invalid_argument("clip");
    }
    const float clamped = ClampVolume(volume);
    AudioDevice::Record({PlayKind::OneShot, clip->Path(), clamped});
    Mix_Chunk* chunk = clip->Chunk();
    if (chunk == nullptr) {
        return;
    }
    int channel = Mix_GroupAvailable(AudioDevice::kSoundGroup);
    if (channel < 0) {
        channel = Mix_GroupOldest(AudioDevice::kSoundGroup);
        if (channel < 0) {
            return;
        }
        Mix_HaltChannel(channel);
    }
    // The volume is set while the channel is idle, so no sample plays at the previous volume.
    Mix_Volume(channel, ToMixerVolume(clamped));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        PlatformLog::Warning("Cannot play sound " + clip->Path() + ": " + Mix_GetError());
        return;
    }
    _playing[channel] = std::move(clip);
}

}  // namespace engine
