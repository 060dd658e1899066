// Collects this frame's draw items by layer and draws them: the World layer through the world camera,
// then the UI canvas, then overlays. Within a layer larger depth is drawn first, so a smaller depth
// lands on top; items of equal depth keep their submission order. Once the queue's buffers have grown
// to a frame's size, queuing, ordering and drawing the next frames allocate nothing (callback items
// aside, whose std::function may).
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/render/dirty_region.h"
#include "platform/engine/render/draw_item.h"
#include "platform/engine/render/world_camera.h"

namespace engine {

/// An item in drawing order with the pixels it may touch.
struct PlacedItem {
    const DrawItem* item = nullptr;
    DrawLayer layer = DrawLayer::World;
    PixelBox box;
    /// Set while painting a frame's changes: the item is drawn again.
    bool repaint = false;
};

class DrawQueue {
  public:
    /// Queues an item for the next Draw.
    void Submit(DrawLayer layer, DrawItem item);
    /// Forgets every queued item.
    void Clear();
    /// Number of items queued on a layer.
    std::size_t Count(DrawLayer layer) const;
    /// Items of a layer in drawing order (pointers valid until the queue changes).
    std::vector<const DrawItem*> Ordered(DrawLayer layer) const;
    /// Draws every layer in order onto `renderer`; the items stay queued (a screenshot may draw them
    /// again). A callback that throws is not caught here.
    void Draw(SDL_Renderer* renderer, const WorldCamera& camera) const { Draw(renderer, camera, 0); }
    /// Draws every layer but the first `skipWorld` items of the World layer in drawing order (those
    /// already on the canvas from a cached picture).
    void Draw(SDL_Renderer* renderer, const WorldCamera& camera, std::size_t skipWorld) const;
    /// How many World items at the start of the drawing order are still (DrawItem::still).
    std::size_t StillPrefix() const;
    /// Draws only the first `count` World items in drawing order.
    void DrawStillPrefix(SDL_Renderer* renderer, const WorldCamera& camera, std::size_t count) const;
    /// Whether the first `count` World items in drawing order equal the items of `other`'s World layer.
    bool StillPrefixSameAs(std::size_t count, const DrawQueue& other) const;
    /// Becomes a copy (without callbacks) of the first `count` World items of `from` in drawing order.
    void CopyStillPrefix(const DrawQueue& from, std::size_t count);
    /// Draws one item as a queue would, for callbacks that place a plain item only when painting.
    static void DrawOne(SDL_Renderer* renderer, const DrawItem& item, const WorldCamera* camera);

    /// Appends this queue's items in drawing order, leaving out the first `skipWorld` World items,
    /// each with the pixels of a `canvas`-sized canvas it may touch (World items placed by `camera`).
    void Place(std::vector<PlacedItem>& placed, const WorldCamera& camera, std::size_t skipWorld,
               const PixelBox& canvas) const;
    /// Appends the World items from `first` to before `count` in drawing order, placed as Place does.
    void PlaceStillPrefix(std::vector<PlacedItem>& placed, const WorldCamera& camera, std::size_t first,
                          std::size_t count, const PixelBox& canvas) const;
    /// Adds to `region` the pixels of the first `count` World items in drawing order that differ from
    /// the items of `kept`'s World layer (a CopyStillPrefix copy) at the same places, old and new
    /// (World items placed by `camera`). False when `kept` holds another count or one of the first
    /// `unchangedFirst` items differs.
    bool AddChangedStillItems(std::size_t count, std::size_t unchangedFirst, const DrawQueue& kept,
                              const WorldCamera& camera, const PixelBox& canvas, DirtyRegion& region) const;
    /// The whole logical pixels an item may touch when drawn (World items through `camera`), a
    /// little larger than what it covers so that SDL's rounding stays inside; the whole `canvas` for
    /// a callback that does not say where it draws.
    static PixelBox DrawnBox(const DrawItem& item, const WorldCamera* camera, const PixelBox& canvas);
    /// Whether two items paint the same pixels (a callback without a content key never does).
    static bool SameLook(const DrawItem& a, const DrawItem& b);

    /// Whether painting this queue would give the same picture as painting `other`: the same items
    /// in the same order, with no callback that lacks a content key.
    bool SameAs(const DrawQueue& other) const;
    /// Becomes a copy of `other` good for SameAs, not for drawing: callbacks are left out. Allocates
    /// only while it grows.
    void CopyFrom(const DrawQueue& other);

  private:
    static void DrawPlaced(SDL_Renderer* renderer, const DrawItem& item, Vec2 center, Vec2 size);
    void SortLayer(std::size_t layer) const;

    std::array<std::vector<DrawItem>, 3> _layers;
    // Drawing order of the layer being drawn: kept between frames so it allocates only while it grows.
    mutable std::vector<std::uint32_t> _order;
};

}  // namespace engine
