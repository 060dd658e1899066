/*
 * Records what occupies each cell and creates the actors that go on the cells. SetTile and GetTile
 * try the dense grid through Slot first and fall back to the sorted side vector through
 * OutsidePlace, so negative cells can hold a record too. Blocks, bombs, boosters and the exit are
 * created through CreateAt and then recorded; flames are not recorded but act on what the cell
 * already holds. Changes to tiles, size or boss walls raise _revision, so a reader can tell that
 * the map may have changed.
 */
#include "game/play/default_map_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/actors/blocks/block.h"
#include "game/actors/blocks/booster_block.h"
#include "game/actors/blocks/level_exit.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/level/character_manager.h"
#include "game/level/parse_utils.h"

namespace game {

namespace {

// Depth offsets: blocks, bombs and flames sit at their row's depth; the exit and dropped boosters
// a little behind, so a flame or bomb on the same cell draws over them.
constexpr int32_t kGroundDepth = 0;
constexpr int32_t kRaisedDepth = 1;

}  // namespace

DefaultMapManager::DefaultMapManager(ILevelManager& levelManager) : _levelManager(levelManager) {}

template <class T, class Initializer>
T& DefaultMapManager::CreateAt(int32_t x, int32_t y, int32_t z, Initializer&& initializer) {
    return ParseUtils::CreateEntity<T>(_levelManager, [&](T& entity) {
        // Depth follows the row: y = 3 with z = 1 gives (3 + 1) * 0.01 = 0.04, the same as row 4
        // with z = 0. The position is set before the initializer runs.
        entity.GetNode().SetLocalPosition(static_cast<float>(x), static_cast<float>(y),
                                          static_cast<float>((y + z) * 0.01));
        initializer(entity);
    });
}

void DefaultMapManager::SetWidth(int32_t width) {
    _width = width;
    ResizeGrid();
}

void DefaultMapManager::SetHeight(int32_t height) {
    _height = height;
    ResizeGrid();
}

void DefaultMapManager::ResizeGrid() {
    ++_revision;
    std::map<Vec2Int, TileRecord> recorded = Tiles();  // read with the grid's old size
    // While either side is zero or less the grid has no slots and all records sit in the side
    // vector. Shrinking from 5 x 5 to 3 x 5 moves a record at (4, 1) there, and growing back
    // returns it to the grid.
    _gridWidth = std::max(_width, 0);
    _gridHeight = std::max(_height, 0);
    _grid.assign(static_cast<std::size_t>(_gridWidth) * static_cast<std::size_t>(_gridHeight), std::nullopt);
    _outside.clear();
    for (const auto& [cell, record] : recorded) {
        SetTile(cell.x, cell.y, record.Type, record.Entity);
    }
}

std::optional<TileRecord>* DefaultMapManager::Slot(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= _gridWidth || y >= _gridHeight) {
        return nullptr;
    }
    // Columns lie one after another: with a grid height of 5, cell (2, 3) is at 2 * 5 + 3 = 13.
    // The grid's own sizes are used because _width and _height change before the grid is rebuilt
    // and may be negative.
    return &_grid[static_cast<std::size_t>(x) * static_cast<std::size_t>(_gridHeight) +
                  static_cast<std::size_t>(y)];
}

const std::optional<TileRecord>* DefaultMapManager::Slot(int32_t x, int32_t y) const {
    return const_cast<DefaultMapManager*>(this)->Slot(x, y);
}

std::vector<DefaultMapManager::OutsideEntry>::iterator DefaultMapManager::OutsidePlace(Vec2Int cell) {
    // Gives the first entry not less than the cell, so callers must still compare the key.
    // Inserting at that place keeps the order this binary search depends on.
    return std::lower_bound(_outside.begin(), _outside.end(), cell,
                            [](const OutsideEntry& entry, Vec2Int key) { return entry.first < key; });
}

std::vector<DefaultMapManager::OutsideEntry>::const_iterator DefaultMapManager::OutsidePlace(
    Vec2Int cell) const {
    return const_cast<DefaultMapManager*>(this)->OutsidePlace(cell);
}

void DefaultMapManager::SetTile(int32_t x, int32_t y, std::optional<TileType> type, Entity* entity) {
    ++_revision;
    if (std::optional<TileRecord>* slot = Slot(x, y)) {
        *slot = type ? std::optional<TileRecord>(TileRecord{*type, entity}) : std::nullopt;
        return;
    }
    const Vec2Int cell{x, y};
    const auto place = OutsidePlace(cell);
    const bool recorded = place != _outside.end() && place->first == cell;
    // An empty type frees the cell, whatever entity was passed; freeing a cell without a record
    // changes only the revision.
    if (!type) {
        if (recorded) {
            _outside.erase(place);
        }
    } else if (recorded) {
        place->second = TileRecord{*type, entity};
    } else {
        _outside.insert(place, {cell, TileRecord{*type, entity}});
    }
}

std::optional<TileRecord> DefaultMapManager::GetTile(int32_t x, int32_t y) const {
    if (const std::optional<TileRecord>* slot = Slot(x, y)) {
        return *slot;
    }
    const Vec2Int cell{x, y};
    const auto place = OutsidePlace(cell);
    if (place == _outside.end() || place->first != cell) {
        return std::nullopt;
    }
    return place->second;
}

