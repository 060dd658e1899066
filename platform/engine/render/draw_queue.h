// Collects this frame's draw items by layer and draws them: the World layer through the world camera,
// then the UI canvas, then overlays. Within a layer larger depth is drawn first, so a smaller depth
// lands on top; items of equal depth keep their submission order.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <vector>

#include "platform/engine/render/draw_item.h"
#include "platform/engine/render/world_camera.h"

namespace engine {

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
    void Draw(SDL_Renderer* renderer, const WorldCamera& camera) const;

  private:
    static void DrawOne(SDL_Renderer* renderer, const DrawItem& item, Vec2 center, Vec2 size);

    std::array<std::vector<DrawItem>, 3> _layers;
};

}  // namespace engine
