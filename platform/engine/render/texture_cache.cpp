/*
 * Loads image files on first use and hands out shared textures, looked up by normalised path.
 */
#include "platform/engine/render/texture_cache.h"

#include <SDL_image.h>

#include <stdexcept>

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {
    if (_renderer == nullptr) {
        throw std::invalid_argument("renderer");
    }
}

std::string TextureCache::Key(const std::filesystem::path& path) {
    // Works on the text alone: "a/../b.png" and "b.png" share a key, but a relative and an
    // absolute path to one file do not.
    return path.lexically_normal().string();
}

std::shared_ptr<Texture> TextureCache::Load(const std::filesystem::path& path) {
    const std::string key = Key(path);
    if (auto found = _textures.find(key); found != _textures.end()) {
        return found->second;
    }
    SDL_Texture* native = IMG_LoadTexture(_renderer, key.c_str());
    if (native == nullptr) {
        // Nothing has been cached yet, so a later call tries the file again.
        throw std::runtime_error("Cannot load texture " + key + ": " + IMG_GetError());
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    auto texture = std::make_shared<Texture>(native, key);
    // The cache keeps one reference and the caller gets another.
    _textures.emplace(key, texture);
    return texture;
}

bool TextureCache::Contains(const std::filesystem::path& path) const {
    return _textures.contains(Key(path));
}

}  // namespace engine
