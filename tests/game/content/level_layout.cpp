/*
 * Turns a tile map into two tables, the raw tile ids of each cell and the ground they amount to,
 * and answers the campaign tests from them. The constructor fills both and the other methods only
 * read them. Lookups by tile use the ids, while walking and flames use the ground. Everything
 * outside the map counts as Hard, which stops both the path search and the flames at the edge.
 */
#include "tests/game/content/level_layout.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "game/level/single_tile_handler.h"

namespace game::contenttest {

namespace {

bool IsOneOf(int32_t id, const std::vector<TileType>& types) {
    return std::any_of(types.begin(), types.end(), [id](TileType type) { return ToTileId(type) == id; });
}

const std::vector<TileType>& Bridges() {
    static const std::vector<TileType> types = {
        TileType::Bridge_Horizontal,     TileType::Bridge_Vertical,     TileType::Lava_Bridge_1,
        TileType::Lava_Bridge_2,         TileType::Lava_Bridge_3,       TileType::Lava_Bridge_4,
        TileType::Ice_Bridge_Horizontal, TileType::Ice_Bridge_Vertical,
    };
    return types;
}

const std::vector<TileType>& Stairs() {
    static const std::vector<TileType> types = {TileType::Platform_Stair, TileType::Lava_Stair,
                                                TileType::Dark_Lava_Stair};
    return types;
}

// A monster tile left out of this list silently drops out of what Monsters() returns.
const std::vector<TileType>& MonsterTiles() {
    static const std::vector<TileType> types = {
        TileType::Monster_MushRoom,    TileType::Monster_Bee,     TileType::Monster_GreenJelly,
        TileType::Monster_Coin,        TileType::Monster_Pacman,  TileType::Monster_Bat,
        TileType::Monster_YellowFire,  TileType::Monster_Bomb,    TileType::Monster_Snow,
        TileType::Monster_BlueFire,    TileType::Monster_Penguin, TileType::Monster_Robot,
        TileType::Monster_OrangeJelly, TileType::Monster_Squid,
    };
    return types;
}

const std::vector<TileType>& BossTiles() {
    static const std::vector<TileType> types = {TileType::Boss_Forest, TileType::Boss_Lava,
                                                TileType::Boss_Ice, TileType::Boss_Galaxy};
    return types;
}

}  // namespace

void PrintTo(Ground ground, std::ostream* out) {
    switch (ground) {
        case Ground::Free:
            *out << "Free";
            return;
        case Ground::Soft:
            *out << "Soft";
            return;
        case Ground::Hard:
            *out << "Hard";
            return;
        case Ground::Passable:
            *out << "Passable";
            return;
    }
}

// Ignores blocks, so it is never more than the steps Distances finds: (1, 1) to (4, 3) gives 3 + 2
// = 5.
int32_t Distance(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Members are initialized in the order of their declaration: the ground needs both sizes, and the
// id table takes its size from the ground.
LevelLayout::LevelLayout(const TileMap& map)
    : _width(map.Width()),
      _height(map.Height()),
      _ground(static_cast<size_t>(_width) * _height, Ground::Free),
      _ids(_ground.size()) {
    for (int32_t y = 0; y < _height; ++y) {
        for (int32_t x = 0; x < _width; ++x) {
            for (const TileDataPtr& tile : map.GetTileData(x, y)) {
                _ids[Index({x, y})].push_back(tile->TileId());
            }
        }
    }
    // Blocks bigger than one cell cover their footprint up and to the right, as the game's map
    // manager records them: statues 4 by 2, stairs 2 by 1 (the right half is only a picture).
    const auto cover = [this](Cell from, int32_t width, int32_t height, Ground ground) {
        for (int32_t dy = 0; dy < height; ++dy) {
            for (int32_t dx = 0; dx < width; ++dx) {
                const Cell cell{from.x + dx, from.y + dy};
                // Cuts a footprint off at the right and top edges. With a width of 15, a statue at
                // x = 13 marks columns 13 and 14 only; unchecked, column 15 would land on column 0
                // of the next row.
                if (cell.x < _width && cell.y < _height) {
                    _ground[Index(cell)] = ground;
                }
            }
        }
    };
    // The last write wins, both among the ids of one cell and where a footprint reaches a cell
    // visited later that has a block of its own. Ids that match no branch change nothing.
    for (int32_t y = 0; y < _height; ++y) {
        for (int32_t x = 0; x < _width; ++x) {
            for (int32_t id : _ids[Index({x, y})]) {
                if (IsOneOf(id, SingleTileHandler::HardBlocks())) {
                    cover({x, y}, 1, 1, Ground::Hard);
                } else if (id == ToTileId(TileType::Forest_Statue)) {
                    cover({x, y}, 4, 2, Ground::Hard);
                } else if (IsOneOf(id, SingleTileHandler::SoftBlocks())) {
                    cover({x, y}, 1, 1, Ground::Soft);
                } else if (IsOneOf(id, Bridges())) {
                    cover({x, y}, 1, 1, Ground::Passable);
                } else if (IsOneOf(id, Stairs())) {
                    cover({x, y}, 2, 1, Ground::Passable);
                }
            }
        }
    }
}

Ground LevelLayout::At(Cell cell) const {
    // Index checks nothing: in a map 15 wide, (-1, 2) would give 29, the last cell of row 1. The
    // range has to be tested first.
    if (cell.x < 0 || cell.y < 0 || cell.x >= _width || cell.y >= _height) {
        return Ground::Hard;
    }
    return _ground[Index(cell)];
}

bool LevelLayout::Has(Cell cell, TileType id) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= _width || cell.y >= _height) {
        return false;
    }
    const std::vector<int32_t>& ids = _ids[Index(cell)];
    return std::find(ids.begin(), ids.end(), ToTileId(id)) != ids.end();
}

