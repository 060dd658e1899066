// The frame-statistics view a player or developer switches on with F3: a small panel in the top-left
// corner with the last second's frames per second, presents per second, process CPU milliseconds per
// frame and draw calls per presented frame. It is drawn with rectangles in a tiny built-in pixel font,
// so it needs no font file and shows even when the game's art is missing.
#pragma once

#include <string_view>

#include "platform/engine/app/frame_stats.h"
#include "platform/engine/render/draw_queue.h"

namespace engine {

/// Queues the panel on the Overlay layer.
void SubmitFrameStatsView(DrawQueue& queue, const FrameStats::Second& second);

/// Queues `text` in the pixel font with its top-left corner at `topLeft`, `pixel` logical pixels per
/// font pixel. Digits, '.', ' ' and the capital letters A C D E F I L M N P R S T U W are known; other
/// characters leave a gap.
void SubmitPixelText(DrawQueue& queue, std::string_view text, Vec2 topLeft, float pixel, Color color);

}  // namespace engine
