// Rectangle packing for sprite atlases.
//
// The atlas tool packs a few dozen to a few hundred sprites per atlas at build time, so a
// classic MaxRects packer (best short side fit, no rotation) gives tight pages without
// any cleverness; rotation is left out on purpose so that drawing never has to un-rotate.
#pragma once

#include <optional>
#include <vector>

namespace tools::atlas {

struct PackRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// Places rectangles into one bin of fixed size.
class MaxRectsPacker {
  public:
    /// An empty bin of the given size (both > 0).
    MaxRectsPacker(int width, int height);

    /// Places a w × h rectangle and returns where it went, or nothing when it does not fit.
    std::optional<PackRect> Insert(int w, int h);

  private:
    void SplitFreeRects(const PackRect& used);
    void PruneFreeRects();

    std::vector<PackRect> _free;
};

struct PackResult {
    int width = 0;                ///< bin width, a power of two
    int height = 0;               ///< bin height, a power of two
    std::vector<PackRect> rects;  ///< one per input size, in input order
};

/// Packs every size into the smallest power-of-two bin (up to maxSide × maxSide) that holds them.
/// Throws std::runtime_error when a size is not positive or they cannot fit.
PackResult PackAll(const std::vector<PackRect>& sizes, int maxSide);

}  // namespace tools::atlas
