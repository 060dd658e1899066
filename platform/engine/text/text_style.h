// How a piece of text looks: font, size, colour, alignment, outline and drop shadow.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextOutline {
    int width = 0;  ///< pixels around every glyph; 0 draws no outline
    SDL_Color color{0, 0, 0, 255};
};

struct TextShadow {
    SDL_Point offset{2, 3};  ///< pixels right and down
    SDL_Color color{0, 0, 0, 140};
};

struct TextStyle {
    std::string font = "Fonts/OpenSans-Regular";  ///< asset name, without extension
    int size = 24;                                ///< point size, at least 1
    SDL_Color color{255, 255, 255, 255};
    HorizontalAlign horizontal =
        HorizontalAlign::Left;  ///< of the text in its box, and of lines to each other
    VerticalAlign vertical = VerticalAlign::Top;
    TextOutline outline;
    std::optional<TextShadow> shadow;  ///< none by default
};

/// Whether two styles draw the same text the same way (SDL's colours and points have no ==).
inline bool SameStyle(const TextStyle& a, const TextStyle& b) {
    const auto sameColor = [](SDL_Color x, SDL_Color y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    };
    if (a.font != b.font || a.size != b.size || !sameColor(a.color, b.color) ||
        a.horizontal != b.horizontal || a.vertical != b.vertical || a.outline.width != b.outline.width ||
        !sameColor(a.outline.color, b.outline.color) || a.shadow.has_value() != b.shadow.has_value()) {
        return false;
    }
    return !a.shadow ||
           (a.shadow->offset.x == b.shadow->offset.x && a.shadow->offset.y == b.shadow->offset.y &&
            sameColor(a.shadow->color, b.shadow->color));
}

}  // namespace engine
