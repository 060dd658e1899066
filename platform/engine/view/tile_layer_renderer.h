// Draws a tile layer at its node: one sprite per draw record of the layer, centred on its cell
// (cell (x, y) sits at node position + (x, y) tiles; tile centres are whole numbers), turned and
// mirrored by the cell's Tiled flags. The sprite of a cell is named by a pattern over the cell's
// tileset and tile id, "Tiles/{id}" by default, so a tileset drawn as an atlas needs no table.
//
// What is drawn is the layer's draw records, so edits show once the layer is rebuilt; by default
// the renderer rebuilds a dirty layer itself before drawing it. Tile layers draw on the World layer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/tilemap/tile_layer.h"
#include "platform/engine/view/sprite_lookup.h"
#include "platform/engine/view/view_context.h"

namespace engine {

class TileLayerRenderer : public Behaviour {
  public:
    /// Draws `layer`, which must outlive the renderer. `namePattern` may use {id} (the tile id within
    /// its tileset) and {tileset} (the tileset's name); throws std::invalid_argument("namePattern")
    /// when it names anything else or is not a valid pattern.
    TileLayerRenderer(Node& node, const ViewContext& view, TileLayer& layer,
                      std::string namePattern = "Tiles/{id}");

    TileLayer& Layer() const { return *_layer; }
    const std::string& NamePattern() const { return _namePattern; }
    /// Same rule as the constructor; a bad pattern keeps the old one.
    void SetNamePattern(std::string namePattern);
    /// The sprite name the pattern gives a tile.
    std::string SpriteNameOf(const std::string& tileset, int32_t tileId) const;

    /// Whether a dirty layer is rebuilt before it is drawn (on by default). Off, edits wait for an
    /// explicit TileLayer::Rebuild.
    bool RebuildsWhenDirty() const { return _rebuildWhenDirty; }
    void SetRebuildsWhenDirty(bool rebuild) { _rebuildWhenDirty = rebuild; }

    /// Depth added per tile of height, so that lower rows can be drawn in front (0.01 for a layer
    /// of standing blocks, as actors use); 0 by default, every cell at the node's depth.
    float RowDepth() const { return _rowDepth; }
    void SetRowDepth(float depthPerTile) { _rowDepth = depthPerTile; }
    /// Multiplied with the node's world tint.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    void Draw(DrawQueue& queue) override;

  private:
    void RefreshNames();

    ViewContext _view;
    TileLayer* _layer;
    std::string _namePattern;
    bool _rebuildWhenDirty = true;
    float _rowDepth = 0.0f;
    Color _tint = Color::White();
    /// Sprite names of the draw records, worked out once per rebuild of the layer.
    std::vector<std::string> _names;
    uint64_t _namesRevision = 0;
    bool _namesValid = false;
    SpriteLookup _lookup;
};

}  // namespace engine
