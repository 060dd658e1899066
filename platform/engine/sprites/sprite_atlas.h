// A sprite atlas as the asset build writes it: one page texture plus the index of named
// rectangles (Atlases/<Name>.png and Atlases/<Name>.json). Sprites are drawn from the
// page without copying.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/sdl_pointers.h"
#include "platform/engine/sprites/sprite.h"

namespace engine {

class SpriteAtlas {
  public:
    /// Loads an atlas index and its page (the index's "image", next to the index) as a texture
    /// of `renderer`, which must outlive the atlas. Throws std::runtime_error naming the file
    /// and field when either is missing or malformed, or a rectangle leaves the page.
    static SpriteAtlas Load(SDL_Renderer* renderer, const std::filesystem::path& indexFile,
                            SDL_ScaleMode scaleMode = SDL_ScaleModeLinear);

    /// An atlas made from parts already at hand. The sprites' rectangles must lie on the texture.
    SpriteAtlas(std::string name, TexturePtr texture, std::vector<Sprite> sprites, int pixelsPerTile);

    SpriteAtlas(SpriteAtlas&&) = default;
    SpriteAtlas& operator=(SpriteAtlas&&) = default;

    /// The atlas name, e.g. "Tiles".
    const std::string& Name() const { return _name; }

    /// Pixels of the page per world tile, the scale the sprites were rasterised at.
    int PixelsPerTile() const { return _pixelsPerTile; }

    /// The page texture; owned by the atlas.
    SDL_Texture* Texture() const { return _texture.get(); }

    /// The sprite with this name, or nullptr.
    const Sprite* TryFind(std::string_view spriteName) const;

    /// The sprite with this name. Throws std::out_of_range naming the atlas and sprite when absent.
    const Sprite& Find(std::string_view spriteName) const;

    /// Every sprite name, sorted.
    std::vector<std::string> SpriteNames() const;

    /// Every sprite by name, sorted.
    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return _sprites; }

    /// Draws the named sprite into dest (see DrawSprite). Throws std::out_of_range when absent.
    bool Draw(SDL_Renderer* renderer, std::string_view spriteName, const SDL_FRect& dest,
              const SpriteDrawOptions& options = {}) const;

  private:
    std::string _name;
    TexturePtr _texture;
    std::map<std::string, Sprite, std::less<>> _sprites;
    int _pixelsPerTile = 64;
};

/// Draws `sprite` from `atlas` so that, unscaled and unturned, it fills dest. The anchor is the
/// sprite's pivot, or its centre without one; scaling, mirroring and turning all keep the anchor
/// at the same point of dest, so a character's feet stay put when it turns round.
/// Returns false when the renderer refused the draw (SDL_GetError() says why).
bool DrawSprite(SDL_Renderer* renderer, const SpriteAtlas& atlas, const Sprite& sprite, const SDL_FRect& dest,
                const SpriteDrawOptions& options = {});

}  // namespace engine
