// One SVG picture being drawn by the art generator. The picture draws in a view box of 64 units
// per tile and declares its size in pixels at that scale (width="64" height="64" for one tile), so
// a unit is one pixel of the built sprite and any SVG viewer, the map editor's included, shows the
// picture at the size the game draws it. Gradients are added through the document so their ids stay
// unique inside it; the previews rename them again when they inline many pictures into one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/art/color.h"

namespace art {

/// Units of the view box per tile.
inline constexpr double kUnitsPerTile = 64.0;
/// Width of the soft outline around every shape, in view-box units.
inline constexpr double kOutline = 2.5;

class SvgDocument {
  public:
    /// A picture `widthTiles` x `heightTiles` tiles with the view box (0, 0, 64 w, 64 h).
    SvgDocument(double widthTiles, double heightTiles);

    /// Shows only part of the drawing (the pieces of a nine-slice share one drawing).
    SvgDocument& SetViewBox(double x, double y, double w, double h);
    /// The sprite's anchor in view-box units (written as data-pivot for the atlas packer).
    SvgDocument& SetPivot(double x, double y);
    /// A note written as the first comment of the file.
    SvgDocument& SetNote(std::string note);

    /// Appends drawing elements (any SVG text).
    SvgDocument& Add(std::string_view elements);
    /// Appends definitions (filters, patterns) to <defs>.
    SvgDocument& AddDef(std::string_view definitions);

    /// A vertical gradient from `top` to `bottom`; returns "url(#id)" for a fill.
    std::string Vertical(const Color& top, const Color& bottom);
    /// A vertical gradient of three stops (top, middle at `at`, bottom).
    std::string Vertical3(const Color& top, const Color& middle, const Color& bottom, double at = 0.5);
    /// A radial gradient centred at (cx, cy) as fractions of the shape's box; returns "url(#id)".
    std::string Radial(const Color& inner, const Color& outer, double cx = 0.4, double cy = 0.35,
                       double r = 0.7, double innerOpacity = 1.0, double outerOpacity = 1.0);
    /// A fresh id for a definition the caller writes itself.
    std::string NewId(std::string_view stem);

    double WidthTiles() const { return _widthTiles; }
    double HeightTiles() const { return _heightTiles; }
    double ViewX() const { return _viewX; }
    double ViewY() const { return _viewY; }
    double ViewW() const { return _viewW; }
    double ViewH() const { return _viewH; }
    /// The anchor in view-box units, when one was set.
    const std::optional<std::pair<double, double>>& Pivot() const { return _pivot; }
    /// The view box as "x y w h".
    std::string ViewBox() const;
    /// The drawing without the outer <svg> element: "<defs>...</defs>" and the elements.
    std::string Inner() const;
    /// The whole file.
    std::string Text() const;

  private:
    double _widthTiles;
    double _heightTiles;
    double _viewX = 0.0;
    double _viewY = 0.0;
    double _viewW;
    double _viewH;
    std::optional<std::pair<double, double>> _pivot;
    std::string _note;
    std::string _defs;
    std::string _body;
    int _nextId = 1;
};

/// Number text for SVG: at most three decimals, no trailing zeros.
std::string Num(double value);

}  // namespace art
