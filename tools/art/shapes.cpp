/*
 * Turns coordinates and colours into pieces of SVG text, without keeping any state. One group of
 * functions returns finished elements, and the functions ending in Path return only path data,
 * which Path fills or Line strokes. Faded and Turned come last in the chain, since they edit the
 * text of an element that is already finished. Coordinates follow SVG, with y growing downwards,
 * so positive angles turn clockwise on screen.
 */
#include "tools/art/shapes.h"

#include <cmath>
#include <numbers>

namespace art {

// The text starts with a space because callers put it directly behind the closing quote of the
// fill attribute.
std::string Stroke(const Color& base, double width) {
    return fmt::format(R"( stroke="{}" stroke-width="{}" stroke-linejoin="round" stroke-linecap="round")",
                       base.Outline().Str(), Num(width));
}

std::string Shadow(double cx, double cy, double rx, double ry, double opacity) {
    return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="#10101c" opacity="{}"/>)", Num(cx),
                       Num(cy), Num(rx), Num(ry), Num(opacity));
}

// The ellipse is turned about its own centre, so the angle tilts it without moving it. The second
// literal uses the ~ delimiter because its text contains a bracket followed by a quote, which
// would end a plain raw string too early.
std::string Shine(double cx, double cy, double rx, double ry, double angle, double opacity) {
    return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="#ffffff" opacity="{}" )"
                       R"~(transform="rotate({} {} {})"/>)~",
                       Num(cx), Num(cy), Num(rx), Num(ry), Num(opacity), Num(angle), Num(cx), Num(cy));
}

// The fill goes into the text as it stands, so it can be anything SVG accepts there, while the
// outline colour comes from base alone. A strokeWidth of zero or less leaves the outline out, and
// base then has no effect.
std::string Circle(double cx, double cy, double r, const std::string& fill, const Color& base,
                   double strokeWidth) {
    return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}"{}/>)", Num(cx), Num(cy), Num(r), fill,
                       strokeWidth > 0 ? Stroke(base, strokeWidth) : "");
}

std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& fill, const Color& base,
                    double strokeWidth) {
    return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}"{}/>)", Num(cx), Num(cy), Num(rx),
                       Num(ry), fill, strokeWidth > 0 ? Stroke(base, strokeWidth) : "");
}

// Only rx is written, and SVG uses it for ry as well, so the corners are round in both directions.
// A radius of 0 gives square corners.
std::string Rect(double x, double y, double w, double h, double radius, const std::string& fill,
                 const Color& base, double strokeWidth) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}"{}/>)", Num(x), Num(y),
                       Num(w), Num(h), Num(radius), fill, strokeWidth > 0 ? Stroke(base, strokeWidth) : "");
}

std::string Path(const std::string& d, const std::string& fill, const Color& base, double strokeWidth) {
    return fmt::format(R"(<path d="{}" fill="{}"{}/>)", d, fill,
                       strokeWidth > 0 ? Stroke(base, strokeWidth) : "");
}

// The explicit fill of none matters: SVG fills a path with black by default, even an open one.
std::string Line(const std::string& d, const Color& color, double width, double opacity) {
    return fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round" )"
                       R"(stroke-linejoin="round" opacity="{}"/>)",
                       d, color.Str(), Num(width), Num(opacity));
}

// Walks around the centre in 2 * points steps, taking the outer and inner radius in turn. With
// five points the steps are 36 degrees: the default rotation puts the first tip at -90, straight
// up, and the first notch at -54.
std::string StarPath(double cx, double cy, double outer, double inner, double rotation, int points) {
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double angle = (rotation + 180.0 * i / points) * std::numbers::pi / 180.0;
        d += fmt::format("{}{} {} ", i == 0 ? "M" : "L", Num(cx + r * std::cos(angle)),
                         Num(cy + r * std::sin(angle)));
    }
    return d + "Z";
}

// Four curves run from the bottom tip up the left side to the notch and down the right side. The
// right half repeats the factors of the left with the sign of s changed, so edit both together to
// keep the heart even. For w = 100 the tip lies 90 below top, the notch 16.2 below it and the
// sides 25.2 below it.
std::string HeartPath(double cx, double top, double w) {
    const double h = w * 0.9;
    const double s = w / 2.0;
    return fmt::format("M{} {} C{} {} {} {} {} {} C{} {} {} {} {} {} C{} {} {} {} {} {} C{} {} {} {} {} {} Z",
                       Num(cx), Num(top + h),  // bottom tip
                       Num(cx - s * 0.55), Num(top + h * 0.72), Num(cx - s), Num(top + h * 0.5),  //
                       Num(cx - s), Num(top + h * 0.28),                                          // left side
                       Num(cx - s), Num(top - h * 0.05), Num(cx - s * 0.1), Num(top - h * 0.08),  //
                       Num(cx), Num(top + h * 0.18),  // left lobe to notch
                       Num(cx + s * 0.1), Num(top - h * 0.08), Num(cx + s), Num(top - h * 0.05),  //
                       Num(cx + s), Num(top + h * 0.28),  // right lobe
                       Num(cx + s), Num(top + h * 0.5), Num(cx + s * 0.55), Num(top + h * 0.72),  //
                       Num(cx), Num(top + h));
}

