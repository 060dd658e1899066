/*
 * Draws a widget's rectangle as a sprite, as a nine-sliced sprite, or as a flat colour with an
 * optional border. The setters only store values. Each frame Draw takes the current placement and
 * fill colour to DrawPicture, which looks up the sprite if the name is new, fills the shared Paint
 * and queues an item that points at it. The actual SDL calls run later, when the renderer executes
 * that item, so the Paint has to outlive the queue entry; the destructor hands it over for that
 * reason.
 */
#include "platform/engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/paint_keeper.h"

namespace engine {

// The state a queued sprite item reads when it runs, kept apart from the Image so it can outlive
// the widget. DrawPicture sets a texture before it queues an item that calls Draw.
struct Image::Paint {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SliceBorders slice;
    SDL_FRect dest{};
    float sliceScale = 1.0f;
    SDL_Color tint{255, 255, 255, 255};

    /// Changes whenever the picture Draw paints does (never 0), so a still screen is told from a
    /// moving one without comparing the fields one by one each frame.
    std::uint64_t Key() const {
        // FNV-1a over every field the picture depends on.
        std::uint64_t hash = 14695981039346656037ull;
        // Only single values and arrays of one type are fed in, never whole structs, so padding
        // bytes cannot make equal pictures hash differently.
        const auto mix = [&hash](const void* data, std::size_t size) {
            const auto* bytes = static_cast<const unsigned char*>(data);
            for (std::size_t i = 0; i < size; ++i) {
                hash = (hash ^ bytes[i]) * 1099511628211ull;
            }
        };
        // The texture counts by its address, which tells textures apart without reading their
        // pixels.
        const auto address = reinterpret_cast<std::uintptr_t>(texture);
        mix(&address, sizeof address);
        const int rect[] = {source.x,   source.y,  source.w,    source.h,
                            slice.left, slice.top, slice.right, slice.bottom};
        mix(rect, sizeof rect);
        const float place[] = {dest.x, dest.y, dest.w, dest.h, sliceScale};
        mix(place, sizeof place);
        const unsigned char colour[] = {tint.r, tint.g, tint.b, tint.a};
        mix(colour, sizeof colour);
        return hash == 0 ? 1 : hash;
    }

