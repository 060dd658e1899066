/*
 * Packs rectangles into the smallest bin that a fixed growth sequence finds. PackAll validates the
 * sizes, orders them from big to small and tries them in a fresh MaxRectsPacker, doubling one side
 * of the bin after each failure until they fit or both sides reach the limit. The packer keeps a
 * list of free rectangles that may overlap one another; each successful Insert cuts the placed
 * piece out of that list and then drops entries lying inside others.
 */
#include "tools/atlas/max_rects_packer.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace tools::atlas {
namespace {

// Equal rectangles contain each other, which PruneFreeRects has to allow for.
bool Contains(const PackRect& outer, const PackRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Strict comparisons: rectangles that only share an edge, such as x 0 to 10 and x 10 to 20, do not
// overlap.
bool Overlaps(const PackRect& a, const PackRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// 68 becomes 128, while 64 stays 64.
int NextPowerOfTwo(int value) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

}  // namespace

MaxRectsPacker::MaxRectsPacker(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("MaxRectsPacker: bin size must be positive");
    }
    // Each entry of _free is wholly unused space; at the start that is the whole bin.
    _free.push_back({0, 0, width, height});
}

std::optional<PackRect> MaxRectsPacker::Insert(int w, int h) {
    // Best short side fit: the free rectangle whose smaller leftover side is smallest; ties
    // go to the smaller long leftover, then to the first found, which keeps results stable.
    std::optional<PackRect> best;
    int bestShort = std::numeric_limits<int>::max();
    int bestLong = std::numeric_limits<int>::max();
    for (const PackRect& free : _free) {
        if (free.w < w || free.h < h) {
            continue;
        }
        // Example: a 30 x 20 piece leaves 10 and 80 in a 40 x 100 space but 5 and 10 in a 35 x 30
        // one, so the second wins with 5 against 10.
        const int leftoverW = free.w - w;
        const int leftoverH = free.h - h;
        const int shortSide = std::min(leftoverW, leftoverH);
        const int longSide = std::max(leftoverW, leftoverH);
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            best = PackRect{free.x, free.y, w, h};
            bestShort = shortSide;
            bestLong = longSide;
        }
    }
    // When nothing fits, the free list is left as it was.
    if (best) {
        SplitFreeRects(*best);
        PruneFreeRects();
    }
    return best;
}

void MaxRectsPacker::SplitFreeRects(const PackRect& used) {
    std::vector<PackRect> next;
    next.reserve(_free.size() + 4);
    // Every free rectangle is tested, not just the chosen one, because overlapping entries can all
    // lose space to the same piece.
    for (const PackRect& free : _free) {
        if (!Overlaps(free, used)) {
            next.push_back(free);
            continue;
        }
        // Keep the up to four maximal pieces of the free rectangle around the used one.
        if (used.x > free.x) {
            // The pieces take the full height or width and so overlap. Placing 30 x 20 in the
            // corner of a 100 x 100 space leaves 70 x 100 on the right and 100 x 80 below, which
            // share a 70 x 80 area.
            next.push_back({free.x, free.y, used.x - free.x, free.h});
        }
        if (used.x + used.w < free.x + free.w) {
            next.push_back({used.x + used.w, free.y, free.x + free.w - (used.x + used.w), free.h});
        }
        if (used.y > free.y) {
            next.push_back({free.x, free.y, free.w, used.y - free.y});
        }
        if (used.y + used.h < free.y + free.h) {
            next.push_back({free.x, used.y + used.h, free.w, free.y + free.h - (used.y + used.h)});
        }
    }
    _free = std::move(next);
}

