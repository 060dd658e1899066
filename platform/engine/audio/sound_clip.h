// A sound loaded from the asset folder and ready to hand to a channel: music tracks and effects
// alike. A clip exists whether or not an audio device is open, so everything that handles clips
// works the same in silent runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

/// A decoded sound and the asset path it came from. Main thread only.
class SoundClip {
  public:
    /// Loads a WAV or OGG file; `path` is the asset path the clip is known by ("Audio/sfx-click").
    /// With the mixer open the sound is decoded for it; without, the file is still checked so a
    /// bad file fails the same way. Throws std::runtime_error naming the file when it cannot be
    /// read or is not a sound.
    static std::shared_ptr<SoundClip> Load(const std::filesystem::path& file, std::string path);
    /// A clip with no sound data, known by `path`: it plays as silence.
    static std::shared_ptr<SoundClip> Silent(std::string path);

    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    /// The asset path the clip is known by.
    const std::string& Path() const { return _path; }
    /// The decoded sound for the open mixer, or null when the clip is silent (no device when it was
    /// loaded, a silent clip, or the mixer was closed since).
    Mix_Chunk* Chunk() const;

  private:
    SoundClip(std::string path, Mix_Chunk* chunk, std::uint32_t generation);

    std::string _path;
    Mix_Chunk* _chunk;
    std::uint32_t _generation;
};

}  // namespace engine
