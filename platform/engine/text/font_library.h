// Opens the game's fonts by asset name ("Fonts/LeagueSpartan-Bold") from the built asset
// folder, once per size and outline width, and keeps them open.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

class FontLibrary {
  public:
    /// Fonts are looked for as <assetRoot>/<name>.ttf, then .otf. SDL_ttf must be initialised
    /// for as long as the library lives.
    explicit FontLibrary(std::filesystem::path assetRoot);

    /// The font at this size, outlined by `outline` pixels (0 for plain glyphs). Throws
    /// std::invalid_argument("size") or ("outline") for values below 1 or 0, and
    /// std::runtime_error naming the font when its file is missing or unreadable.
    TTF_Font* Get(const std::string& name, int size, int outline = 0);

    /// The file a font name resolves to. Throws std::runtime_error when none exists.
    std::filesystem::path Resolve(const std::string& name) const;

  private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    std::filesystem::path _assetRoot;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<TTF_Font, FontCloser>, std::less<>> _fonts;
};

}  // namespace engine
