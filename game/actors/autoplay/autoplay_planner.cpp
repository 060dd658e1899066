#include "game/actors/autoplay/autoplay_planner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace game {

namespace {

using Cell = AutoplayWorld::Cell;
using Window = AutoplayPlanner::Window;
using DangerMap = AutoplayPlanner::DangerMap;

// Up, down, right, left: a fixed order, so that ties always break the same way.
constexpr Vec2Int kSteps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

// Candidate bombing spots checked for an escape before the bot settles on one.
constexpr int kMaxSpotsChecked = 24;

int32_t Index(const AutoplayWorld& world, Vec2Int cell) {
    return cell.x + cell.y * world.Width;
}

bool Walkable(Cell cell) {
    return cell == Cell::Free || cell == Cell::Booster || cell == Cell::ExitOpen || cell == Cell::ExitClosed;
}

/// Cells a monster stands on (it may be between two) and the cells around them.
struct MonsterMap {
    std::vector<uint8_t> core;
    std::vector<uint8_t> near;
};

void MapMonsters(const AutoplayWorld& world, MonsterMap& map) {
    map.core.assign(world.Cells.size(), 0);
    map.near.assign(world.Cells.size(), 0);
    for (const AutoplayWorld::MonsterInfo& monster : world.Monsters) {
        const engine::Vec2 at = monster.Position;
        const int32_t x0 = static_cast<int32_t>(std::floor(at.x + 0.05f));
        const int32_t x1 = static_cast<int32_t>(std::ceil(at.x - 0.05f));
        const int32_t y0 = static_cast<int32_t>(std::floor(at.y + 0.05f));
        const int32_t y1 = static_cast<int32_t>(std::ceil(at.y - 0.05f));
        // Fast monsters cover more ground before the hero can react: keep further from them.
        const int32_t reach =
            std::max(1, static_cast<int32_t>(std::ceil(monster.Speed * AutoplayPlanner::kMonsterLookAhead)));
        for (int32_t x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
            for (int32_t y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
                const Vec2Int cell{x, y};
                if (!world.Contains(cell)) {
                    continue;
                }
                map.core[static_cast<size_t>(Index(world, cell))] = 1;
                for (const Vec2Int step : kSteps) {
                    for (int32_t distance = 1; distance <= reach; ++distance) {
                        const Vec2Int near = cell + step * distance;
                        if (!world.Contains(near) || world.At(near) == Cell::Wall) {
                            break;
                        }
                        map.near[static_cast<size_t>(Index(world, near))] = 1;
                    }
                }
            }
        }
    }
}

bool Burns(const std::vector<Window>& windows, float from, float to) {
    for (const Window& window : windows) {
        if (window.Begin <= to && window.End >= from) {
            return true;
        }
    }
    return false;
}

/// True when the cell never burns from `from` on.
bool SafeFrom(const std::vector<Window>& windows, float from) {
    return !Burns(windows, from, std::numeric_limits<float>::max());
}

enum class Reach : uint8_t {
    /// Only cells away from monsters.
    Careful,
    /// Cells next to monsters too (but never a monster's own cell): for getting away.
    Escaping,
};

/// A breadth-first walk from the hero: steps[i] is the number of tiles to cell i (-1: not
/// reached), first[i] the first step of the walk there.
struct Walk {
    std::vector<int32_t> steps;
    std::vector<Vec2Int> first;
    /// Cells in the order they were reached.
    std::vector<Vec2Int> order;
};

void WalkFrom(const AutoplayWorld& world, const DangerMap& danger, const MonsterMap& monsters, Reach reach,
              Walk& walk) {
    walk.steps.assign(world.Cells.size(), -1);
    walk.first.assign(world.Cells.size(), Vec2Int{});
    walk.order.clear();
    walk.order.reserve(world.Cells.size());  // every cell at most once: the walk never grows it
    if (!world.Contains(world.Hero)) {
        return;
    }
    const float tile = world.SecondsPerTile;
    walk.steps[static_cast<size_t>(Index(world, world.Hero))] = 0;
    walk.order.push_back(world.Hero);
    for (size_t head = 0; head < walk.order.size(); ++head) {
        const Vec2Int from = walk.order[head];
        const int32_t fromSteps = walk.steps[static_cast<size_t>(Index(world, from))];
        for (const Vec2Int step : kSteps) {
            const Vec2Int to = from + step;
            if (!world.Contains(to)) {
                continue;
            }
            const auto index = static_cast<size_t>(Index(world, to));
            if (walk.steps[index] >= 0 || !Walkable(world.At(to)) || monsters.core[index] != 0 ||
                (reach == Reach::Careful && monsters.near[index] != 0)) {
                continue;
            }
            // The hero is in the tile from half a tile before its centre to half a tile after.
            // Unhurried walks keep off every tile that is going to burn at all: crossing one in
            // time is only worth it when getting away.
            const float arrival = static_cast<float>(fromSteps + 1) * tile;
            if (reach == Reach::Careful ? !danger[index].empty()
                                        : Burns(danger[index], arrival - tile, arrival + tile * 0.5f)) {
                continue;
            }
            walk.steps[index] = fromSteps + 1;
            walk.first[index] = fromSteps == 0 ? to : walk.first[static_cast<size_t>(Index(world, from))];
            walk.order.push_back(to);
        }
    }
}

float Arrival(const AutoplayWorld& world, const Walk& walk, Vec2Int cell) {
    return static_cast<float>(walk.steps[static_cast<size_t>(Index(world, cell))]) * world.SecondsPerTile;
}

/// The nearest cell that never burns after the hero gets there (and, if asked, is away from
/// monsters), or nothing.
std::optional<Vec2Int> NearestSafe(const AutoplayWorld& world, const DangerMap& danger,
                                   const MonsterMap& monsters, const Walk& walk, bool awayFromMonsters) {
    for (const Vec2Int cell : walk.order) {
        const auto index = static_cast<size_t>(Index(world, cell));
        if (awayFromMonsters && (monsters.near[index] != 0 || monsters.core[index] != 0)) {
            continue;
        }
        if (SafeFrom(danger[index], Arrival(world, walk, cell) - world.SecondsPerTile)) {
            return cell;
        }
    }
    return std::nullopt;
}

void AppendBlastCells(const AutoplayWorld& world, Vec2Int cell, int32_t length, std::vector<Vec2Int>& cells) {
    cells.push_back(cell);
    for (const Vec2Int step : kSteps) {
        for (int32_t distance = 1; distance <= length; ++distance) {
            const Vec2Int burnt = cell + step * distance;
            const Cell what = world.At(burnt);
            if (what == Cell::Wall) {
                break;
            }
            cells.push_back(burnt);
            if (what == Cell::Soft || what == Cell::Booster) {
                break;
            }
        }
    }
}

/// The buffers of one decision, kept from one decision to the next so that deciding allocates
/// nothing once they have grown to the level's size. One set per thread: levels may be played
/// on several threads at once.
struct PlannerBuffers {
    DangerMap danger;
    DangerMap plantedDanger;
    MonsterMap monsters;
    Walk walk;
    Walk escapeWalk;
    AutoplayWorld grid;
    AutoplayWorld planted;
    std::vector<float> moment;
    std::vector<uint8_t> done;
    std::vector<Vec2Int> blast;
};

PlannerBuffers& Buffers() {
    // Room for more bombs than a level usually holds at once, so that the first chains of a
    // level do not grow the lists one by one.
    constexpr size_t kBombs = 32;
    thread_local PlannerBuffers buffers = [] {
        PlannerBuffers made;
        for (AutoplayWorld* world : {&made.grid, &made.planted}) {
            world->Bombs.reserve(kBombs);
            world->Flames.reserve(kBombs * 8);
            world->Monsters.reserve(kBombs * 2);
        }
        made.moment.reserve(kBombs);
        made.done.reserve(kBombs);
        made.blast.reserve(kBombs);
        return made;
    }();
    return buffers;
}

void ComputeDangerInto(const AutoplayWorld& world, DangerMap& danger) {
    // Emptied rather than rebuilt, so every cell keeps the room its windows took last time. A cell
    // is first given room for a few windows (a flame and the bombs whose blasts cross it), so that
    // walking into parts of the map no blast has reached before allocates nothing.
    constexpr size_t kWindowsPerCell = 4;
    if (danger.size() != world.Cells.size()) {
        danger.resize(world.Cells.size());
        for (std::vector<Window>& windows : danger) {
            windows.reserve(kWindowsPerCell);
        }
    }
    for (std::vector<Window>& windows : danger) {
        windows.clear();
    }
    for (const AutoplayWorld::FlameInfo& flame : world.Flames) {
        if (world.Contains(flame.Cell)) {
            danger[static_cast<size_t>(Index(world, flame.Cell))].push_back(
                Window{-AutoplayPlanner::kSafetyMargin, flame.TimeLeft + AutoplayPlanner::kSafetyMargin});
        }
    }
    // Bombs go off in the order of their (chained) moments; what an earlier blast destroys no
    // longer stops a later one.
    PlannerBuffers& buffers = Buffers();
    AutoplayWorld& grid = buffers.grid;
    grid = world;
    std::vector<float>& moment = buffers.moment;
    moment.clear();
    for (const AutoplayWorld::BombInfo& bomb : world.Bombs) {
        moment.push_back(std::max(0.0f, bomb.FuseLeft));
    }
    std::vector<uint8_t>& done = buffers.done;
    done.assign(world.Bombs.size(), 0);
    std::vector<Vec2Int>& blast = buffers.blast;
    for (size_t round = 0; round < world.Bombs.size(); ++round) {
        size_t next = world.Bombs.size();
        for (size_t i = 0; i < world.Bombs.size(); ++i) {
            if (done[i] == 0 && (next == world.Bombs.size() || moment[i] < moment[next])) {
                next = i;
            }
        }
        done[next] = 1;
        const AutoplayWorld::BombInfo& bomb = world.Bombs[next];
        const float at = moment[next];
        grid.Set(bomb.Cell, Cell::Free);
        blast.clear();
        AppendBlastCells(grid, bomb.Cell, bomb.FireLength, blast);
        for (const Vec2Int burnt : blast) {
            danger[static_cast<size_t>(Index(grid, burnt))].push_back(
                Window{at - AutoplayPlanner::kSafetyMargin,
                       at + world.FlameSeconds + AutoplayPlanner::kSafetyMargin});
            for (size_t j = 0; j < world.Bombs.size(); ++j) {
                if (done[j] == 0 && world.Bombs[j].Cell == burnt) {
                    moment[j] = std::min(moment[j], at);
                }
            }
            if (grid.At(burnt) == Cell::Soft || grid.At(burnt) == Cell::Booster) {
                grid.Set(burnt, Cell::Free);
            }
        }
    }
}

/// What a bomb at `cell` would destroy or hit: soft blocks in its blast, and monsters in its lines
/// or a couple of tiles beyond their ends (monsters keep walking, and turn back at a bomb).
int32_t BombValue(const AutoplayWorld& world, const MonsterMap& monsters, Vec2Int cell) {
    int32_t value = 0;
    std::vector<Vec2Int>& blast = Buffers().blast;
    blast.clear();
    AppendBlastCells(world, cell, world.FireLength, blast);
    for (const Vec2Int burnt : blast) {
        if (world.At(burnt) == Cell::Soft) {
            ++value;
        }
    }
    for (const Vec2Int step : kSteps) {
        for (int32_t distance = 0; distance <= world.FireLength + AutoplayPlanner::kMonsterReach;
             ++distance) {
            const Vec2Int seen = cell + step * distance;
            const Cell what = world.At(seen);
            if (what == Cell::Wall || what == Cell::Soft) {
                break;
            }
            if (monsters.core[static_cast<size_t>(Index(world, seen))] != 0) {
                value += 2;
                break;
            }
        }
    }
    return value;
}

/// The first step away from a bomb planted at `hero` by a hero standing there, if there is a walk
/// to safety that the blast (and every other bomb) lets through.
std::optional<Vec2Int> EscapeAfterPlanting(const AutoplayWorld& world, Vec2Int hero,
                                           const MonsterMap& monsters) {
    PlannerBuffers& buffers = Buffers();
    AutoplayWorld& planted = buffers.planted;
    planted = world;
    planted.Hero = hero;
    planted.Bombs.push_back(AutoplayWorld::BombInfo{hero, world.FireLength, world.FuseSeconds});
    planted.Set(hero, Cell::Bomb);
    DangerMap& danger = buffers.plantedDanger;
    ComputeDangerInto(planted, danger);
    Walk& walk = buffers.escapeWalk;
    WalkFrom(planted, danger, monsters, Reach::Escaping, walk);
    for (const Vec2Int cell : walk.order) {
        if (cell == hero) {
            continue;
        }
        const auto index = static_cast<size_t>(Index(planted, cell));
        if (monsters.core[index] == 0 &&
            SafeFrom(danger[index], Arrival(planted, walk, cell) - world.SecondsPerTile)) {
            return walk.first[index];
        }
    }
    return std::nullopt;
}

}  // namespace

