/*
 * Turns a loaded Tiled map into the layers the game reads. The constructor checks each layer's
 * tileset, trims the layer to its used cells, stores it with its id offset and widens the common
 * bounds. GetTileData then answers in coordinates that start at the lower left of those bounds,
 * building a cell's tiles on first request and caching them. Load and LoadAsset differ in how they
 * find the file and end in the same constructor.
 */
#include "game/level/tile_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/engine/assets/assets.h"
#include "platform/engine/log/log_escape.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/tilemap/tiled_map_loader.h"

namespace game {

namespace {

// Joins names for a message: a and b give 'a', 'b'.
std::string Quoted(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "'" : ", '") + name + "'";
    }
    return text;
}

}  // namespace

AuthoringErrorSink LogAuthoringErrors() {
    // The messages quote names from the map file.
    return [](const std::string& message) { engine::PlatformLog::Error(engine::EscapeForLog(message)); };
}

TileMap::TileMap(const engine::TiledMap& map, std::string source, const AuthoringErrorSink& errors)
    : _source(std::move(source)) {
    std::optional<engine::CellRect> used;
    for (const engine::TileLayer& layer : map.Layers()) {
        const std::vector<std::string> tilesets = layer.UsedTilesets();
        if (tilesets.empty()) {
            continue;
        }
        if (tilesets.size() > 1) {
            if (errors) {
                errors(
                    fmt::format("Map {0}: layer '{1}' mixes the tilesets {2}; a layer must use one "
                                "tileset, so the layer is skipped",
                                _source, layer.Name(), Quoted(tilesets)));
            }
            continue;
        }
        const std::string& tileset = tilesets.front();
        // Dropped before the bounds are touched, so score tiles never widen the map.
        if (tileset == kScoreTileset) {
            continue;
        }
        int32_t offset = 0;
        if (tileset == kTileset) {
            offset = kTilesetOffset;
        } else if (tileset == kTeleportTileset) {
            offset = kTeleportTilesetOffset;
        } else {
            if (errors) {
                errors(
                    fmt::format("Map {0}: layer '{1}' uses the tileset '{2}', which the game does not "
                                "read (only '{3}', '{4}' and '{5}'); the layer is skipped",
                                _source, layer.Name(), tileset, kTileset, kTeleportTileset, kScoreTileset));
            }
            continue;
        }
        // Scanning each side inward from the declared edge up to the first line holding a tile
        // lands exactly on the layer's used bounds.
        const engine::CellRect layerUsed = *layer.UsedBounds();
        // The first kept layer sets the bounds and later ones widen them: x from 3 to 5 joined
        // with 4 to 9 gives 3 to 9.
        used = used ? used->United(layerUsed) : layerUsed;
        // Checked as the bounds grow, before this layer's cells are copied.
        CheckSize(*used);
        // Only the used part is kept: a layer declared far larger than its tiles costs nothing.
        engine::TileLayer kept(layer.Name(), layerUsed, layer.IsVisible());
        for (const engine::PlacedTile& tile : layer.NonEmptyCells()) {
            kept.SetCell(tile.X, tile.Y, tile.Cell);
        }
        _tileMaps.push_back(std::move(kept));
        // Pushed together with the layer, since GetTileData pairs the two lists by index.
        _tilesetOffsets.push_back(offset);
    }
    // With no kept layer the default bounds of 0 to -1 remain, which make Width and Height 0.
    if (!used) {
        return;
    }
    _minX = used->MinX();
    _maxX = used->MaxX();
    _minY = used->MinY();
    _maxY = used->MaxY();
}

void TileMap::CheckSize(const engine::CellRect& bounds) const {
    // The product is taken in 64 bits, as a span of 100000 by 100000 would overflow 32.
    if (int64_t{bounds.Width} * bounds.Height > kMaxCells) {
        throw std::runtime_error(fmt::format("Map {0} is too large: its tiles span {1} x {2} cells", _source,
                                             bounds.Width, bounds.Height));
    }
}

TileMap TileMap::Load(const std::filesystem::path& file, const AuthoringErrorSink& errors) {
    return TileMap(engine::TiledMapLoader::Load(file), file.string(), errors);
}

TileMap TileMap::LoadAsset(std::string_view assetPath, const AuthoringErrorSink& errors) {
    const std::filesystem::path file = engine::Assets::Resolve(assetPath, {".tmx"});
    return TileMap(engine::TiledMapLoader::Load(file, engine::Assets::Root()), file.string(), errors);
}

const TileDataList& TileMap::GetTileData(int32_t x, int32_t y) const {
    static const TileDataList kNothing;
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return kNothing;
    }
    // x is below Width() here, so no two cells share a key: at width 7, (6, 0) gives 6 and (0, 1)
    // gives 7.
    const int64_t key = int64_t{y} * Width() + x;
    auto cached = _cachedTilesData.find(key);
    if (cached != _cachedTilesData.end()) {
        return cached->second;
    }
    TileDataList tiles;
    for (size_t i = 0; i < _tileMaps.size(); ++i) {
        // Layers keep their own coordinates: with _minX at 3, map column 0 reads layer column 3.
        const engine::TileCell cell = _tileMaps[i].GetCell(_minX + x, _minY + y);
        if (!cell.IsEmpty()) {
            tiles.push_back(std::make_shared<TileData>(TileData::FromCell(cell, _tilesetOffsets[i])));
        }
    }
    // The returned reference stays valid as more cells are cached, since unordered_map does not
    // move its elements on a rehash.
    return _cachedTilesData.emplace(key, std::move(tiles)).first->second;
}

}  // namespace game
