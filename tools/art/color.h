// Colours of the art generator: hex in, hex out, and the few mixes every palette is built from
// (a darker outline, a lighter top light), so one base colour per part gives a consistent look.
#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace art {

struct Color {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;

    /// "#rrggbb" or "rrggbb". Throws std::invalid_argument naming the text when malformed.
    static Color Hex(std::string_view text) {
        if (!text.empty() && text.front() == '#') {
            text.remove_prefix(1);
        }
        if (text.size() != 6) {
            throw std::invalid_argument(fmt::format("colour \"{}\" is not #rrggbb", text));
        }
        const auto channel = [&](std::size_t at) {
            return static_cast<double>(std::stoi(std::string(text.substr(at, 2)), nullptr, 16));
        };
        return {channel(0), channel(2), channel(4)};
    }

    /// "#rrggbb" for SVG.
    std::string Str() const {
        const auto clamp = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
        return fmt::format("#{:02x}{:02x}{:02x}", clamp(r), clamp(g), clamp(b));
    }

    /// This colour moved `t` of the way towards `other` (0 keeps it, 1 gives `other`).
    Color Mix(const Color& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
    }
    /// Towards black: the soft outline and shaded faces.
    Color Dark(double t) const { return Mix(Color{0, 0, 0}, t); }
    /// Towards white: top lights and highlights.
    Color Light(double t) const { return Mix(Color{255, 255, 255}, t); }
    /// The outline every part of the art gets: the part's own colour, much darker, never pure black.
    Color Outline() const { return Mix(Color{20, 16, 30}, 0.72); }
};

inline Color Hex(std::string_view text) {
    return Color::Hex(text);
}

}  // namespace art