AutoplayWorld::Cell AutoplayWorld::At(Vec2Int cell) const {
    return Contains(cell) ? Cells[static_cast<size_t>(Index(*this, cell))] : Cell::Wall;
}

void AutoplayWorld::Set(Vec2Int cell, Cell value) {
    if (Contains(cell)) {
        Cells[static_cast<size_t>(Index(*this, cell))] = value;
    }
}

std::vector<Vec2Int> AutoplayPlanner::BlastCells(const AutoplayWorld& world, Vec2Int cell, int32_t length) {
    std::vector<Vec2Int> cells;
    AppendBlastCells(world, cell, length, cells);
    return cells;
}

AutoplayPlanner::DangerMap AutoplayPlanner::ComputeDanger(const AutoplayWorld& world) {
    DangerMap danger;
    ComputeDangerInto(world, danger);
    return danger;
}

AutoplayDecision AutoplayPlanner::Decide(const AutoplayWorld& world) {
    AutoplayDecision decision;
    if (!world.Contains(world.Hero)) {
        return decision;
    }
    PlannerBuffers& buffers = Buffers();
    const DangerMap& danger = buffers.danger;
    ComputeDangerInto(world, buffers.danger);
    const MonsterMap& monsters = buffers.monsters;
    MapMonsters(world, buffers.monsters);
    Walk& walk = buffers.walk;
    const auto heroIndex = static_cast<size_t>(Index(world, world.Hero));

    // 1. Out of harm's way first: a cell that will burn, or a monster close by. A monster coming
    // close is also the moment to leave a bomb in its way, if there is a way out.
    const bool burning = !danger[heroIndex].empty();
    const bool chased = monsters.near[heroIndex] != 0 || monsters.core[heroIndex] != 0;
    if (chased && !burning && world.CanPlant && BombValue(world, monsters, world.Hero) > 0) {
        if (const std::optional<Vec2Int> escape = EscapeAfterPlanting(world, world.Hero, monsters)) {
            decision.Aim = AutoplayDecision::Goal::Bomb;
            decision.Plant = true;
            decision.Next = escape;
            return decision;
        }
    }
    if (burning || chased) {
        decision.Aim = AutoplayDecision::Goal::Flee;
        WalkFrom(world, danger, monsters, Reach::Escaping, walk);
        std::optional<Vec2Int> safe = NearestSafe(world, danger, monsters, walk, true);
        if (!safe) {
            safe = NearestSafe(world, danger, monsters, walk, false);
        }
        if (safe && *safe != world.Hero) {
            decision.Next = walk.first[static_cast<size_t>(Index(world, *safe))];
        }
        return decision;
    }

    WalkFrom(world, danger, monsters, Reach::Careful, walk);
    const auto safeGoal = [&](Vec2Int cell) {
        return SafeFrom(danger[static_cast<size_t>(Index(world, cell))],
                        Arrival(world, walk, cell) - world.SecondsPerTile);
    };
    const auto stepTo = [&](Vec2Int cell) -> std::optional<Vec2Int> {
        if (cell == world.Hero) {
            return std::nullopt;
        }
        return walk.first[static_cast<size_t>(Index(world, cell))];
    };

    // 2. The open exit.
    for (const Vec2Int cell : walk.order) {
        if (world.At(cell) == Cell::ExitOpen && safeGoal(cell)) {
            decision.Aim = AutoplayDecision::Goal::Exit;
            decision.Next = stepTo(cell);
            return decision;
        }
    }
    // 3. Boosters.
    for (const Vec2Int cell : walk.order) {
        if (world.At(cell) == Cell::Booster && safeGoal(cell)) {
            decision.Aim = AutoplayDecision::Goal::Booster;
            decision.Next = stepTo(cell);
            return decision;
        }
    }
    // 4. A bomb here, if it hits something and there is a way out.
    if (world.CanPlant && BombValue(world, monsters, world.Hero) > 0) {
        if (const std::optional<Vec2Int> escape = EscapeAfterPlanting(world, world.Hero, monsters)) {
            decision.Aim = AutoplayDecision::Goal::Bomb;
            decision.Plant = true;
            decision.Next = escape;
            return decision;
        }
    }
    // 5. The nearest spot from which a bomb hits something and can be walked away from.
    int checked = 0;
    for (const Vec2Int cell : walk.order) {
        if (cell == world.Hero || !safeGoal(cell) || BombValue(world, monsters, cell) == 0) {
            continue;
        }
        if (EscapeAfterPlanting(world, cell, monsters)) {
            decision.Aim = AutoplayDecision::Goal::Approach;
            decision.Next = stepTo(cell);
            return decision;
        }
        if (++checked >= kMaxSpotsChecked) {
            break;
        }
    }
    // 6. Nothing to bomb within reach: close in on the nearest monster, keeping a tile between.
    if (!world.Monsters.empty()) {
        std::optional<Vec2Int> best;
        int32_t bestDistance = std::numeric_limits<int32_t>::max();
        for (const Vec2Int cell : walk.order) {
            if (!safeGoal(cell)) {
                continue;
            }
            for (const AutoplayWorld::MonsterInfo& monster : world.Monsters) {
                const int32_t distance =
                    std::abs(cell.x - static_cast<int32_t>(std::lround(monster.Position.x))) +
                    std::abs(cell.y - static_cast<int32_t>(std::lround(monster.Position.y)));
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = cell;
                }
            }
        }
        if (best && *best != world.Hero) {
            decision.Aim = AutoplayDecision::Goal::Approach;
            decision.Next = stepTo(*best);
        }
    }
    return decision;
}

}  // namespace game