std::map<Vec2Int, TileRecord> DefaultMapManager::Tiles() const {
    std::map<Vec2Int, TileRecord> tiles(_outside.begin(), _outside.end());
    for (int32_t x = 0; x < _gridWidth; ++x) {
        for (int32_t y = 0; y < _gridHeight; ++y) {
            if (const std::optional<TileRecord>& record = *Slot(x, y)) {
                // No cell is in both stores, since SetTile chooses by the grid's bounds and a
                // resize records everything anew, so emplace meets no duplicate key.
                tiles.emplace(Vec2Int{x, y}, *record);
            }
        }
    }
    return tiles;
}

LevelExit& DefaultMapManager::AddExit(int32_t x, int32_t y) {
    LevelExit& exit = CreateAt<LevelExit>(x, y, kRaisedDepth, [](LevelExit&) {});
    SetTile(x, y, TileType::LevelExit, &exit);
    return exit;
}

bool DefaultMapManager::AddBomb(int32_t x, int32_t y, int32_t length, ICharacterManager& owner) {
    if (GetTile(x, y)) {
        return false;
    }
    Bomb& bomb = CreateAt<Bomb>(x, y, kGroundDepth, [&](Bomb& made) {
        made.SetCharacterManager(&owner);
        made.SetFireLength(length);
        made.SetSkin(owner.BombSkin());
    });
    SetTile(x, y, TileType::Bomb, &bomb);
    return true;
}

void DefaultMapManager::AddBombFire(int32_t x, int32_t y, int32_t length, Bomb& owner) {
    // The result is ignored, so the arms spread even when the centre cell would have stopped one.
    // With length 0 this is the only flame.
    PlaceFire(x, y, owner);
    if (length < 1) {
        return;
    }
    // Arms in a fixed order (up, down, right, left), so bombs caught by one explosion go off in a
    // predictable order too.
    const Vec2Int arms[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (const Vec2Int step : arms) {
        for (int32_t distance = 1; distance <= length; ++distance) {
            const Vec2Int cell = Vec2Int{x, y} + step * distance;
            // A stop ends this arm only. With length 3 from (5, 5) and a destroyable block at (7,
            // 5), the right arm puts flames on (6, 5) and (7, 5) but not on (8, 5).
            if (!PlaceFire(cell.x, cell.y, owner)) {
                break;
            }
        }
    }
}

bool DefaultMapManager::PlaceFire(int32_t x, int32_t y, Bomb& owner) {
    // The record is a copy, so the tests below see the cell as it was before the flame was made or
    // anything was killed. An indestructible block is the one case that refuses the flame itself.
    const std::optional<TileRecord> record = GetTile(x, y);
    auto* block = record ? dynamic_cast<Block*>(record->Entity) : nullptr;
    if (block != nullptr && !block->IsDestroyable()) {
        return false;
    }
    CreateAt<BombFire>(x, y, kGroundDepth, [&owner](BombFire& fire) {
        fire.SetSkin(owner.Skin());
        fire.SetOwner(&owner);
    });
    if (!record) {
        return true;
    }
    if (record->Type == TileType::Bomb) {
        // The other bomb goes off too, once this explosion has placed all its flames: the entity
        // manager never removes an entity while another removal is running.
        if (record->Entity != nullptr) {
            record->Entity->Kill();
        }
        return true;
    }
    // The block's cell has its flame by now, but the arm ends here, so one arm destroys at most
    // one block.
    if (block != nullptr) {
        block->Kill();
        return false;
    }
    if (record->Type == TileType::Booster) {
        if (record->Entity != nullptr) {
            record->Entity->Kill();
        }
        return false;
    }
    return true;
}

Block& DefaultMapManager::AddBlock(int32_t x, int32_t y, int32_t z, TileType type, TileType auxType,
                                   std::shared_ptr<const IBlockConfig> config) {
    if (config == nullptr) {
        throw std::invalid_argument("config");
    }
    Block& block = CreateAt<Block>(x, y, z, [&](Block& made) {
        made.SetSkin(type);
        made.SetAuxSkin(auxType);
        made.SetConfig(config);
    });
    // Each covered cell points to the same block, with (x, y) as the lowest corner: a 2 x 2 block
    // at (3, 4) fills (3, 4), (3, 5), (4, 4) and (4, 5), replacing earlier records there.
    for (int32_t i = 0; i < config->Width(); ++i) {
        for (int32_t j = 0; j < config->Height(); ++j) {
            SetTile(x + i, y + j, type, &block);
        }
    }
    return block;
}

BoosterBlock& DefaultMapManager::AddBoosterBlock(int32_t x, int32_t y, BoosterType type) {
    BoosterBlock& booster =
        CreateAt<BoosterBlock>(x, y, kRaisedDepth, [type](BoosterBlock& made) { made.SetType(type); });
    SetTile(x, y, TileType::Booster, &booster);
    return booster;
}

void DefaultMapManager::GenerateSoftBlocks(float /*density*/) {}

void DefaultMapManager::Clear() {
    // Only the records go: the map keeps its size, and the entities they point to are not killed
    // here.
    std::fill(_grid.begin(), _grid.end(), std::nullopt);
    _outside.clear();
    _bossWalls.clear();
    ++_revision;
}

void DefaultMapManager::SetBossWall(int32_t x, int32_t y) {
    // Boss walls are kept apart from tiles, so marking a cell does not make GetTile report it as
    // occupied.
    _bossWalls.insert(Vec2Int{x, y});
    ++_revision;
}

bool DefaultMapManager::IsBossWall(int32_t x, int32_t y) const {
    return _bossWalls.contains(Vec2Int{x, y});
}

}  // namespace game
