// The level's occupancy grid: for every cell, what stands there (a block, a bomb, a dropped booster
// or the exit) and which entity that is. It is also the only place that puts grid-bound entities on
// the map (DefaultMapManager, in game/play, is the one that knows those actors), at their cell with a fixed
// drawing depth, and it spreads a bomb's flames cell by cell. Monsters and the hero move freely and are not
// recorded; they ask whether a cell is free.
//
// No operation checks the map bounds: cells outside the map are simply free. Authored maps fence
// the playing field with indestructible blocks, which stop flames.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/level/block_config.h"
#include "game/level/tile_type.h"
#include "game/level/vec2_int.h"
#include "game/services/booster_type.h"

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
    /// A number that changes whenever a cell's record, a boss wall or the map size changes, so a
    /// reader may keep what it last read of the grid for as long as the number stays the same.
    virtual uint64_t Revision() const = 0;
};

}  // namespace game
