// The level's one map manager: the occupancy grid of IMapManager, and the place that puts the
// grid-bound actors (blocks, bombs, flames, dropped boosters, the exit) on the map. It lives above
// both the level world and the actors because it is what makes those actors.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "game/level/map_manager.h"

namespace game {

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
    uint64_t Revision() const override { return _revision; }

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
    uint64_t _revision = 0;
};

}  // namespace game
