#include "platform/engine/audio/sound_clip.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/engine/audio/audio_device.h"
#include "platform/engine/audio/mixer_library.h"
#include "platform/engine/log/platform_log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowBadClip(const fs::path& file, const std::string& reason) {
    throw std::runtime_error("Cannot load sound clip " + file.string() + ": " + reason);
}

std::uint32_t LittleEndian32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::uint16_t LittleEndian16(const unsigned char* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

// Checks the file is a sound from its headers alone, so a broken file is found at start-up without
// reading the whole of every track: a WAV must be RIFF/WAVE with a format chunk that has channels,
// a rate and a sample size, followed somewhere by its data chunk. Whether the mixer can decode the
// format is found when the clip first plays (it then plays as silence, with a warning).
void CheckSoundFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[12] = {};
    if (!in.read(reinterpret_cast<char*>(header), 4)) {
        ThrowBadClip(file, "file is empty or unreadable");
    }
    if (std::memcmp(header, "OggS", 4) == 0) {
        return;
    }
    if (!in.read(reinterpret_cast<char*>(header) + 4, 8) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        ThrowBadClip(file, "not a RIFF/WAVE or Ogg file");
    }
    bool format = false;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        const std::uint32_t size = LittleEndian32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fields[16];
            if (size < sizeof fields || !in.read(reinterpret_cast<char*>(fields), sizeof fields)) {
                ThrowBadClip(file, "its format chunk is cut short");
            }
            const std::uint16_t channels = LittleEndian16(fields + 2);
            const std::uint32_t rate = LittleEndian32(fields + 4);
            const std::uint16_t bits = LittleEndian16(fields + 14);
            if (channels == 0 || rate == 0 || bits == 0) {
                ThrowBadClip(file, "its format has no channels, rate or sample size");
            }
            format = true;
            in.seekg(static_cast<std::streamoff>(size - sizeof fields + (size & 1u)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format) {
                ThrowBadClip(file, "its data comes before its format");
            }
            return;
        } else {
            // Chunks are padded to an even size.
            in.seekg(static_cast<std::streamoff>(size) + (size & 1u), std::ios::cur);
        }
    }
    ThrowBadClip(file, format ? "it has no data chunk" : "it has no format chunk");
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
    : _path(std::move(path)), _file(std::move(file)), _generation(generation) {
    // Named to the playback history now, while clips load, so that playing it allocates nothing.
    AudioDevice::KnowPath(_path);
}

SoundClip::~SoundClip() {
    // Freeing a chunk also stops any mixer channel still playing it.
    if (_chunk != nullptr) {
        Mixer().FreeChunk(_chunk);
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
        _chunk = Mixer().LoadWAV_RW(SDL_RWFromFile(_file.c_str(), "rb"), 1);
        if (_chunk == nullptr) {
            _decodeFailed = true;
            PlatformLog::Warning("Cannot decode sound " + _file.string() +
                                 ", it plays as silence: " + SDL_GetError());
        }
    }
    return _chunk;
}

}  // namespace engine
