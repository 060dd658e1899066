/*
 * Wraps a native texture and reads its pixel size once, at construction.
 */
#include "platform/engine/render/texture.h"

#include <stdexcept>
#include <utility>

namespace engine {

Texture::Texture(SDL_Texture* texture, std::string path) : _texture(texture), _path(std::move(path)) {
    if (_texture == nullptr) {
        throw std::invalid_argument("texture");
    }
    SDL_QueryTexture(_texture, nullptr, nullptr, &_width, &_height);
}

Texture::~Texture() {
    // Has to run before the SDL renderer is destroyed, since that frees its textures too.
    SDL_DestroyTexture(_texture);
}

}  // namespace engine