    void Draw(SDL_Renderer* renderer) const {
        // Colour, alpha and blend mode stay on an SDL texture after a draw, and sprites of one
        // atlas share a texture. Setting all three each time keeps the tint of the previous
        // picture out of this one.
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (slice.IsEmpty()) {
            SDL_RenderCopyF(renderer, texture, &source, &dest);
            return;
        }
        // Columns and rows of the source and of the destination; the corners keep their size
        // (shrunk together when the destination is smaller than two of them).
        const float fit = std::min({1.0f, dest.w / std::max(1.0f, (slice.left + slice.right) * sliceScale),
                                    dest.h / std::max(1.0f, (slice.top + slice.bottom) * sliceScale)});
        // With borders of 30 on each side, sliceScale 1 and a 40×90 destination, the width gives
        // 40/60 = 0.67 and the height 90/60 = 1.5. The smaller wins, so every corner becomes 20×20
        // and keeps its proportions. The max with 1 above avoids dividing by zero when a pair of
        // borders is 0.
        const float k = sliceScale * fit;
        // Four edges bound three strips: x 100, width 90 and borders of 30 give 100, 130, 160 and
        // 190.
        const int sx[4] = {source.x, source.x + slice.left, source.x + source.w - slice.right,
                           source.x + source.w};
        const int sy[4] = {source.y, source.y + slice.top, source.y + source.h - slice.bottom,
                           source.y + source.h};
        // Whole pixels, so neighbouring pieces meet exactly instead of leaving hairline gaps.
        const float dx[4] = {std::round(dest.x), std::round(dest.x + slice.left * k),
                             std::round(dest.x + dest.w - slice.right * k), std::round(dest.x + dest.w)};
        const float dy[4] = {std::round(dest.y), std::round(dest.y + slice.top * k),
                             std::round(dest.y + dest.h - slice.bottom * k), std::round(dest.y + dest.h)};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const SDL_Rect from{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
                const SDL_FRect to{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
                // Strips can be empty: a border of 0 has no source pixels, and a destination
                // shrunk to its corners has no middle. Those pieces are skipped.
                if (from.w > 0 && from.h > 0 && to.w > 0.0f && to.h > 0.0f) {
                    SDL_RenderCopyF(renderer, texture, &from, &to);
                }
            }
        }
    }
};

Image::Image(Node& node) : Widget(node), _paint(std::make_shared<Paint>()) {}

// An item queued by DrawPicture may still hold a plain pointer to this Paint, so it goes to
// PaintKeeper instead of being dropped here.
Image::~Image() {
    PaintKeeper::Retire(std::move(_paint));
}

void Image::SetBorder(Color color, float width) {
    _borderColor = color;
    _borderWidth = std::max(0.0f, width);
}

// Clearing the texture stops the old sprite from being drawn, and the lookup waits for the next
// visible draw. Setting the same name again also repeats the lookup, so avoid doing it every
// frame.
void Image::SetSprite(std::string name, SliceBorders slice) {
    _spriteName = std::move(name);
    _slice = slice;
    _spriteLooked = false;
    _paint->texture = nullptr;
}

void Image::DrawPicture(DrawQueue& queue, const Rect& rect, Color fill, float scale) {
    const Color tint = fill * GetNode().WorldTint();
    // The negated comparisons also reject NaN. An invisible picture returns before the lookup, so
    // its sprite is not searched for until it first shows.
    if (!(tint.a > 0.0f) || !(rect.w > 0.0f) || !(rect.h > 0.0f)) {
        return;
    }
    if (!_spriteLooked && !_spriteName.empty()) {
        // Looked up once per sprite name, not per frame.
        _spriteLooked = true;
        // Without a library there is no warning, yet the name still counts as looked up until
        // SetSprite is called again.
        const SpriteLibrary* sprites = Context().sprites;
        const std::optional<SpriteRef> found =
            sprites != nullptr ? sprites->TryFind(_spriteName) : std::optional<SpriteRef>{};
        if (found) {
            _paint->texture = found->atlas->Texture();
            _paint->source = found->sprite->source;
            _paint->slice = _slice;
        } else if (sprites != nullptr) {
            PlatformLog::Warning("UI: no sprite " + _spriteName + " for " + GetNode().Name());
        }
    }
    const Vec2 center{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    if (_paint->texture != nullptr) {
        const Color spriteTint = _colorTintsSprite ? fill * GetNode().WorldTint() : GetNode().WorldTint();
        _paint->dest = {rect.x, rect.y, rect.w, rect.h};
        _paint->sliceScale = scale;
        _paint->tint = {ColorByte(spriteTint.r), ColorByte(spriteTint.g), ColorByte(spriteTint.b),
                        ColorByte(spriteTint.a)};
        const Paint* paint = _paint.get();
        // The lambda holds a plain pointer, so the Paint's fields must be filled before this
        // point: the key and area below are taken from them now.
        DrawItem item = DrawItem::Custom([paint](SDL_Renderer* renderer) { paint->Draw(renderer); });
        item.contentKey = paint->Key();
        // Whole or sliced, the picture stays within its destination (slices round to its pixels).
        item.drawnArea = paint->dest;
        item.center = center;
        item.size = {rect.w, rect.h};
        queue.Submit(DrawLayer::Ui, std::move(item));
        return;
    }
    queue.Submit(DrawLayer::Ui, DrawItem::Rectangle(center, {rect.w, rect.h}, tint));
    if (_borderWidth > 0.0f) {
        DrawItem border =
            DrawItem::Rectangle(center, {rect.w, rect.h}, _borderColor * GetNode().WorldTint(), false);
        // A thin border stays visible on small screens: width 2 at scale 0.25 would be 0.5 pixels
        // and is drawn as 1.
        border.lineWidth = std::max(1.0f, _borderWidth * scale);
        queue.Submit(DrawLayer::Ui, std::move(border));
    }
}

void Image::Draw(DrawQueue& queue) {
    const WidgetPlacement placement = Placement();
    DrawPicture(queue, placement.rect, FillColor(), placement.scale);
}

}  // namespace engine
