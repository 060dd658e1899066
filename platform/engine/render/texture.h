// A texture loaded into one SDL renderer, with its pixel size. Owned through shared_ptr so that draw
// items queued for this frame keep it alive even if the cache lets go of it.
#pragma once

#include <SDL.h>

#include <string>

namespace engine {

class Texture {
  public:
    /// Takes ownership of `texture` (destroyed with this object).
    Texture(SDL_Texture* texture, std::string path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* Native() const { return _texture; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The file it was loaded from (empty for textures made in code).
    const std::string& Path() const { return _path; }

  private:
    SDL_Texture* _texture;
    std::string _path;
    int _width = 0;
    int _height = 0;
};

}  // namespace engine
