/*
 * Turns the last second's figures into four short lines of text and draws each lit font pixel as
 * its own rectangle over a dark panel. The text is formatted into stack buffers and passed on as
 * views of them, so the buffers must outlive the calls that read them.
 */
#include "platform/engine/app/frame_stats_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

namespace {

// 3 × 5 glyphs, a row per entry, the top row first, bit 2 the left column.
struct Glyph {
    char c;
    // In '7' the top row 7 lights all three columns, and the rows of 1 light only the right one.
    std::array<std::uint8_t, 5> rows;
};

constexpr std::array<Glyph, 27> Glyphs{{
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'.', {0, 0, 0, 0, 2}}, {'A', {2, 5, 7, 5, 5}},
    {'C', {7, 4, 4, 4, 7}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'I', {7, 2, 2, 2, 7}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {7, 5, 5, 5, 5}},
    {'T', {7, 2, 2, 2, 2}}, {'P', {7, 5, 7, 4, 4}}, {'R', {6, 5, 6, 5, 5}}, {'S', {7, 4, 7, 1, 7}},
    {'U', {5, 5, 5, 5, 7}}, {'W', {5, 5, 7, 7, 5}}, {' ', {0, 0, 0, 0, 0}},
}};

const Glyph* GlyphOf(char c) {
    for (const Glyph& glyph : Glyphs) {
        if (glyph.c == c) {
            return &glyph;
        }
    }
    return nullptr;
}

using Line = std::array<char, 40>;

std::string_view Print(Line& line, const char* format, double value) {
    // format_to_n reports the length the full text would have had, hence the cap at the buffer's
    // 40 characters. Nothing adds a terminating zero, so only the returned view marks the end.
    const auto result = fmt::format_to_n(line.data(), line.size(), fmt::runtime(format), value);
    return {line.data(), std::min(result.size, line.size())};
}

}  // namespace

void SubmitPixelText(DrawQueue& queue, std::string_view text, Vec2 topLeft, float pixel, Color color) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph* glyph = GlyphOf(text[i]);
        if (glyph == nullptr) {
            continue;
        }
        // Each character takes four font pixels, three of glyph and one of gap. Its place comes
        // from its index, so an unknown character still uses up its cell. At 3 logical pixels per
        // font pixel the third character starts 24 to the right.
        const float left = topLeft.x + static_cast<float>(i) * 4.0f * pixel;
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                // The mask runs from bit 2 for the left column down to bit 0 for the right. The
                // half-pixel offsets below are needed because Rectangle takes a centre.
                if ((glyph->rows[static_cast<std::size_t>(row)] & (4 >> column)) != 0) {
                    queue.Submit(DrawLayer::Overlay,
                                 DrawItem::Rectangle({left + (static_cast<float>(column) + 0.5f) * pixel,
                                                      topLeft.y + (static_cast<float>(row) + 0.5f) * pixel},
                                                     {pixel, pixel}, color));
                }
            }
        }
    }
}

void SubmitFrameStatsView(DrawQueue& queue, const FrameStats::Second& second) {
    constexpr float Pixel = 3.0f;
    constexpr float LineHeight = 7.0f * Pixel;
    constexpr Vec2 Corner{8.0f, 8.0f};
    // Fixed buffers: the view is drawn every frame it is shown and must not allocate.
    Line lines[4];
    const std::string_view texts[] = {
        Print(lines[0], "FPS {:.0f}", second.framesPerSecond),
        Print(lines[1], "PRESENTS {:.0f}", second.presentsPerSecond),
        Print(lines[2], "CPU {:.2f} MS", second.frameCpuMilliseconds),
        Print(lines[3], "DRAW CALLS {:.0f}", second.drawCalls),
    };
    // Room for 16 characters: 16 × 4 × 3 + 6 = 198 wide, and 4 lines of 21 plus 3 make 87 high.
    // Nothing here clips the text, so a longer label needs a wider panel.
    const float width = 16.0f * 4.0f * Pixel + 2.0f * Pixel;
    const float height = static_cast<float>(std::size(texts)) * LineHeight + Pixel;
    queue.Submit(DrawLayer::Overlay, DrawItem::Rectangle({Corner.x + width * 0.5f, Corner.y + height * 0.5f},
                                                         {width, height}, {0.0f, 0.0f, 0.0f, 0.7f}));
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SubmitPixelText(
            queue, texts[i],
            {Corner.x + 2.0f * Pixel, Corner.y + 2.0f * Pixel + static_cast<float>(i) * LineHeight}, Pixel,
            {1.0f, 1.0f, 0.4f, 1.0f});
    }
}

}  // namespace engine