void MaxRectsPacker::PruneFreeRects() {
    std::vector<bool> redundant(_free.size(), false);
    for (size_t i = 0; i < _free.size(); ++i) {
        for (size_t j = 0; j < _free.size() && !redundant[i]; ++j) {
            // Skipping entries already marked keeps one of two equal rectangles: the first is
            // dropped because of the second, and the second is then no longer compared with the
            // first.
            if (i == j || redundant[j]) {
                continue;
            }
            if (Contains(_free[j], _free[i])) {
                redundant[i] = true;
            }
        }
    }
    std::vector<PackRect> kept;
    for (size_t i = 0; i < _free.size(); ++i) {
        if (!redundant[i]) {
            kept.push_back(_free[i]);
        }
    }
    _free = std::move(kept);
}

PackResult PackAll(const std::vector<PackRect>& sizes, int maxSide) {
    // The sides start as powers of two and only double, so with a power of two as the limit they
    // land on it exactly and never pass it.
    if (maxSide <= 0 || !std::has_single_bit(static_cast<unsigned>(maxSide))) {
        throw std::invalid_argument("maxSide");
    }
    PackResult result;
    result.rects.resize(sizes.size());
    if (sizes.empty()) {
        result.width = 1;
        result.height = 1;
        return result;
    }

    // Summed in 64 bits: 128 pieces of 4096 x 4096 already reach 2^31, too much for an int.
    long long area = 0;
    int widest = 0;
    int tallest = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].w <= 0 || sizes[i].h <= 0) {
            throw std::runtime_error("rectangle " + std::to_string(i) + " has no area");
        }
        area += static_cast<long long>(sizes[i].w) * sizes[i].h;
        widest = std::max(widest, sizes[i].w);
        tallest = std::max(tallest, sizes[i].h);
    }
    if (widest > maxSide || tallest > maxSide) {
        throw std::runtime_error("a rectangle of " + std::to_string(widest) + "x" + std::to_string(tallest) +
                                 " is larger than the largest atlas side " + std::to_string(maxSide));
    }

    // Big pieces first: they are the hard ones to place. The index breaks ties so the
    // layout only depends on the input.
    std::vector<size_t> order(sizes.size());
    // Indices are sorted instead of the sizes, so each placement can be stored at its input
    // position.
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        // The longer side decides first, then the area: 10 x 100 comes before 50 x 90, and 50 x 90
        // before 20 x 90.
        const int sideA = std::max(sizes[a].w, sizes[a].h);
        const int sideB = std::max(sizes[b].w, sizes[b].h);
        if (sideA != sideB) {
            return sideA > sideB;
        }
        return sizes[a].w * sizes[a].h > sizes[b].w * sizes[b].h;
    });

    int width = NextPowerOfTwo(widest);
    int height = NextPowerOfTwo(tallest);
    // No bin smaller than the total area can work, so start from there.
    while (static_cast<long long>(width) * height < area && (width < maxSide || height < maxSide)) {
        // Doubles the shorter side, the width on a tie, and the other one once a side is at the
        // limit: 64 x 64, 128 x 64, 128 x 128, 256 x 128.
        if ((width <= height && width < maxSide) || height >= maxSide) {
            width *= 2;
        } else {
            height *= 2;
        }
    }
    while (true) {
        MaxRectsPacker packer(width, height);
        bool fits = true;
        for (size_t index : order) {
            std::optional<PackRect> placed = packer.Insert(sizes[index].w, sizes[index].h);
            if (!placed) {
                fits = false;
                break;
            }
            // Positions left by a failed attempt do no harm, since a successful one overwrites
            // every entry.
            result.rects[index] = *placed;
        }
        if (fits) {
            result.width = width;
            result.height = height;
            return result;
        }
        // Enough area does not guarantee a fit, so even the largest bin can fail.
        if (width >= maxSide && height >= maxSide) {
            throw std::runtime_error("the sprites do not fit into one " + std::to_string(maxSide) + "x" +
                                     std::to_string(maxSide) + " atlas; split the folder");
        }
        if ((width <= height && width < maxSide) || height >= maxSide) {
            width *= 2;
        } else {
            height *= 2;
        }
    }
}

}  // namespace tools::atlas
