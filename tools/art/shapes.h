// Small drawing vocabulary shared by every picture of the generator, so that all the art has the
// same soft dark outline, the same top light and the same contact shadow.
#pragma once

#include <string>
#include <vector>

#include "tools/art/color.h"
#include "tools/art/svg_document.h"

namespace art {

/// ` stroke="<outline of base>" stroke-width="w" stroke-linejoin="round"` for a shape filled with `base`.
std::string Stroke(const Color& base, double width = kOutline);
/// The soft contact shadow under actors and items.
std::string Shadow(double cx, double cy, double rx, double ry, double opacity = 0.25);
/// A white highlight ellipse: the top light on a rounded shape.
std::string Shine(double cx, double cy, double rx, double ry, double angle = 0.0, double opacity = 0.38);
/// A filled circle with the soft outline.
std::string Circle(double cx, double cy, double r, const std::string& fill, const Color& base,
                   double strokeWidth = kOutline);
/// A filled ellipse with the soft outline.
std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& fill, const Color& base,
                    double strokeWidth = kOutline);
/// A filled rounded rectangle with the soft outline.
std::string Rect(double x, double y, double w, double h, double radius, const std::string& fill,
                 const Color& base, double strokeWidth = kOutline);
/// A filled path with the soft outline.
std::string Path(const std::string& d, const std::string& fill, const Color& base,
                 double strokeWidth = kOutline);
/// A line drawn in `color` with round caps.
std::string Line(const std::string& d, const Color& color, double width, double opacity = 1.0);

/// Path data of a five-pointed star centred at (cx, cy).
std::string StarPath(double cx, double cy, double outer, double inner, double rotation = -90.0,
                     int points = 5);
/// Path data of a heart whose widest part is `w` wide, top of the lobes at y.
std::string HeartPath(double cx, double top, double w);
/// Path data of a flame tongue: base width `w`, height `h`, base centre at (cx, bottom), tip leaning by
/// `lean`.
std::string FlamePath(double cx, double bottom, double w, double h, double lean = 0.0);
/// Path data of a closed blob through points around (cx, cy) at the given radii (smooth, even spacing).
std::string BlobPath(double cx, double cy, const std::vector<double>& radii, double rotation = 0.0);
/// A polygon path through the points (x0 y0 x1 y1 ...).
std::string PolyPath(const std::vector<double>& points);

}  // namespace art

namespace art {
/// The element with an opacity attribute added after its tag name.
std::string Faded(std::string element, double opacity);
}  // namespace art

namespace art {
/// The element turned by `angle` degrees (clockwise on screen) about (cx, cy).
std::string Turned(std::string element, double angle, double cx, double cy);
}  // namespace art
