// One entry of the audio table: where a clip lives and how loud it plays.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/audio_id.h"

namespace brenvik {

/// Read view of an audio table entry.
class IAudioInfo {
  public:
    virtual ~IAudioInfo() = default;
    /// Asset path of the clip ("Audio/sfx-click").
    virtual const std::string& Path() const = 0;
    /// Playback volume from 0 to 1.
    virtual float Volume() const = 0;
};

/// A fixed audio table entry.
class AudioInfo : public IAudioInfo {
  public:
    AudioInfo(std::string path, float volume) : _path(std::move(path)), _volume(volume) {}
    const std::string& Path() const override { return _path; }
    float Volume() const override { return _volume; }

  private:
    std::string _path;
    float _volume;
};

/// The audio table: every sound the game can play, by id.
using AudioInfos = std::map<AudioId, std::shared_ptr<const IAudioInfo>>;

}  // namespace brenvik
