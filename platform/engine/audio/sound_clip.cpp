#include "platform/engine/audio/sound_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/engine/audio/audio_device.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowBadClip(const fs::path& file, const std::string& reason) {
    throw std::runtime_error("Cannot load sound clip " + file.string() + ": " + reason);
}

// Without a mixer SDL_mixer cannot decode; check what we can so a broken file is found anyway.
void CheckWithoutMixer(const fs::path& file) {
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
    if (!AudioDevice::IsOpen()) {
        CheckWithoutMixer(file);
        return std::shared_ptr<SoundClip>(new SoundClip(std::move(path), nullptr, 0));
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        ThrowBadClip(file, Mix_GetError());
    }
    return std::shared_ptr<SoundClip>(new SoundClip(std::move(path), chunk, AudioDevice::Generation()));
}

std::shared_ptr<SoundClip> SoundClip::Silent(std::string path) {
    return std::shared_ptr<SoundClip>(new SoundClip(std::move(path), nullptr, 0));
}

SoundClip::SoundClip(std::string path, Mix_Chunk* chunk, std::uint32_t generation)
    : _path(std::move(path)), _chunk(chunk), _generation(generation) {}

SoundClip::~SoundClip() {
    // Freeing a chunk also stops any mixer channel still playing it.
    if (_chunk != nullptr) {
        Mix_FreeChunk(_chunk);
    }
}

Mix_Chunk* SoundClip::Chunk() const {
    // A chunk is decoded for the mixer it was loaded under; after a reopen it must not be played.
    if (_chunk == nullptr || !AudioDevice::IsOpen() || _generation != AudioDevice::Generation()) {
        return nullptr;
    }
    return _chunk;
}

}  // namespace engine
