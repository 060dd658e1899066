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

/// A checked sound file and the asset path it came from. Main thread only.
class SoundClip {
  public:
    /// Loads a WAV or OGG file; `path` is the asset path the clip is known by ("Audio/sfx-click").
    /// The file is checked now, so a bad file fails at start-up whether or not a mixer is open,
    /// but decoded only when first played as a sound (Chunk) and never when it plays as music,
    /// which streams from File(): a long track never sits in memory whole. Throws
    /// std::runtime_error naming the file when it cannot be read or is not a sound.
    static std::shared_ptr<SoundClip> Load(const std::filesystem::path& file, std::string path);
    /// A clip with no sound data, known by `path`: it plays as silence.
    static std::shared_ptr<SoundClip> Silent(std::string path);

    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    /// The asset path the clip is known by.
    const std::string& Path() const { return _path; }
    /// The file the clip was loaded from; empty for a silent clip.
    const std::filesystem::path& File() const { return _file; }
    /// True when the clip can sound on the open mixer: not silent, loaded while this mixer was open
    /// (a device opened later may have another format), and its file still decodes.
    bool IsPlayable() const;
    /// The decoded sound for the open mixer, decoded on the first call and kept from then on, or
    /// null when the clip is not playable.
    Mix_Chunk* Chunk() const;

  private:
    SoundClip(std::string path, std::filesystem::path file, std::uint32_t generation);

    std::string _path;
    std::filesystem::path _file;
    std::uint32_t _generation;
    mutable Mix_Chunk* _chunk = nullptr;
    mutable bool _decodeFailed = false;
};

}  // namespace engine
