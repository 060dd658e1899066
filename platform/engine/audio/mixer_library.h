// SDL_mixer, loaded when a sound device is first opened instead of when the program starts. The
// library brings its decoders with it (MIDI synthesis, trackers, Opus, Vorbis, FLAC, MP3 and what
// they link), which costs every start-up several milliseconds of loading and relocating; a headless
// run, or a machine that cannot open a device, never needs them. Only SDL_mixer's declarations are
// used at build time: the program does not link the library.
#pragma once

#include <SDL_mixer.h>

namespace engine {

/// The SDL_mixer functions the audio module calls, as loaded from the shared library.
struct MixerLibrary {
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_GroupChannels) GroupChannels = nullptr;
    decltype(&::Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&::Mix_GroupOldest) GroupOldest = nullptr;
    decltype(&::Mix_SetPostMix) SetPostMix = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;
};

/// Loads SDL_mixer on the first call; later calls answer the same. Null, with SDL's error saying
/// why, when the library or one of its functions cannot be found. Main thread only.
const MixerLibrary* LoadMixer();

/// The loaded library; only valid after LoadMixer succeeded (the mixer was opened).
const MixerLibrary& Mixer();

}  // namespace engine
