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

}  // namespace engine
