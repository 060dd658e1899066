// The part of the canvas a frame has to paint again: a list of whole-pixel boxes, possibly
// overlapping. Kept between frames, so collecting a frame's boxes allocates only while the list grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Whole logical pixels x0 <= x < x1, y0 <= y < y1; empty when either side has no length.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{x1 - x0} * (y1 - y0); }
    bool Meets(const PixelBox& other) const {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
    bool Holds(const PixelBox& other) const {
        return x0 <= other.x0 && y0 <= other.y0 && other.x1 <= x1 && other.y1 <= y1;
    }
    /// The part of this box inside `bounds`.
    PixelBox ClippedTo(const PixelBox& bounds) const;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

class DirtyRegion {
  public:
    /// Room for the boxes of a busy frame comes up front, so a level's frames allocate nothing.
    static constexpr std::size_t BoxRoom = 256;

    DirtyRegion() { _boxes.reserve(BoxRoom); }

    void Clear() {
        _boxes.clear();
        _area = 0;
    }
    /// Adds a box; an empty one, or one inside a box already there, changes nothing.
    void Add(const PixelBox& box);
    /// Whether any pixel of `box` is in the region.
    bool Meets(const PixelBox& box) const;
    bool IsEmpty() const { return _boxes.empty(); }
    const std::vector<PixelBox>& Boxes() const { return _boxes; }
    /// The boxes' areas summed (overlaps counted twice): an upper bound of the pixels to paint.
    std::int64_t Area() const { return _area; }

  private:
    std::vector<PixelBox> _boxes;
    std::int64_t _area = 0;
};

}  // namespace engine
