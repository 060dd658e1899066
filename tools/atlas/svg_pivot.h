// Reading the pivot an artist declares on a sprite's SVG source.
//
// A sprite may say where its anchor is (feet of a character, the fuse end of a bomb) with
// an attribute on the root element, in the drawing's own viewBox coordinates:
//     <svg ... viewBox="0 0 64 64" data-pivot="32 56">
// The atlas index stores it as fractions of the sprite's width and height, measured from
// the top-left corner, so it stays right at any rasterisation scale.
#pragma once

#include <filesystem>
#include <optional>

namespace tools::atlas {

struct Pivot {
    double x = 0.5;  ///< 0 = left edge, 1 = right edge
    double y = 0.5;  ///< 0 = top edge, 1 = bottom edge
};

/// The pivot declared by the SVG file, or nothing when it declares none.
/// Throws std::runtime_error naming the file when it cannot be read or the attribute is malformed.
std::optional<Pivot> ReadSvgPivot(const std::filesystem::path& svgFile);

}  // namespace tools::atlas
