/*
 * Holds one list of items per layer, sorts it by depth, and then either draws the items or works
 * out which canvas pixels each one covers. Sorting never moves the items: SortLayer writes their
 * indices to `_order`, which all layers share, so a loop must finish with one layer before the
 * next is sorted. World items pass through the camera on their way to a draw routine, and DrawnBox
 * repeats the same placement arithmetic without drawing, so the two must change together. Queues
 * can also be copied without their callbacks and later compared item by item, either whole or only
 * the still items at the front of the sorted World layer.
 */
#include "platform/engine/render/draw_queue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

// The enum's values double as slots in `_layers`: World is 0, Ui 1 and Overlay 2.
std::size_t LayerIndex(DrawLayer layer) {
    return static_cast<std::size_t>(layer);
}

SDL_Color ToSdl(Color color) {
    return {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)};
}

// Enough segments that a rim looks round at its size, without wasting triangles on dots.
int RimSegments(Vec2 halfSize) {
    // Only the horizontal half size counts, in screen pixels: 10 gives 16 segments, 40 gives 40
    // and 500 gives 96.
    return std::clamp(static_cast<int>(halfSize.x), 16, 96);
}

// Points of a shape being drawn; kept so that drawing shapes does not allocate once they are big
// enough. Drawing happens on the main thread only.
struct ShapeBuffers {
    std::vector<SDL_FPoint> outer;
    // Used by outlines only; a filled shape leaves the points of an earlier ring in here.
    std::vector<SDL_FPoint> inner;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Every DrawShape call shares this one instance, so each call has to empty the lists before it
// fills them.
ShapeBuffers& Buffers() {
    static ShapeBuffers buffers;
    return buffers;
}

// Corners or rim points of a shape relative to its centre, before rotation, in screen pixels. A
// ring's inner rim must have as many points as its outer one, so circles take the count given.
void Outline(std::vector<SDL_FPoint>& points, DrawKind kind, Vec2 halfSize, int segments) {
    points.clear();
    if (kind == DrawKind::FilledRect || kind == DrawKind::OutlineRect) {
        // The corners go round the edge in order, which both the triangle fan and the ring in
        // DrawShape rely on. Rectangles ignore `segments`.
        points.push_back({-halfSize.x, -halfSize.y});
        points.push_back({halfSize.x, -halfSize.y});
        points.push_back({halfSize.x, halfSize.y});
        points.push_back({-halfSize.x, halfSize.y});
        return;
    }
    for (int i = 0; i < segments; ++i) {
        // The last point stops one step short of the first, so no point is doubled; the index
        // lists close the shape. With 16 segments, i = 4 is a quarter turn and gives (0,
        // halfSize.y).
        const double angle = 2.0 * std::numbers::pi * i / segments;
        points.push_back({static_cast<float>(halfSize.x * std::cos(angle)),
                          static_cast<float>(halfSize.y * std::sin(angle))});
    }
}

// Turns shape-local points into screen points: rotated counter-clockwise on screen, then moved to centre.
void Place(std::vector<SDL_FPoint>& points, Vec2 center, float degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    for (SDL_FPoint& p : points) {
        // Screen y points down, so a counter-clockwise turn takes +x towards -y.
        const float x = p.x * c + p.y * s;
        // At 90 degrees c is 0 and s is 1, so the point (10, 0) becomes (0, -10), straight above
        // the centre. Both results are computed before `p` is overwritten.
        const float y = -p.x * s + p.y * c;
        p = {center.x + x, center.y + y};
    }
}

// Takes the centre and size already in screen pixels. A negative size draws the same shape as a
// positive one.
void DrawShape(SDL_Renderer* renderer, const DrawItem& item, Vec2 center, Vec2 size) {
    const Vec2 half{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
    const bool filled = item.kind == DrawKind::FilledRect || item.kind == DrawKind::FilledCircle;
    const SDL_Color color = ToSdl(item.tint);
    if (color.a == 0) {
        return;
    }

    if (item.kind == DrawKind::FilledRect && item.rotation == 0.0f) {
        // The common case of panels and bars: an exact axis-aligned fill.
        const SDL_FRect rect{center.x - half.x, center.y - half.y, half.x * 2.0f, half.y * 2.0f};
        // An opaque fill replaces the pixels outright, since blending it would give the same
        // result with more work.
        SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &rect);
        // Later shapes drawn through SDL_RenderGeometry without a texture use the renderer's blend
        // mode, so blending has to be back on for them.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }

    const int segments = RimSegments(half);
    ShapeBuffers& buffers = Buffers();
    std::vector<SDL_FPoint>& outer = buffers.outer;
    std::vector<SDL_FPoint>& inner = buffers.inner;
    std::vector<SDL_Vertex>& vertices = buffers.vertices;
    std::vector<int>& indices = buffers.indices;
    vertices.clear();
    indices.clear();
    Outline(outer, item.kind, half, segments);
    Place(outer, center, item.rotation);
    const int count = static_cast<int>(outer.size());
    if (filled) {
        for (const SDL_FPoint& p : outer) {
            vertices.push_back({p, color, {0.0f, 0.0f}});
        }
        // A fan from point 0, which works because these shapes are convex: four corners give the
        // triangles 0-1-2 and 0-2-3.
        for (int i = 1; i + 1 < count; ++i) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
    } else {
        const float thickness = std::max(item.lineWidth, 0.0f);
        // The outline grows inwards from the given size. A line thicker than the half size stops
        // at the centre: half sizes 20 by 5 with a width of 8 leave an inner rim of 12 by 0.
        Outline(inner, item.kind, {std::max(half.x - thickness, 0.0f), std::max(half.y - thickness, 0.0f)},
                segments);
        Place(inner, center, item.rotation);
        // Outer and inner points alternate, so outer point i is vertex 2i and inner point i is
        // vertex 2i + 1.
        for (int i = 0; i < count; ++i) {
            vertices.push_back({outer[i], color, {0.0f, 0.0f}});
            vertices.push_back({inner[i], color, {0.0f, 0.0f}});
        }
        for (int i = 0; i < count; ++i) {
            // The modulo joins the last point to the first: with four points, i = 3 gives the
            // triangles 6-0-7 and 7-0-1.
            const int next = (i + 1) % count;
            indices.insert(indices.end(), {2 * i, 2 * next, 2 * i + 1, 2 * i + 1, 2 * next, 2 * next + 1});
        }
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void DrawTexture(SDL_Renderer* renderer, const DrawItem& item, Vec2 center, Vec2 size) {
    if (!item.texture) {
        return;
    }
    SDL_Texture* native = item.texture->Native();
    const SDL_Color color = ToSdl(item.tint);
    // SDL keeps the modulation on the texture, not on the draw, so it is set even for plain white;
    // otherwise an earlier item's tint would carry over.
    SDL_SetTextureColorMod(native, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(native, color.a);
    const SDL_FRect dst{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    int flip = SDL_FLIP_NONE;
    if (item.flipX) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (item.flipY) {
        flip |= SDL_FLIP_VERTICAL;
    }
    const SDL_Rect* source = item.source ? &*item.source : nullptr;
    // SDL turns clockwise for positive angles, hence the minus sign. The null centre makes it turn
    // about the middle of `dst`.
    SDL_RenderCopyExF(renderer, native, source, &dst, -item.rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

// A sprite's anchor stays where it is put while the picture is mirrored and turned about it, so a
// character's feet stay put when it turns round.
void DrawAtlasSprite(SDL_Renderer* renderer, const DrawItem& item, Vec2 anchor, Vec2 size) {
    const SDL_Color tint = ToSdl(item.tint);
    // Written as a negated comparison so that a NaN size is refused as well as a zero or negative
    // one.
    if (item.page == nullptr || !item.source || tint.a == 0 || !(size.x > 0.0f) || !(size.y > 0.0f)) {
        return;
    }
    // Flipping mirrors the picture within its rectangle, so the anchor's fraction is mirrored too.
    // With pivot 0.25 and a width of 40, the left edge lies 10 pixels left of the anchor, or 30
    // when flipped.
    const float anchorX = item.flipX ? 1.0f - item.pivot.x : item.pivot.x;
    const float anchorY = item.flipY ? 1.0f - item.pivot.y : item.pivot.y;
    const SDL_FRect drawn{anchor.x - anchorX * size.x, anchor.y - anchorY * size.y, size.x, size.y};
    // SDL wants the turning point relative to the rectangle's top-left corner, not in screen
    // pixels.
    const SDL_FPoint centre{anchorX * size.x, anchorY * size.y};
    int flip = SDL_FLIP_NONE;
    if (item.flipX) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (item.flipY) {
        flip |= SDL_FLIP_VERTICAL;
    }
    // The page is shared by every sprite on it, so the tint is set afresh for each draw.
    SDL_SetTextureColorMod(item.page, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(item.page, tint.a);
    SDL_RenderCopyExF(renderer, item.page, &*item.source, &drawn, -item.rotation, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

bool SameArea(const std::optional<SDL_FRect>& a, const std::optional<SDL_FRect>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    // Here both are set or both are absent, and two absent areas count as equal.
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

bool SameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// Field by field, leaving the callback out: copying one would allocate.
void CopyFields(DrawItem& item, const DrawItem& from) {
    item.kind = from.kind;
    // Shares ownership, so the texture stays alive while the copy exists and no new texture can
    // turn up at the same address and compare as equal.
    item.texture = from.texture;
    item.source = from.source;
    item.center = from.center;
    item.size = from.size;
    item.rotation = from.rotation;
    item.tint = from.tint;
    item.flipX = from.flipX;
    item.flipY = from.flipY;
    item.lineWidth = from.lineWidth;
    item.depth = from.depth;
    item.page = from.page;
    item.pivot = from.pivot;
    // The reused item may hold values from earlier, so these are reset rather than skipped. The
    // copy is then fit for comparing and measuring, but a callback in it draws nothing.
    item.draw = nullptr;
    item.keepAlive = nullptr;
    item.contentKey = from.contentKey;
    item.drawnArea = from.drawnArea;
    item.still = from.still;
}

// Compares exactly, with no tolerance. The callback and `keepAlive` are left out because copies
// have neither; the content key stands in for them. A new field of DrawItem that affects the
// picture belongs both here and in CopyFields.
bool SameItem(const DrawItem& a, const DrawItem& b) {
    // Checking `a` alone is enough: if only `b` is a callback without a key, the kinds or the keys
    // differ below.
    if (a.kind == DrawKind::Callback && a.contentKey == 0) {
        return false;
    }
    return a.kind == b.kind && a.texture == b.texture && a.page == b.page && SameRect(a.source, b.source) &&
           a.center == b.center && a.size == b.size && a.rotation == b.rotation && a.tint == b.tint &&
           a.flipX == b.flipX && a.flipY == b.flipY && a.lineWidth == b.lineWidth && a.depth == b.depth &&
           a.pivot.x == b.pivot.x && a.pivot.y == b.pivot.y && a.contentKey == b.contentKey &&
           SameArea(a.drawnArea, b.drawnArea) && a.still == b.still;
}

// The pixels SDL's software renderer covers for a straight copy or fill of `rect`: it cuts the corner
// and the size to whole pixels separately, towards zero (a fill to at least `minSize`).
PixelBox ExactBox(const SDL_FRect& rect, int minSize, const PixelBox& canvas) {
    const float limit = 1e6f;
    // NaN, huge or negative values fall back to the whole canvas, which can only repaint too much,
    // and the conversions to int below stay within range.
    if (!(std::abs(rect.x) < limit && std::abs(rect.y) < limit && std::abs(rect.w) < limit &&
          std::abs(rect.h) < limit) ||
        rect.w < 0.0f || rect.h < 0.0f) {
        return canvas;
    }
    // For example, x = 10.7 and w = 5.9 cover pixels 10 up to but not including 15. Rounding the
    // right edge of 16.6 instead would give a different box.
    const int x = static_cast<int>(rect.x);
    const int y = static_cast<int>(rect.y);
    const PixelBox box{x, y, x + std::max(static_cast<int>(rect.w), minSize),
                       y + std::max(static_cast<int>(rect.h), minSize)};
    // A rectangle outside the canvas comes out with its edges crossed, which PixelBox treats as
    // empty.
    return box.ClippedTo(canvas);
}

// Grows a float rectangle, turned by `degrees` about `pivot` (screen pixels), to the whole pixels
// around it, with `margin` pixels more on every side.
PixelBox BoxAround(SDL_FRect rect, float degrees, SDL_FPoint pivot, int margin, const PixelBox& canvas) {
    // Ordering the edges first lets a negative width or height through as the same area.
    float x0 = std::min(rect.x, rect.x + rect.w);
    float x1 = std::max(rect.x, rect.x + rect.w);
    float y0 = std::min(rect.y, rect.y + rect.h);
    float y1 = std::max(rect.y, rect.y + rect.h);
    if (degrees != 0.0f) {
        const double radians = degrees * std::numbers::pi / 180.0;
        const auto c = static_cast<float>(std::cos(radians));
        const auto s = static_cast<float>(std::sin(radians));
        // The box has to hold all four turned corners: 40 by 10 pixels centred on (100, 100) and
        // turned by 90 degrees span x 95 to 105 and y 80 to 120.
        const SDL_FPoint corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        // The corner loop passes each new value as the second argument of std::min and std::max,
        // which then ignore a NaN. A rectangle with only NaN corners therefore keeps these
        // infinities and is caught by the finite check below.
        x0 = y0 = std::numeric_limits<float>::infinity();
        x1 = y1 = -std::numeric_limits<float>::infinity();
        for (const SDL_FPoint& p : corners) {
            const float dx = p.x - pivot.x;
            const float dy = p.y - pivot.y;
            const float x = pivot.x + dx * c + dy * s;
            const float y = pivot.y - dx * s + dy * c;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
        return canvas;
    }
    // Far outside the canvas nothing is drawn; clamping first keeps the conversion to int defined.
    const auto whole = [](float v, float low, float high) { return std::clamp(v, low, high); };
    // The limits lie one pixel beyond the margin, so that a rectangle wholly outside stays outside
    // once the margin is added. On a canvas starting at 0 with margin 1, a right edge of -50 is
    // clamped to -2 and ends at -1, which clips to an empty box.
    const float lowX = static_cast<float>(canvas.x0 - margin - 1);
    const float highX = static_cast<float>(canvas.x1 + margin + 1);
    const float lowY = static_cast<float>(canvas.y0 - margin - 1);
    const float highY = static_cast<float>(canvas.y1 + margin + 1);
    // Low edges round down and high edges round up, then the margin is added: 10.3 to 20.2 with
    // margin 1 becomes 9 to 22.
    const PixelBox box{static_cast<int>(std::floor(whole(x0, lowX, highX))) - margin,
                       static_cast<int>(std::floor(whole(y0, lowY, highY))) - margin,
                       static_cast<int>(std::ceil(whole(x1, lowX, highX))) + margin,
                       static_cast<int>(std::ceil(whole(y1, lowY, highY))) + margin};
    return box.ClippedTo(canvas);
}

}  // namespace

void DrawQueue::Submit(DrawLayer layer, DrawItem item) {
    // The position in the list is the submission order, which later settles equal depths. A layer
    // value outside the enum makes at() throw.
    _layers.at(LayerIndex(layer)).push_back(std::move(item));
}

void DrawQueue::Clear() {
    for (auto& layer : _layers) {
        // Clearing keeps the vector's capacity, so the next frame can refill it without
        // allocating.
        layer.clear();
    }
}

std::size_t DrawQueue::Count(DrawLayer layer) const {
    return _layers.at(LayerIndex(layer)).size();
}

// Builds its own list and leaves `_order` alone. The pointers lead into the layer and are good
// only until the queue is changed.
std::vector<const DrawItem*> DrawQueue::Ordered(DrawLayer layer) const {
    const std::vector<DrawItem>& items = _layers.at(LayerIndex(layer));
    std::vector<const DrawItem*> ordered;
    ordered.reserve(items.size());
    for (const DrawItem& item : items) {
        ordered.push_back(&item);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const DrawItem* a, const DrawItem* b) { return a->depth > b->depth; });
    return ordered;
}

// Leaves in `_order` the indices of this layer's items, first to be drawn first, replacing
// whatever layer was there. It does so even on a const queue, so callers must not hold on to an
// earlier order.
void DrawQueue::SortLayer(std::size_t layer) const {
    const std::vector<DrawItem>& items = _layers.at(layer);
    _order.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        _order[i] = static_cast<std::uint32_t>(i);
    }
    // Ties broken by submission order: the order of a stable sort, without its buffer.
    std::sort(_order.begin(), _order.end(), [&items](std::uint32_t a, std::uint32_t b) {
        // Depths 1, 5, 1 give the order 1, 0, 2: the deepest first, then the two equal ones as
        // submitted.
        if (items[a].depth != items[b].depth) {
            return items[a].depth > items[b].depth;
        }
        return a < b;
    });
}

// `skipWorld` leaves out that many items from the front of the sorted World layer, such as those
// DrawStillPrefix has drawn. The other layers are drawn whole.
void DrawQueue::Draw(SDL_Renderer* renderer, const WorldCamera& camera, std::size_t skipWorld) const {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (DrawLayer layer : {DrawLayer::World, DrawLayer::Ui, DrawLayer::Overlay}) {
        const std::size_t index = LayerIndex(layer);
        SortLayer(index);
        const std::vector<DrawItem>& items = _layers[index];
        // Capped, so a skip larger than the layer draws none of it.
        const std::size_t first = layer == DrawLayer::World ? std::min(skipWorld, _order.size()) : 0;
        for (std::size_t k = first; k < _order.size(); ++k) {
            // A null camera means that the item's position and size are already in logical pixels.
            DrawOne(renderer, items[_order[k]], layer == DrawLayer::World ? &camera : nullptr);
        }
    }
}

// Counts the still items that come before the first other item in drawing order. Counting stops
// there because a later still item lies over something that may move: still, still, moving, still
// gives 2.
std::size_t DrawQueue::StillPrefix() const {
    const std::size_t world = LayerIndex(DrawLayer::World);
    SortLayer(world);
    const std::vector<DrawItem>& items = _layers[world];
    std::size_t count = 0;
    while (count < _order.size()) {
        const DrawItem& item = items[_order[count]];
        // A callback without a key could draw anything: it cannot be kept.
        if (!item.still || (item.kind == DrawKind::Callback && item.contentKey == 0)) {
            break;
        }
        ++count;
    }
    return count;
}

void DrawQueue::DrawStillPrefix(SDL_Renderer* renderer, const WorldCamera& camera, std::size_t count) const {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const std::size_t world = LayerIndex(DrawLayer::World);
    SortLayer(world);
    for (std::size_t k = 0; k < std::min(count, _order.size()); ++k) {
        DrawOne(renderer, _layers[world][_order[k]], &camera);
    }
}

// `other` must have been filled by CopyStillPrefix, whose items already lie in drawing order; that
// is why only this queue's side goes through `_order`. `count` must not exceed this queue's World
// items.
bool DrawQueue::StillPrefixSameAs(std::size_t count, const DrawQueue& other) const {
    const std::size_t world = LayerIndex(DrawLayer::World);
    const std::vector<DrawItem>& theirs = other._layers[world];
    if (theirs.size() != count) {
        return false;
    }
    SortLayer(world);
    for (std::size_t k = 0; k < count; ++k) {
        if (!SameItem(_layers[world][_order[k]], theirs[k])) {
            return false;
        }
    }
    return true;
}

void DrawQueue::CopyStillPrefix(const DrawQueue& from, std::size_t count) {
    // Empties every layer, so `from` has to be a different queue.
    Clear();
    const std::size_t world = LayerIndex(DrawLayer::World);
    from.SortLayer(world);
    std::vector<DrawItem>& mine = _layers[world];
    mine.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        // Stored in sorted order, unlike CopyFrom, so that the comparisons can walk the copy
        // without sorting it.
        CopyFields(mine[k], from._layers[world][from._order[k]]);
    }
}

void DrawQueue::DrawOne(SDL_Renderer* renderer, const DrawItem& item, const WorldCamera* camera) {
    if (camera != nullptr) {
        // Only position and size are scaled: 2 units at 50 pixels per unit become 100 pixels,
        // while the line width stays in pixels.
        DrawPlaced(renderer, item, camera->WorldToScreen(item.center), item.size * camera->PixelsPerUnit());
    } else {
        DrawPlaced(renderer, item, item.center, item.size);
    }
}

// Appends to `placed` without clearing it, in the order Draw would paint. The entries point into
// this queue, so it must not change while they are in use.
void DrawQueue::Place(std::vector<PlacedItem>& placed, const WorldCamera& camera, std::size_t skipWorld,
                      const PixelBox& canvas) const {
    for (DrawLayer layer : {DrawLayer::World, DrawLayer::Ui, DrawLayer::Overlay}) {
        const std::size_t index = LayerIndex(layer);
        SortLayer(index);
        const std::vector<DrawItem>& items = _layers[index];
        const WorldCamera* view = layer == DrawLayer::World ? &camera : nullptr;
        const std::size_t first = layer == DrawLayer::World ? std::min(skipWorld, _order.size()) : 0;
        for (std::size_t k = first; k < _order.size(); ++k) {
            const DrawItem& item = items[_order[k]];
            placed.push_back({&item, layer, DrawnBox(item, view, canvas), false});
        }
    }
}

void DrawQueue::PlaceStillPrefix(std::vector<PlacedItem>& placed, const WorldCamera& camera,
                                 std::size_t first, std::size_t count, const PixelBox& canvas) const {
    const std::size_t world = LayerIndex(DrawLayer::World);
    SortLayer(world);
    // `count` is the end of the range, not its length: first 3 and count 5 place items 3 and 4.
    for (std::size_t k = first; k < std::min(count, _order.size()); ++k) {
        const DrawItem& item = _layers[world][_order[k]];
        placed.push_back({&item, DrawLayer::World, DrawnBox(item, &camera, canvas), false});
    }
}

// Answers false when the kept items cannot be matched one to one, or when an item before
// `unchangedFirst` has changed. Items are checked in ascending order, so a false answer leaves
// `region` untouched.
bool DrawQueue::AddChangedStillItems(std::size_t count, std::size_t unchangedFirst, const DrawQueue& kept,
                                     const WorldCamera& camera, const PixelBox& canvas,
                                     DirtyRegion& region) const {
    const std::size_t world = LayerIndex(DrawLayer::World);
    const std::vector<DrawItem>& theirs = kept._layers[world];
    SortLayer(world);
    if (theirs.size() != count || _order.size() < count) {
        return false;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const DrawItem& mine = _layers[world][_order[k]];
        if (!SameItem(mine, theirs[k])) {
            if (k < unchangedFirst) {
                return false;
            }
            // Both places need painting: the new one to show the item, the old one to uncover what
            // it hid. Both are measured with the same camera, so the kept items must have been
            // drawn with that one too.
            region.Add(DrawnBox(mine, &camera, canvas));
            region.Add(DrawnBox(theirs[k], &camera, canvas));
        }
    }
    return true;
}

// Gives the canvas pixels an item may touch. The tint is not considered, so a fully transparent
// item still gets its box.
PixelBox DrawQueue::DrawnBox(const DrawItem& item, const WorldCamera* camera, const PixelBox& canvas) {
    // A turned picture is drawn through a rotated copy, and shapes as triangles, whose edges SDL
    // rounds more loosely: a margin round them. Straight pictures and fills get the exact pixels
    // SDL's software renderer gives them, so that tiles side by side do not overlap.
    constexpr int kMargin = 1;
    constexpr int kTurnedMargin = 3;
    if (item.kind == DrawKind::Callback) {
        if (!item.drawnArea) {
            return canvas;
        }
        // The area is already in canvas pixels, so the camera is not applied even to World items.
        return BoxAround(*item.drawnArea, 0.0f, {}, kMargin, canvas);
    }
    const Vec2 center = camera != nullptr ? camera->WorldToScreen(item.center) : item.center;
    const Vec2 size = camera != nullptr ? item.size * camera->PixelsPerUnit() : item.size;
    const int margin = item.rotation != 0.0f ? kTurnedMargin : kMargin;
    switch (item.kind) {
        case DrawKind::Sprite: {
            if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
                return {};  // DrawAtlasSprite draws nothing
            }
            // As DrawAtlasSprite places it.
            const float anchorX = item.flipX ? 1.0f - item.pivot.x : item.pivot.x;
            const float anchorY = item.flipY ? 1.0f - item.pivot.y : item.pivot.y;
            const SDL_FRect drawn{center.x - anchorX * size.x, center.y - anchorY * size.y, size.x, size.y};
            if (item.rotation == 0.0f) {
                // With a minimum of 0, a picture less than a pixel wide gives an empty box.
                return ExactBox(drawn, 0, canvas);
            }
            return BoxAround(drawn, item.rotation, {center.x, center.y}, margin, canvas);
        }
        case DrawKind::Texture: {
            const SDL_FRect drawn{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
            if (item.rotation == 0.0f) {
                return ExactBox(drawn, 0, canvas);
            }
            return BoxAround(drawn, item.rotation, {center.x, center.y}, margin, canvas);
        }
        case DrawKind::FilledRect:
            if (item.rotation == 0.0f) {
                // As DrawShape fills it; a fill is at least one pixel wide.
                const Vec2 half{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
                return ExactBox({center.x - half.x, center.y - half.y, half.x * 2.0f, half.y * 2.0f}, 1,
                                canvas);
            }
            break;
        case DrawKind::OutlineRect:
        case DrawKind::FilledCircle:
        case DrawKind::OutlineCircle:
        // Handled before the switch; listed so that the switch names every kind.
        case DrawKind::Callback:
            break;
    }
    // Outlines, circles and turned rectangles end up here. A circle 20 pixels across at (50, 50)
    // gives 39 to 61 on both axes, margin included.
    const SDL_FRect drawn{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    return BoxAround(drawn, item.rotation, {center.x, center.y}, margin, canvas);
}

bool DrawQueue::SameLook(const DrawItem& a, const DrawItem& b) {
    return SameItem(a, b);
}

// Compares in submission order without sorting, so the same items submitted in another order count
// as a change.
bool DrawQueue::SameAs(const DrawQueue& other) const {
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        const std::vector<DrawItem>& mine = _layers[layer];
        const std::vector<DrawItem>& theirs = other._layers[layer];
        if (mine.size() != theirs.size()) {
            return false;
        }
        for (std::size_t i = 0; i < mine.size(); ++i) {
            if (!SameItem(mine[i], theirs[i])) {
                return false;
            }
        }
    }
    return true;
}

void DrawQueue::CopyFrom(const DrawQueue& other) {
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        std::vector<DrawItem>& mine = _layers[layer];
        const std::vector<DrawItem>& theirs = other._layers[layer];
        // Resizing keeps the items already there, and CopyFields then overwrites them in place.
        // Submission order is kept, as SameAs needs.
        mine.resize(theirs.size());
        for (std::size_t i = 0; i < theirs.size(); ++i) {
            CopyFields(mine[i], theirs[i]);
        }
    }
}

// Expects the centre and size in screen pixels; the item's own `center` and `size` may still be in
// world units.
void DrawQueue::DrawPlaced(SDL_Renderer* renderer, const DrawItem& item, Vec2 center, Vec2 size) {
    switch (item.kind) {
        case DrawKind::Texture:
            DrawTexture(renderer, item, center, size);
            break;
        case DrawKind::Sprite:
            DrawAtlasSprite(renderer, item, center, size);
            break;
        case DrawKind::FilledRect:
        case DrawKind::OutlineRect:
        case DrawKind::FilledCircle:
        case DrawKind::OutlineCircle:
            DrawShape(renderer, item, center, size);
            break;
        case DrawKind::Callback:
            // Calling an empty std::function would throw, and items made by CopyFields have none.
            if (item.draw) {
                item.draw(renderer);
                // A callback may leave its own blend mode behind; the next item expects blending.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            }
            break;
    }
}

}  // namespace engine
