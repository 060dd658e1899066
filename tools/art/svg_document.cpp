/*
 * Collects SVG fragments in two strings, one for definitions and one for drawn elements, and joins
 * them only when text is asked for. A gradient method takes an id from the shared counter, stores
 * its definition and returns a reference that the caller puts into an element it then adds.
 * Because the strings are kept apart, definitions come out ahead of the elements whatever the
 * order of the calls.
 */
#include "tools/art/svg_document.h"

#include <cmath>

namespace art {

std::string Num(double value) {
    // The three fixed decimals guarantee a point, so trimming stops there: 64 goes "64.000",
    // "64.", "64". Without it, 100 would shrink to 1.
    std::string text = fmt::format("{:.3f}", value);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative such as -0.0004 rounds to "-0.000" and is trimmed to "-0".
    return text == "-0" ? "0" : text;
}

SvgDocument::SvgDocument(double widthTiles, double heightTiles)
    : _widthTiles(widthTiles),
      _heightTiles(heightTiles),
      _viewW(widthTiles * kUnitsPerTile),
      _viewH(heightTiles * kUnitsPerTile) {}

// Moves only the window on the drawing. The pixel size in Text still comes from the tile counts,
// so a window of another size scales the picture.
SvgDocument& SvgDocument::SetViewBox(double x, double y, double w, double h) {
    _viewX = x;
    _viewY = y;
    _viewW = w;
    _viewH = h;
    return *this;
}

SvgDocument& SvgDocument::SetPivot(double x, double y) {
    _pivot = std::make_pair(x, y);
    return *this;
}

SvgDocument& SvgDocument::SetNote(std::string note) {
    _note = std::move(note);
    return *this;
}

SvgDocument& SvgDocument::Add(std::string_view elements) {
    _body.append(elements);
    _body.push_back('\n');
    return *this;
}

SvgDocument& SvgDocument::AddDef(std::string_view definitions) {
    _defs.append(definitions);
    _defs.push_back('\n');
    return *this;
}

std::string SvgDocument::NewId(std::string_view stem) {
    // All stems share one counter, giving v1, r2, v3. A stem that ends in a digit could collide:
    // "v1" with 2 equals "v" with 12.
    return fmt::format("{}{}", stem, _nextId++);
}

std::string SvgDocument::Vertical(const Color& top, const Color& bottom) {
    const std::string id = NewId("v");
    AddDef(fmt::format(
        R"(<linearGradient id="{}" x1="0" y1="0" x2="0" y2="1">)"
        R"(<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
        id, top.Str(), bottom.Str()));
    return fmt::format("url(#{})", id);
}

std::string SvgDocument::Vertical3(const Color& top, const Color& middle, const Color& bottom, double at) {
    const std::string id = NewId("v");
    AddDef(fmt::format(R"(<linearGradient id="{}" x1="0" y1="0" x2="0" y2="1">)"
                       R"(<stop offset="0" stop-color="{}"/><stop offset="{}" stop-color="{}"/>)"
                       R"(<stop offset="1" stop-color="{}"/></linearGradient>)",
                       id, top.Str(), Num(at), middle.Str(), bottom.Str()));
    return fmt::format("url(#{})", id);
}

std::string SvgDocument::Radial(const Color& inner, const Color& outer, double cx, double cy, double r,
                                double innerOpacity, double outerOpacity) {
    const std::string id = NewId("r");
    AddDef(fmt::format(R"(<radialGradient id="{}" cx="{}" cy="{}" r="{}">)"
                       R"(<stop offset="0" stop-color="{}" stop-opacity="{}"/>)"
                       R"(<stop offset="1" stop-color="{}" stop-opacity="{}"/></radialGradient>)",
                       id, Num(cx), Num(cy), Num(r), inner.Str(), Num(innerOpacity), outer.Str(),
                       Num(outerOpacity)));
    return fmt::format("url(#{})", id);
}

std::string SvgDocument::ViewBox() const {
    return fmt::format("{} {} {} {}", Num(_viewX), Num(_viewY), Num(_viewW), Num(_viewH));
}

std::string SvgDocument::Inner() const {
    std::string text;
    if (!_defs.empty()) {
        text += "<defs>\n" + _defs + "</defs>\n";
    }
    return text + _body;
}

std::string SvgDocument::Text() const {
    std::string text =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}")",
                    Num(_widthTiles * kUnitsPerTile), Num(_heightTiles * kUnitsPerTile), ViewBox());
    if (_pivot) {
        text += fmt::format(R"( data-pivot="{} {}")", Num(_pivot->first), Num(_pivot->second));
    }
    text += ">\n";
    if (!_note.empty()) {
        // The note lands inside an XML comment, so it must not contain two hyphens in a row.
        text += "<!-- " + _note + " -->\n";
    }
    return text + Inner() + "</svg>\n";
}

}  // namespace art
