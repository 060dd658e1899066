/*
 * Keeps a map's tilesets and layers in two vectors, in the order they were added, and answers
 * lookups by scanning from the front. Tilesets can only enter through AddTileset, which refuses
 * overlapping gid ranges, so a gid matches at most one of them. Layers are stored unchecked.
 * Lookups return pointers into the vectors, so a later add of the same kind may leave them
 * dangling.
 */
#include "platform/engine/tilemap/tiled_map.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {

void CheckSide(int32_t value, const char* name) {
    if (value < 1 || value > TiledMap::kMaxSide) {
        throw std::invalid_argument(name);
    }
}

}  // namespace

TiledMap::TiledMap(int32_t width, int32_t height, int32_t tileWidth, int32_t tileHeight)
    : _width(width), _height(height), _tileWidth(tileWidth), _tileHeight(tileHeight) {
    // The first bad value decides the exception. A default-constructed map skips these checks and
    // keeps all four sizes at 0.
    CheckSide(width, "width");
    CheckSide(height, "height");
    CheckSide(tileWidth, "tileWidth");
    CheckSide(tileHeight, "tileHeight");
}

const TiledTileset* TiledMap::FindTileset(std::string_view name) const {
    for (const TiledTileset& tileset : _tilesets) {
        if (tileset.Name == name) {
            return &tileset;
        }
    }
    return nullptr;
}

const TiledTileset* TiledMap::TilesetForGid(uint32_t gid) const {
    for (const TiledTileset& tileset : _tilesets) {
        if (tileset.ContainsGid(gid)) {
            return &tileset;
        }
    }
    return nullptr;
}

void TiledMap::AddTileset(TiledTileset tileset) {
    const std::string quoted = "'" + tileset.Name + "'";
    if (tileset.Name.empty()) {
        throw std::invalid_argument("A tileset has no name");
    }
    if (FindTileset(tileset.Name) != nullptr) {
        throw std::invalid_argument("Tileset name " + quoted + " is used twice");
    }
    if (tileset.FirstGid < 1) {
        throw std::invalid_argument("Tileset " + quoted + " has firstgid " +
                                    std::to_string(tileset.FirstGid) + ", expected 1 or more");
    }
    if (tileset.TileCount < 0) {
        throw std::invalid_argument("Tileset " + quoted + " has a negative tile count");
    }
    // Gids are 28-bit numbers once the flag bits are taken off.
    const int64_t end = int64_t{tileset.FirstGid} + tileset.TileCount;
    // The end is exclusive and summed in 64 bits, so a large first gid plus count can't overflow.
    // First gid 1 with 268435455 tiles ends at exactly 2^28 and still passes.
    if (end > int64_t{1} << 28) {
        throw std::invalid_argument("Tileset " + quoted + " reaches beyond the largest tile gid");
    }
    for (const TiledTileset& other : _tilesets) {
        const int64_t otherEnd = int64_t{other.FirstGid} + other.TileCount;
        // Both ranges are half-open: after gids 1 to 100 (end 101), a tileset starting at 101
        // fits, while one starting at 100 is refused.
        if (tileset.FirstGid < otherEnd && other.FirstGid < end) {
            throw std::invalid_argument("Tileset " + quoted + " (gids " + std::to_string(tileset.FirstGid) +
                                        " to " + std::to_string(end - 1) + ") overlaps tileset '" +
                                        other.Name + "'");
        }
    }
    // Every check throws before this point, so a refused tileset leaves the map unchanged.
    _tilesets.push_back(std::move(tileset));
}

const TileLayer* TiledMap::FindLayer(std::string_view name) const {
    for (const TileLayer& layer : _layers) {
        if (layer.Name() == name) {
            return &layer;
        }
    }
    return nullptr;
}

TileLayer* TiledMap::FindLayer(std::string_view name) {
    // as_const selects the const overload; without it this function would call itself endlessly.
    return const_cast<TileLayer*>(std::as_const(*this).FindLayer(name));
}

void TiledMap::AddLayer(TileLayer layer) {
    _layers.push_back(std::move(layer));
}

std::optional<CellRect> TiledMap::UsedBounds() const {
    std::optional<CellRect> used;
    for (const TileLayer& layer : _layers) {
        if (const std::optional<CellRect> layerUsed = layer.UsedBounds()) {
            // The first layer with tiles supplies the starting rectangle and later ones extend it;
            // layers without tiles are skipped.
            used = used ? used->United(*layerUsed) : *layerUsed;
        }
    }
    return used;
}

}  // namespace engine
