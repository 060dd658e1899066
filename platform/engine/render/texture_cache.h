// Loads PNG textures for one renderer and keeps each file loaded once, so every sprite of an atlas
// shares one GPU texture.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/render/texture.h"

namespace engine {

class TextureCache {
  public:
    /// A cache loading into `renderer`, which must outlive it.
    explicit TextureCache(SDL_Renderer* renderer);

    /// The texture of the image file at `path`, loaded on first use. Throws std::runtime_error
    /// "Cannot load texture <path>: <reason>" when the file is missing or not an image.
    std::shared_ptr<Texture> Load(const std::filesystem::path& path);
    /// True if `path` has been loaded and is still cached.
    bool Contains(const std::filesystem::path& path) const;
    /// Number of cached textures.
    std::size_t Size() const { return _textures.size(); }
    /// Forgets every cached texture (textures still referenced elsewhere stay alive until released).
    void Clear() { _textures.clear(); }

  private:
    static std::string Key(const std::filesystem::path& path);

    SDL_Renderer* _renderer;
    std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
};

}  // namespace engine
