// A level's authored map as the game reads it: the Tiled layers whose tiles mean something to the
// game, each with the id offset of its tileset, trimmed to the cells that hold tiles. Map cell (0, 0)
// is the lowest, leftmost cell that holds a tile in some kept layer; y grows upwards and one cell is
// one world unit.
//
// A layer is kept when all its tiles come from "tileset" (ids as they are) or "teleport_tileset"
// (ids moved up by 100). Layers of "score_tileset" are dropped without a word. A layer of any other
// tileset, or one that mixes tilesets, is an authoring error: it is reported and skipped, so the
// rest of the level still plays. A layer without tiles has nothing to read and is skipped too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/level/tile_data.h"
#include "platform/engine/tilemap/cell_rect.h"
#include "platform/engine/tilemap/tile_layer.h"
#include "platform/engine/tilemap/tiled_map.h"

namespace game {

/// Where authoring errors found in a map go (one message per call).
using AuthoringErrorSink = std::function<void(const std::string& message)>;
/// The sink the game uses: each message becomes an error entry of the platform log.
AuthoringErrorSink LogAuthoringErrors();

class ITileMap {
  public:
    virtual ~ITileMap() = default;

    /// Number of map columns.
    virtual int32_t Width() const = 0;
    /// Number of map rows.
    virtual int32_t Height() const = 0;
    /// World units per cell.
    virtual float GridSize() const = 0;
    /// The cell's tiles, one per kept layer that has a tile there, in layer order (so an id two
    /// layers repeat appears twice). Cells outside the map hold nothing.
    virtual const TileDataList& GetTileData(int32_t x, int32_t y) const = 0;
};

class TileMap final : public ITileMap {
  public:
    static constexpr std::string_view kTileset = "tileset";
    static constexpr std::string_view kTeleportTileset = "teleport_tileset";
    static constexpr std::string_view kScoreTileset = "score_tileset";
    static constexpr int32_t kTilesetOffset = 0;
    static constexpr int32_t kTeleportTilesetOffset = 100;
    /// Largest number of cells a trimmed map may span. Levels are a few hundred cells; the cap keeps
    /// a file with two tiles far apart from making the parser walk billions of cells.
    static constexpr int64_t kMaxCells = int64_t{1} << 18;

    /// A map without layers: 0 by 0 cells.
    TileMap() = default;
    /// Selects the layers and their offsets and computes the trimmed bounds. `source` names the map
    /// in messages (usually its file). Skipped layers are reported to `errors`. Throws
    /// std::runtime_error naming the source when the trimmed map spans more than kMaxCells cells.
    explicit TileMap(const engine::TiledMap& map, std::string source = {},
                     const AuthoringErrorSink& errors = LogAuthoringErrors());
    /// Loads a Tiled map file and reads it as above. Throws std::runtime_error naming the file when
    /// it cannot be read.
    static TileMap Load(const std::filesystem::path& file,
                        const AuthoringErrorSink& errors = LogAuthoringErrors());
    /// Loads the map of an asset path ("Maps/forest_01"). The tilesets and pictures it names must lie
    /// inside the asset folder too, like every other asset path.
    static TileMap LoadAsset(std::string_view assetPath,
                             const AuthoringErrorSink& errors = LogAuthoringErrors());

    int32_t Width() const override { return _maxX - _minX + 1; }
    int32_t Height() const override { return _maxY - _minY + 1; }
    float GridSize() const override { return 1.0f; }
    const TileDataList& GetTileData(int32_t x, int32_t y) const override;

    /// The kept layers, in the map's order, each cut down to the cells its tiles use.
    const std::vector<engine::TileLayer>& Layers() const { return _tileMaps; }
    /// The tileset offset of each kept layer.
    const std::vector<int32_t>& TilesetOffsets() const { return _tilesetOffsets; }
    /// The layer cell that map cell (0, 0) stands for.
    int32_t MinX() const { return _minX; }
    int32_t MinY() const { return _minY; }
    /// What the map is called in messages.
    const std::string& Source() const { return _source; }

  private:
    /// Throws std::runtime_error naming the source when `bounds` span more than kMaxCells cells.
    void CheckSize(const engine::CellRect& bounds) const;

    std::string _source;
    std::vector<engine::TileLayer> _tileMaps;
    std::vector<int32_t> _tilesetOffsets;
    int32_t _minX = 0;
    int32_t _maxX = -1;
    int32_t _minY = 0;
    int32_t _maxY = -1;
    mutable std::unordered_map<int64_t, TileDataList> _cachedTilesData;
};

}  // namespace game
