#include "platform/engine/text/font_library.h"

#include <array>
#include <stdexcept>

namespace engine {

FontLibrary::FontLibrary(std::filesystem::path assetRoot) : _assetRoot(std::move(assetRoot)) {}

std::filesystem::path FontLibrary::Resolve(const std::string& name) const {
    static constexpr std::array<const char*, 2> kExtensions = {".ttf", ".otf"};
    for (const char* extension : kExtensions) {
        std::filesystem::path candidate = _assetRoot / (name + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    throw std::runtime_error("Font \"" + name + "\" not found: looked for " + (_assetRoot / name).string() +
                             ".ttf and .otf");
}

TTF_Font* FontLibrary::Get(const std::string& name, int size, int outline) {
    if (size < 1) {
        throw std::invalid_argument("size");
    }
    if (outline < 0) {
        throw std::invalid_argument("outline");
    }
    // Looked up without copying the name: labels ask for their font on every new text.
    if (auto found = _fonts.find(std::forward_as_tuple(name, size, outline)); found != _fonts.end()) {
        return found->second.get();
    }
    const std::filesystem::path file = Resolve(name);
    std::unique_ptr<TTF_Font, FontCloser> font(TTF_OpenFont(file.c_str(), size));
    if (!font) {
        throw std::runtime_error("Font \"" + name + "\" (" + file.string() +
                                 ") cannot be opened: " + TTF_GetError());
    }
    // Outlined glyphs come from their own font object: changing the outline of an open font
    // throws away its glyph cache, which would make mixed plain/outlined text slow.
    TTF_SetFontOutline(font.get(), outline);
    TTF_Font* raw = font.get();
    _fonts.emplace(std::make_tuple(name, size, outline), std::move(font));
    return raw;
}

}  // namespace engine
