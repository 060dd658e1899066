// The level's occupancy grid: for every cell, what stands there (a block, a bomb, a dropped booster
// or the exit) and which entity that is. It is also the only place that puts grid-bound entities on
// the map, at their cell with a fixed drawing depth, and it spreads a bomb's flames cell by cell.
// Monsters and the hero move freely and are not recorded; they ask whether a cell is free.
//
// No operation checks the map bounds: cells outside the map are simply free. Authored maps fence
// the playing field with indestructible blocks, which stop flames.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "game/actors/booster_type.h"
#include "game/actors/vec2_int.h"
#include "game/level/block_config.h"
#include "game/level/tile_type.h"

namespace game {

class Block;
class Bomb;
class BoosterBlock;
class Entity;
class ICharacterManager;
class ILevelManager;
class LevelExit;

/// What one cell holds.
struct TileRecord {
    TileType Type = TileType::Blank;
    game::Entity* Entity = nullptr;

    friend bool operator==(const TileRecord&, const TileRecord&) = default;
};

class IMapManager {
  public:
    virtual ~IMapManager() = default;

    /// Map size in cells, set by the level view before the map is parsed.
    virtual int32_t Width() const = 0;
    virtual void SetWidth(int32_t width) = 0;
    virtual int32_t Height() const = 0;
    virtual void SetHeight(int32_t height) = 0;
    /// With a type, records (type, entity) at the cell, replacing what was there; without one, frees
    /// the cell.
    virtual void SetTile(int32_t x, int32_t y, std::optional<TileType> type, Entity* entity) = 0;
    /// What the cell holds, or nothing for a free cell.
    virtual std::optional<TileRecord> GetTile(int32_t x, int32_t y) const = 0;
    /// Makes the exit at the cell and records it there (it stays recorded until Clear).
    virtual LevelExit& AddExit(int32_t x, int32_t y) = 0;
    /// Plants a bomb of flame length `length` for `owner` if the cell holds nothing; false (and
    /// nothing changes) otherwise.
    virtual bool AddBomb(int32_t x, int32_t y, int32_t length, ICharacterManager& owner) = 0;
    /// Spreads the flames of `owner` from (x, y): the centre, then up, down, right and left, at
    /// most `length` cells each, stopping at whatever stops flames.
    virtual void AddBombFire(int32_t x, int32_t y, int32_t length, Bomb& owner) = 0;
    /// Makes a block at (x, y) and records it on every cell of its footprint (config's width and
    /// height, growing right and up). Throws std::invalid_argument("config") for a null config.
    virtual Block& AddBlock(int32_t x, int32_t y, int32_t z, TileType type, TileType auxType,
                            std::shared_ptr<const IBlockConfig> config) = 0;
    /// Makes a dropped booster of `type` at the cell and records it there.
    virtual BoosterBlock& AddBoosterBlock(int32_t x, int32_t y, BoosterType type) = 0;
    /// Does nothing: levels are drawn, not generated.
    virtual void GenerateSoftBlocks(float density) = 0;
    /// Frees every cell and forgets all boss walls.
    virtual void Clear() = 0;
    /// Marks a cell as boss wall (what bounds a boss's arena).
    virtual void SetBossWall(int32_t x, int32_t y) = 0;
    /// Whether the cell is marked as boss wall.
    virtual bool IsBossWall(int32_t x, int32_t y) const = 0;
};

class DefaultMapManager final : public IMapManager {
  public:
    /// Entities are made through `levelManager`, which must outlive this manager.
    explicit DefaultMapManager(ILevelManager& levelManager);

    int32_t Width() const override { return _width; }
    void SetWidth(int32_t width) override;
    int32_t Height() const override { return _height; }
    void SetHeight(int32_t height) override;
    void SetTile(int32_t x, int32_t y, std::optional<TileType> type, Entity* entity) override;
    std::optional<TileRecord> GetTile(int32_t x, int32_t y) const override;
    LevelExit& AddExit(int32_t x, int32_t y) override;
    bool AddBomb(int32_t x, int32_t y, int32_t length, ICharacterManager& owner) override;
    void AddBombFire(int32_t x, int32_t y, int32_t length, Bomb& owner) override;
    Block& AddBlock(int32_t x, int32_t y, int32_t z, TileType type, TileType auxType,
                    std::shared_ptr<const IBlockConfig> config) override;
    BoosterBlock& AddBoosterBlock(int32_t x, int32_t y, BoosterType type) override;
    void GenerateSoftBlocks(float density) override;
    void Clear() override;
    void SetBossWall(int32_t x, int32_t y) override;
    bool IsBossWall(int32_t x, int32_t y) const override;

    /// Every recorded cell, ordered by x, then y (a copy: for checks and tools, not the step).
    std::map<Vec2Int, TileRecord> Tiles() const;

  private:
    /// Places one flame at the cell if the cell lets it, and says whether the arm goes on.
    bool PlaceFire(int32_t x, int32_t y, Bomb& owner);
    /// Makes a T through the level's pools at (x, y, (y + z) × 0.01), then runs `initializer`.
    template <class T, class Initializer>
    T& CreateAt(int32_t x, int32_t y, int32_t z, Initializer&& initializer);

    ILevelManager& _levelManager;
    int32_t _width = 0;
    int32_t _height = 0;
    /// Resizes the grid to the map size, keeping what is recorded.
    void ResizeGrid();
    /// The grid slot of an in-map cell, or nullptr for a cell beyond the edge.
    std::optional<TileRecord>* Slot(int32_t x, int32_t y);
    const std::optional<TileRecord>* Slot(int32_t x, int32_t y) const;

    using OutsideEntry = std::pair<Vec2Int, TileRecord>;
    /// Where the entry of a cell beyond the edge is, or would go, in the side table.
    std::vector<OutsideEntry>::iterator OutsidePlace(Vec2Int cell);
    std::vector<OutsideEntry>::const_iterator OutsidePlace(Vec2Int cell) const;

    // Cells inside the map live in a dense grid (x-major, so walking it is "by x, then y"): planting
    // a bomb or dropping a booster then allocates nothing. Cells beyond the edge are rare (flames and
    // entities may be placed there, and a map nobody sized has only such cells) and go to a side
    // table ordered like the grid. It is a vector rather than a tree so that freeing a cell keeps its
    // room: a bomb planted again and again on such a cell allocates only the first time.
    std::vector<std::optional<TileRecord>> _grid;
    int32_t _gridWidth = 0;
    int32_t _gridHeight = 0;
    std::vector<OutsideEntry> _outside;
    /// Marked cells, kept as cells rather than as one number per cell: a number made from the width
    /// (y + x × Width) would let two cells share a key whenever the map is taller than it is wide.
    std::set<Vec2Int> _bossWalls;
};

}  // namespace game
