#pragma once

// An orthogonal Tiled map: its size in cells, its tile size in pixels, the tilesets it uses and its
// tile layers in file order. Cell y grows upwards: Tiled's top row of a map of height h is y = h - 1.
// TiledMapLoader reads one from a file; TiledMapWriter writes one back.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/tilemap/cell_rect.h"
#include "platform/engine/tilemap/tile_layer.h"
#include "platform/engine/tilemap/tiled_tileset.h"

namespace engine {

class TiledMap {
  public:
    /// Largest map side in cells.
    static constexpr int32_t kMaxSide = 1 << 16;

    TiledMap() = default;
    /// An empty map. Throws std::invalid_argument("width") / ("height") / ("tileWidth") /
    /// ("tileHeight") for values below 1 or above kMaxSide.
    TiledMap(int32_t width, int32_t height, int32_t tileWidth, int32_t tileHeight);

    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }
    int32_t TileWidth() const { return _tileWidth; }
    int32_t TileHeight() const { return _tileHeight; }

    const std::vector<TiledTileset>& Tilesets() const { return _tilesets; }
    /// The tileset with this name, or nullptr.
    const TiledTileset* FindTileset(std::string_view name) const;
    /// The tileset whose range holds the global id (flags stripped), or nullptr.
    const TiledTileset* TilesetForGid(uint32_t gid) const;
    /// Adds a tileset after the others. Throws std::invalid_argument with a message naming the
    /// tileset when its name is empty or taken, its first gid is below 1, its tile count is
    /// negative, or its gid range overlaps another tileset's.
    void AddTileset(TiledTileset tileset);

    /// The tile layers in file order.
    const std::vector<TileLayer>& Layers() const { return _layers; }
    std::vector<TileLayer>& Layers() { return _layers; }
    /// The first layer with this name, or nullptr.
    const TileLayer* FindLayer(std::string_view name) const;
    TileLayer* FindLayer(std::string_view name);
    void AddLayer(TileLayer layer);

    /// Smallest rectangle holding every non-empty cell of every layer; nothing when all are empty.
    std::optional<CellRect> UsedBounds() const;

  private:
    int32_t _width = 0;
    int32_t _height = 0;
    int32_t _tileWidth = 0;
    int32_t _tileHeight = 0;
    std::vector<TiledTileset> _tilesets;
    std::vector<TileLayer> _layers;
};

}  // namespace engine