std::vector<Cell> LevelLayout::Find(TileType id) const {
    std::vector<Cell> cells;
    for (int32_t y = 0; y < _height; ++y) {
        for (int32_t x = 0; x < _width; ++x) {
            if (Has({x, y}, id)) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

// Adds a cell once per monster tile, so two monsters drawn on one cell count as two, whereas Find
// lists a cell once.
std::vector<Cell> LevelLayout::Monsters() const {
    std::vector<Cell> cells;
    for (int32_t y = 0; y < _height; ++y) {
        for (int32_t x = 0; x < _width; ++x) {
            for (int32_t id : _ids[Index({x, y})]) {
                if (IsOneOf(id, MonsterTiles())) {
                    cells.push_back({x, y});
                }
            }
        }
    }
    return cells;
}

std::vector<Cell> LevelLayout::Bosses() const {
    std::vector<Cell> cells;
    for (TileType boss : BossTiles()) {
        for (Cell cell : Find(boss)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

bool LevelLayout::OnBorder(Cell cell) const {
    return cell.x == 0 || cell.y == 0 || cell.x == _width - 1 || cell.y == _height - 1;
}

// A breadth-first search: cells leave the queue in order of distance, so the first count written
// to a cell is the shortest. The start must lie inside the map, as its index is used unchecked.
std::vector<int32_t> LevelLayout::Distances(Cell from, const std::function<bool(Ground)>& walkable) const {
    std::vector<int32_t> steps(_ground.size(), -1);
    std::deque<Cell> queue{from};
    steps[Index(from)] = 0;
    while (!queue.empty()) {
        const Cell cell = queue.front();
        queue.pop_front();
        for (const Cell next : {Cell{cell.x + 1, cell.y}, Cell{cell.x - 1, cell.y}, Cell{cell.x, cell.y + 1},
                                Cell{cell.x, cell.y - 1}}) {
            // The Hard test comes first to keep cells outside the map away from Index, and it bars
            // hard blocks even when walkable would accept them. A count of 0 or more means the
            // cell was already queued.
            if (At(next) == Ground::Hard || !walkable(At(next)) || steps[Index(next)] >= 0) {
                continue;
            }
            steps[Index(next)] = steps[Index(cell)] + 1;
            queue.push_back(next);
        }
    }
    return steps;
}

std::vector<Cell> LevelLayout::FlameCells(Cell bomb) const {
    std::vector<Cell> cells{bomb};
    // Each ray starts next to the bomb. With the bomb at (1, 1), free ground at (2, 1) and a soft
    // block at (3, 1), the ray to the right adds both cells and stops.
    for (const Cell direction : {Cell{0, 1}, Cell{0, -1}, Cell{1, 0}, Cell{-1, 0}}) {
        for (Cell cell{bomb.x + direction.x, bomb.y + direction.y}; At(cell) != Ground::Hard;
             cell = {cell.x + direction.x, cell.y + direction.y}) {
            // Bridges and stairs stop flames without burning; a soft block burns and stops them.
            if (At(cell) == Ground::Passable) {
                break;
            }
            cells.push_back(cell);
            if (At(cell) == Ground::Soft) {
                break;
            }
        }
    }
    return cells;
}

}  // namespace game::contenttest
