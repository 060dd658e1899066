// Draws text with an SDL renderer: lines laid out and aligned, outline and drop shadow
// composed once into a texture, and the textures kept in a bounded cache keyed by font,
// size, text and style, so labels that stay on screen cost one copy per frame.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/sdl_pointers.h"
#include "platform/engine/text/font_library.h"
#include "platform/engine/text/lru_cache.h"
#include "platform/engine/text/text_style.h"

namespace engine {

/// Changes made at draw time that need no new texture.
struct TextDrawOptions {
    float opacity = 1.0f;  ///< 0..1, multiplies the style's alphas (fades)
    float scale = 1.0f;    ///< grows the text about its alignment point (pops)
};

class TextRenderer {
  public:
    /// Text for `renderer` (which must outlive this object) with fonts from the built asset
    /// folder `assetRoot`, keeping at most `cacheCapacity` rendered texts.
    /// Throws std::runtime_error when SDL_ttf cannot start.
    TextRenderer(SDL_Renderer* renderer, std::filesystem::path assetRoot, size_t cacheCapacity = 256);
    ~TextRenderer();

    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// Draws text aligned inside box by the style's alignment ("\n" starts a new line; lines are
    /// aligned to each other the same way). A box of no size aligns to its corner point, so
    /// {x, y, 0, 0} with centre/middle centres the text on (x, y). Empty text draws nothing.
    /// Returns false when the renderer refused the draw. Throws like Measure.
    bool Draw(std::string_view text, const TextStyle& style, const SDL_FRect& box,
              const TextDrawOptions& options = {});

    /// Where Draw with the same arguments puts the text's picture (shadow and outline included), in
    /// the renderer's logical pixels; nothing for empty text. Throws like Measure.
    std::optional<SDL_FRect> DrawnArea(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                                       const TextDrawOptions& options = {});

    /// Width and height of the text as drawn, outline included and shadow not (the shadow hangs
    /// outside the box). Empty text is zero wide and one line high. Throws std::invalid_argument
    /// for a size below 1 or a negative outline, and std::runtime_error when the font is missing.
    SDL_Point Measure(std::string_view text, const TextStyle& style);

    /// Number of rendered texts held.
    size_t CachedCount() const { return _cache.Size(); }

  private:
    struct Rendered {
        TexturePtr texture;      // null for empty text
        SDL_Point size{};        // of the texture
        SDL_Point textOffset{};  // where the text block starts in the texture
        SDL_Point textSize{};    // of the text block, outline included
    };

    struct TtfSession {
        TtfSession();
        ~TtfSession();
    };

    const Rendered& Render(std::string_view text, const TextStyle& style);
    static std::optional<SDL_FRect> Place(const Rendered& rendered, const TextStyle& style,
                                          const SDL_FRect& box, const TextDrawOptions& options);
    Rendered Compose(std::string_view text, const TextStyle& style);

    TtfSession _ttf;  // first member, so SDL_ttf outlives the fonts below
    SDL_Renderer* _renderer;
    FontLibrary _fonts;
    LruCache<std::string, Rendered> _cache;
    // The key of the last lookup, and the line and line pictures of the last text composed, kept
    // for their room.
    std::string _key;
    std::string _line;
    std::vector<SurfacePtr> _pictures;
};

}  // namespace engine
