#include "platform/engine/render/dirty_region.h"

#include <algorithm>

namespace engine {

PixelBox PixelBox::ClippedTo(const PixelBox& bounds) const {
    return {std::max(x0, bounds.x0), std::max(y0, bounds.y0), std::min(x1, bounds.x1),
            std::min(y1, bounds.y1)};
}

void DirtyRegion::Add(const PixelBox& box) {
    if (box.IsEmpty()) {
        return;
    }
    // Overlapping boxes whose joint box costs no more pixels than both (an item's old and new place,
    // usually) become one: fewer boxes to put back and to send to the window.
    PixelBox joined = box;
    for (std::size_t i = 0; i < _boxes.size();) {
        const PixelBox& held = _boxes[i];
        if (held.Holds(joined)) {
            return;
        }
        const PixelBox both{std::min(held.x0, joined.x0), std::min(held.y0, joined.y0),
                            std::max(held.x1, joined.x1), std::max(held.y1, joined.y1)};
        if (held.Meets(joined) && both.Area() <= held.Area() + joined.Area()) {
            _area -= held.Area();
            _boxes[i] = _boxes.back();
            _boxes.pop_back();
            joined = both;
            i = 0;  // the larger box may now meet boxes passed over
            continue;
        }
        ++i;
    }
    _boxes.push_back(joined);
    _area += joined.Area();
}

bool DirtyRegion::Meets(const PixelBox& box) const {
    return std::any_of(_boxes.begin(), _boxes.end(),
                       [&box](const PixelBox& held) { return held.Meets(box); });
}

}  // namespace engine
