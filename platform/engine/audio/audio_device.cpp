#include "platform/engine/audio/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "platform/engine/audio/master_limiter.h"
#include "platform/engine/audio/mixer_library.h"
#include "platform/engine/log/platform_log.h"

namespace engine {

namespace {

struct DeviceState {
    bool tried = false;
    bool open = false;
    std::uint32_t generation = 0;
    // A sound plays every few frames, so the history must not allocate per playback: it is a ring
    // of fixed size that names its paths from a table of the distinct paths heard so far (a few
    // dozen clips), and copies them into PlayRecords only when asked.
    struct Entry {
        PlayKind kind;
        const std::string* path;
        float volume;
        bool muted;
    };
    std::set<std::string, std::less<>> paths;
    std::vector<Entry> ring;
    std::size_t oldest = 0;
    std::size_t count = 0;
    Mix_Music* music = nullptr;
    std::filesystem::path musicFile;
    // Used by the audio thread from the post-mix hook while the mixer is open.
    std::optional<MasterLimiter> limiter;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// SDL_mixer's hook after every channel has been summed into the block, just before the card gets it.
void LimitMix(void* limiter, Uint8* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * AudioDevice::kOutputChannels);
    static_cast<MasterLimiter*>(limiter)->Process(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

bool AudioDevice::Open() {
    DeviceState& state = State();
    if (state.tried) {
        return state.open;
    }
    state.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        PlatformLog::Warning(std::string("No audio device, sound is silent: ") + SDL_GetError());
        return false;
    }
    if (LoadMixer() == nullptr) {
        PlatformLog::Warning(std::string("Cannot load the audio mixer, sound is silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // OGG support is optional: WAV clips play without it.
    Mixer().Init(MIX_INIT_OGG);
    // Mixed in float: SDL sums float channels without clipping them, so the limiter sees how loud
    // the mix really is and can bring it under full scale.
    if (Mixer().OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, kOutputChannels, 1024) != 0) {
        PlatformLog::Warning(std::string("Cannot open the audio mixer, sound is silent: ") + SDL_GetError());
        Mixer().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mixer().AllocateChannels(kMixerChannels);
    Mixer().GroupChannels(0, kMixerChannels - 1, kSoundGroup);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mixer().QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_F32SYS &&
        channels == kOutputChannels) {
        state.limiter.emplace(frequency, channels);
        Mixer().SetPostMix(LimitMix, &*state.limiter);
    } else {
        PlatformLog::Warning("The audio mixer is not in float stereo; loud moments may clip");
    }
    state.open = true;
    ++state.generation;
    const char* driver = SDL_GetCurrentAudioDriver();
    PlatformLog::Info(std::string("Audio mixer open on driver ") + (driver ? driver : "(unknown)"));
    return true;
}

bool AudioDevice::IsOpen() {
    return State().open;
}

void AudioDevice::Close() {
    DeviceState& state = State();
    if (state.open) {
        StopMusic();
        Mixer().HaltChannel(-1);
        Mixer().SetPostMix(nullptr, nullptr);
        Mixer().CloseAudio();
        Mixer().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state.limiter.reset();
    state.open = false;
    state.tried = false;
}

std::uint32_t AudioDevice::Generation() {
    return State().generation;
}

bool AudioDevice::StreamMusic(const std::filesystem::path& file) {
    StopMusic();
    DeviceState& state = State();
    if (!state.open) {
        return false;
    }
    state.music = Mixer().LoadMUS(file.c_str());
    if (state.music == nullptr) {
        PlatformLog::Warning("Cannot stream music " + file.string() + ": " + SDL_GetError());
        return false;
    }
    if (Mixer().PlayMusic(state.music, -1) != 0) {
        PlatformLog::Warning("Cannot play music " + file.string() + ": " + SDL_GetError());
        StopMusic();
        return false;
    }
    state.musicFile = file;
    return true;
}

void AudioDevice::StopMusic() {
    DeviceState& state = State();
    if (state.music != nullptr) {
        // Freeing a playing track halts it first.
        Mixer().FreeMusic(state.music);
        state.music = nullptr;
    }
    state.musicFile.clear();
}

std::filesystem::path AudioDevice::StreamedMusic() {
    return State().musicFile;
}

std::vector<PlayRecord> AudioDevice::History() {
    const DeviceState& state = State();
    std::vector<PlayRecord> history;
    history.reserve(state.count);
    for (std::size_t i = 0; i < state.count; ++i) {
        const DeviceState::Entry& entry = state.ring[(state.oldest + i) % state.ring.size()];
        history.push_back({entry.kind, *entry.path, entry.volume, entry.muted});
    }
    return history;
}

void AudioDevice::ClearHistory() {
    DeviceState& state = State();
    state.oldest = 0;
    state.count = 0;
}

namespace {

const std::string& Known(DeviceState& state, const std::string& path) {
    auto known = state.paths.find(path);
    if (known == state.paths.end()) {
        known = state.paths.insert(path).first;
    }
    if (state.ring.empty()) {
        state.ring.resize(AudioDevice::kHistoryLimit);
    }
    return *known;
}

}  // namespace

void AudioDevice::KnowPath(const std::string& path) {
    Known(State(), path);
}

void AudioDevice::Record(PlayKind kind, const std::string& path, float volume, bool muted) {
    DeviceState& state = State();
    const std::string* known = &Known(state, path);
    const DeviceState::Entry entry{kind, known, volume, muted};
    if (state.count < kHistoryLimit) {
        state.ring[(state.oldest + state.count) % kHistoryLimit] = entry;
        ++state.count;
    } else {
        state.ring[state.oldest] = entry;
        state.oldest = (state.oldest + 1) % kHistoryLimit;
    }
}

float ClampVolume(float volume) {
    if (std::isnan(volume)) {
        return 0.0f;
    }
    return std::clamp(volume, 0.0f, 1.0f);
}

int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME));
}

}  // namespace engine
