/*
 * Draws a bar as two rectangles, the back and then the fill over it.
 */
#include "platform/engine/ui/progress_bar.h"

#include <algorithm>

#include "platform/engine/scene/node.h"

namespace engine {

void ProgressBar::SetValue(float value) {
    // A NaN fails the comparison and becomes 0; std::min alone would let it through.
    _value = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

void ProgressBar::Draw(DrawQueue& queue) {
    const Rect rect = ScreenRect();
    const Color tint = GetNode().WorldTint();
    queue.Submit(DrawLayer::Ui, DrawItem::Rectangle({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f},
                                                    {rect.w, rect.h}, _back * tint));
    const float filled = rect.w * _value;
    // Rectangles are placed by their centre: at 0.25, a bar 200 wide starting at x 100 gets a fill
    // 50 wide centred on 125, which keeps its left edge at 100.
    if (filled > 0.0f) {
        queue.Submit(DrawLayer::Ui, DrawItem::Rectangle({rect.x + filled * 0.5f, rect.y + rect.h * 0.5f},
                                                        {filled, rect.h}, _fill * tint));
    }
}

}  // namespace engine
