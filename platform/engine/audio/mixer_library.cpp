/*
 * Looks up SDL_mixer's functions in the shared library at run time and keeps them in one table for
 * the whole process. LoadMixer does the search once and hands out the table or null; Mixer returns
 * the same table to callers that run after a successful load.
 */
#include "platform/engine/audio/mixer_library.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

namespace {

// The library's name as its package installs it for programs (its ABI name), then the developer
// link for builds that have only that.
constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};

struct LoadedMixer {
    bool tried = false;
    bool loaded = false;
    MixerLibrary functions;
};

LoadedMixer& MixerState() {
    static LoadedMixer state;
    return state;
}

template <class Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

// Stops at the first missing function, so a failure can leave the table partly filled; LoadMixer
// then clears it.
bool ResolveAll(void* library, MixerLibrary& m) {
    return Resolve(library, "Mix_Init", m.Init) && Resolve(library, "Mix_Quit", m.Quit) &&
           Resolve(library, "Mix_OpenAudio", m.OpenAudio) &&
           Resolve(library, "Mix_CloseAudio", m.CloseAudio) &&
           Resolve(library, "Mix_QuerySpec", m.QuerySpec) &&
           Resolve(library, "Mix_AllocateChannels", m.AllocateChannels) &&
           Resolve(library, "Mix_GroupChannels", m.GroupChannels) &&
           Resolve(library, "Mix_GroupAvailable", m.GroupAvailable) &&
           Resolve(library, "Mix_GroupOldest", m.GroupOldest) &&
           Resolve(library, "Mix_SetPostMix", m.SetPostMix) &&
           Resolve(library, "Mix_HaltChannel", m.HaltChannel) && Resolve(library, "Mix_Volume", m.Volume) &&
           Resolve(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
           Resolve(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
           Resolve(library, "Mix_FreeChunk", m.FreeChunk) && Resolve(library, "Mix_LoadMUS", m.LoadMUS) &&
           Resolve(library, "Mix_PlayMusic", m.PlayMusic) && Resolve(library, "Mix_FreeMusic", m.FreeMusic) &&
           Resolve(library, "Mix_VolumeMusic", m.VolumeMusic);
}

}  // namespace

const MixerLibrary* LoadMixer() {
    LoadedMixer& state = MixerState();
    if (!state.tried) {
        // Set before the search, so a failure is final: AudioDevice::Open after a Close gets null
        // again without a new search.
        state.tried = true;
        for (const char* name : kLibraryNames) {
            void* library = SDL_LoadObject(name);
            if (library == nullptr) {
                continue;
            }
            // Kept loaded for the rest of the run: clips and music may still hold its objects.
            state.loaded = ResolveAll(library, state.functions);
            if (!state.loaded) {
                // After unloading, the pointers already resolved would dangle, so the table is
                // reset as well.
                SDL_UnloadObject(library);
                state.functions = {};
            }
            // A library that loads ends the search, even when a function was missing from it.
            break;
        }
    }
    return state.loaded ? &state.functions : nullptr;
}

// Stays usable after AudioDevice::Close, since the library is not unloaded there; a SoundClip
// destroyed later still frees its chunk through it.
const MixerLibrary& Mixer() {
    const LoadedMixer& state = MixerState();
    if (!state.loaded) {
        throw std::logic_error("SDL_mixer is used before it was loaded");
    }
    return state.functions;
}

}  // namespace engine
