#include "platform/engine/audio/sound_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/engine/audio/audio_device.h"
#include "platform/engine/log/platform_log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowBadClip(const fs::path& file, const std::string& reason) {
    throw std::runtime_error("Cannot load sound clip " + file.string() + ": " + reason);
}

// Checks the file is a sound without decoding it for a mixer, so a broken file is found at start-up.
void CheckSoundFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    if (!in.read(magic, sizeof magic)) {
        ThrowBadClip(file, "file is empty or unreadable");
    }
    if (std::string(magic, 4) == "OggS") {
        return;
    }
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &length) == nullptr) {
        ThrowBadClip(file, SDL_GetError());
    }
    SDL_FreeWAV(buffer);
}

}  // namespace

std::shared_ptr<SoundClip> SoundClip::Load(const fs::path& file, std::string path) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        ThrowBadClip(file, "no such file");
    }
    CheckSoundFile(file);
    // A clip loaded with no mixer open stays silent, as one decoded for a closed mixer does.
    const std::uint32_t generation = AudioDevice::IsOpen() ? AudioDevice::Generation() : 0;
    return std::shared_ptr<SoundClip>(new SoundClip(std::move(path), file, generation));
}

std::shared_ptr<SoundClip> SoundClip::Silent(std::string path) {
    return std::shared_ptr<SoundClip>(new SoundClip(std::move(path), {}, 0));
}

SoundClip::SoundClip(std::string path, fs::path file, std::uint32_t generation)
    : _path(std::move(path)), _file(std::move(file)), _generation(generation) {}

SoundClip::~SoundClip() {
    // Freeing a chunk also stops any mixer channel still playing it.
    if (_chunk != nullptr) {
        Mix_FreeChunk(_chunk);
    }
}

bool SoundClip::IsPlayable() const {
    return !_file.empty() && !_decodeFailed && _generation != 0 && AudioDevice::IsOpen() &&
           _generation == AudioDevice::Generation();
}

Mix_Chunk* SoundClip::Chunk() const {
    if (!IsPlayable()) {
        return nullptr;
    }
    if (_chunk == nullptr) {
        _chunk = Mix_LoadWAV(_file.c_str());
        if (_chunk == nullptr) {
            _decodeFailed = true;
            PlatformLog::Warning("Cannot decode sound " + _file.string() + ", it plays as silence: " +
                                 Mix_GetError());
        }
    }
    return _chunk;
}

}  // namespace engine