// Four curves go from the base up the left flank to the tip, down to the right shoulder and back.
// The lean moves only the tip and the control points next to it, so the base stays put. With cx
// and bottom at 0, w = 40, h = 100 and lean = 10, the tip is at (10, -100), the left flank point
// at (-11, -62) and the right shoulder at (19, -18).
std::string FlamePath(double cx, double bottom, double w, double h, double lean) {
    const double s = w / 2.0;
    const double tipX = cx + lean;
    const double tipY = bottom - h;
    return fmt::format(
        "M{} {} C{} {} {} {} {} {} C{} {} {} {} {} {} C{} {} {} {} {} {} C{} {} {} {} {} {} Z", Num(cx),
        Num(bottom),                                                                            //
        Num(cx - s * 1.05), Num(bottom), Num(cx - s * 1.1), Num(bottom - h * 0.45),             //
        Num(cx - s * 0.55), Num(bottom - h * 0.62),                                             //
        Num(cx - s * 0.2), Num(bottom - h * 0.78), Num(tipX - s * 0.05), Num(tipY + h * 0.1),   //
        Num(tipX), Num(tipY),                                                                   //
        Num(tipX + s * 0.35), Num(tipY + h * 0.25), Num(cx + s * 1.15), Num(bottom - h * 0.4),  //
        Num(cx + s * 0.95), Num(bottom - h * 0.18),                                             //
        Num(cx + s * 0.8), Num(bottom + h * 0.02), Num(cx + s * 0.3), Num(bottom),              //
        Num(cx), Num(bottom));
}

// Needs at least one radius, because the path starts at p[0]. The radii are spread evenly from the
// rotation angle on: with four of them and no rotation, the first point is to the right of the
// centre and the second below it.
std::string BlobPath(double cx, double cy, const std::vector<double>& radii, double rotation) {
    const std::size_t n = radii.size();
    std::vector<std::pair<double, double>> p(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double angle =
            (rotation + 360.0 * static_cast<double>(i) / static_cast<double>(n)) * std::numbers::pi / 180.0;
        p[i] = {cx + radii[i] * std::cos(angle), cy + radii[i] * std::sin(angle)};
    }
    // A closed Catmull-Rom spline through the points, written as cubic Béziers.
    std::string d = fmt::format("M{} {} ", Num(p[0].first), Num(p[0].second));
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before taking 1 away keeps the unsigned index from wrapping: for i = 0 it gives
        // n - 1, the last point. Each control point lies a sixth of the way along the line between
        // its point's two neighbours, so the curves meeting at a point share a direction and leave
        // no corner.
        const auto& p0 = p[(i + n - 1) % n];
        const auto& p1 = p[i];
        const auto& p2 = p[(i + 1) % n];
        const auto& p3 = p[(i + 2) % n];
        d += fmt::format("C{} {} {} {} {} {} ", Num(p1.first + (p2.first - p0.first) / 6.0),
                         Num(p1.second + (p2.second - p0.second) / 6.0),
                         Num(p2.first - (p3.first - p1.first) / 6.0),
                         Num(p2.second - (p3.second - p1.second) / 6.0), Num(p2.first), Num(p2.second));
    }
    return d + "Z";
}

std::string PolyPath(const std::vector<double>& points) {
    std::string d;
    // Testing i + 1 drops a last x that has no y instead of reading past the end.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        d += fmt::format("{}{} {} ", i == 0 ? "M" : "L", Num(points[i]), Num(points[i + 1]));
    }
    return d + "Z";
}

}  // namespace art

namespace art {
// The first space ends the tag name, so "<circle cx=..." becomes "<circle opacity=... cx=...".
// Only the first tag is changed, and text without a space comes back as it was. XML forbids
// repeating an attribute, so give Shadow, Shine and Line their opacity as an argument instead.
std::string Faded(std::string element, double opacity) {
    const std::size_t space = element.find(' ');
    if (space != std::string::npos) {
        element.insert(space, fmt::format(R"( opacity="{}")", Num(opacity)));
    }
    return element;
}
}  // namespace art

namespace art {
// Works by the same insertion as Faded, so the element must not carry a transform yet; the result
// of Shine already does.
std::string Turned(std::string element, double angle, double cx, double cy) {
    const std::size_t space = element.find(' ');
    if (space != std::string::npos) {
        element.insert(space, fmt::format(" transform=\"rotate({} {} {})\"", Num(angle), Num(cx), Num(cy)));
    }
    return element;
}
}  // namespace art
