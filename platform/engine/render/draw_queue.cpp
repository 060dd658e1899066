#include "platform/engine/render/draw_queue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

std::size_t LayerIndex(DrawLayer layer) {
    return static_cast<std::size_t>(layer);
}

SDL_Color ToSdl(Color color) {
    return {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)};
}

// Enough segments that a rim looks round at its size, without wasting triangles on dots.
int RimSegments(Vec2 halfSize) {
    return std::clamp(static_cast<int>(halfSize.x), 16, 96);
}

// Corners or rim points of a shape relative to its centre, before rotation, in screen pixels. A
// ring's inner rim must have as many points as its outer one, so circles take the count given.
std::vector<SDL_FPoint> Outline(DrawKind kind, Vec2 halfSize, int segments) {
    std::vector<SDL_FPoint> points;
    if (kind == DrawKind::FilledRect || kind == DrawKind::OutlineRect) {
        points = {{-halfSize.x, -halfSize.y},
                  {halfSize.x, -halfSize.y},
                  {halfSize.x, halfSize.y},
                  {-halfSize.x, halfSize.y}};
        return points;
    }
    points.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / segments;
        points.push_back({static_cast<float>(halfSize.x * std::cos(angle)),
                          static_cast<float>(halfSize.y * std::sin(angle))});
    }
    return points;
}

// Turns shape-local points into screen points: rotated counter-clockwise on screen, then moved to centre.
void Place(std::vector<SDL_FPoint>& points, Vec2 center, float degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    for (SDL_FPoint& p : points) {
        // Screen y points down, so a counter-clockwise turn takes +x towards -y.
        const float x = p.x * c + p.y * s;
        const float y = -p.x * s + p.y * c;
        p = {center.x + x, center.y + y};
    }
}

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
        SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &rect);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }

    const int segments = RimSegments(half);
    std::vector<SDL_FPoint> outer = Outline(item.kind, half, segments);
    Place(outer, center, item.rotation);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const int count = static_cast<int>(outer.size());
    if (filled) {
        for (const SDL_FPoint& p : outer) {
            vertices.push_back({p, color, {0.0f, 0.0f}});
        }
        for (int i = 1; i + 1 < count; ++i) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
    } else {
        const float thickness = std::max(item.lineWidth, 0.0f);
        std::vector<SDL_FPoint> inner = Outline(
            item.kind, {std::max(half.x - thickness, 0.0f), std::max(half.y - thickness, 0.0f)}, segments);
        Place(inner, center, item.rotation);
        for (int i = 0; i < count; ++i) {
            vertices.push_back({outer[i], color, {0.0f, 0.0f}});
            vertices.push_back({inner[i], color, {0.0f, 0.0f}});
        }
        for (int i = 0; i < count; ++i) {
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
    SDL_RenderCopyExF(renderer, native, source, &dst, -item.rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

void DrawQueue::Submit(DrawLayer layer, DrawItem item) {
    _layers.at(LayerIndex(layer)).push_back(std::move(item));
}

void DrawQueue::Clear() {
    for (auto& layer : _layers) {
        layer.clear();
    }
}

std::size_t DrawQueue::Count(DrawLayer layer) const {
    return _layers.at(LayerIndex(layer)).size();
}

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

void DrawQueue::Draw(SDL_Renderer* renderer, const WorldCamera& camera) const {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const float ppu = camera.PixelsPerUnit();
    for (DrawLayer layer : {DrawLayer::World, DrawLayer::Ui, DrawLayer::Overlay}) {
        for (const DrawItem* item : Ordered(layer)) {
            if (layer == DrawLayer::World) {
                DrawOne(renderer, *item, camera.WorldToScreen(item->center), item->size * ppu);
            } else {
                DrawOne(renderer, *item, item->center, item->size);
            }
        }
    }
}

void DrawQueue::DrawOne(SDL_Renderer* renderer, const DrawItem& item, Vec2 center, Vec2 size) {
    switch (item.kind) {
        case DrawKind::Texture:
            DrawTexture(renderer, item, center, size);
            break;
        case DrawKind::FilledRect:
        case DrawKind::OutlineRect:
        case DrawKind::FilledCircle:
        case DrawKind::OutlineCircle:
            DrawShape(renderer, item, center, size);
            break;
        case DrawKind::Callback:
            if (item.draw) {
                item.draw(renderer);
                // A callback may leave its own blend mode behind; the next item expects blending.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            }
            break;
    }
}

}  // namespace engine
