/*
 * Looks for level designs that load but may not play as intended, and reports them as warnings.
 * LevelWarnings builds a MapLayout from the tile map and runs the checks over it in a fixed order,
 * each adding sentences to one shared list. The two reachability checks rest on CellFill, a flood
 * fill whose rule for enterable cells the caller supplies. CheckLevel wraps this for a file: it
 * loads the configuration, has the map checked first, then prints the warnings and returns a
 * status code.
 */
#include "game/level/level_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string_view>

#include "framework/core/record_fields.h"
#include "game/level/map_check.h"
#include "game/level/map_layout.h"

namespace game {

namespace {

/// The configuration's random monsters go to free cells from this x and y on, as the level view
/// places them.
constexpr int32_t kFirstFreeCell = 2;

/// How many monsters the configuration's entries add that `counted` accepts. Read from the entries,
/// so that a huge count is counted, not spelled out.
int64_t ConfiguredCount(const LevelConfig& config, bool (*counted)(MonsterSkin)) {
    // The sum is 64 bits wide so that several large counts do not overflow. Entries with a zero or
    // negative count add nothing rather than lowering the total.
    int64_t total = 0;
    for (const LevelConfig::Config& entry : config.MonsterEntries()) {
        if (counted(entry.monster) && entry.count > 0) {
            total += entry.count;
        }
    }
    return total;
}

bool IsOrdinary(MonsterSkin skin) {
    return !MonsterSkinExtensions::IsBoss(skin);
}

std::string CellText(Vec2Int cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

std::string SkinName(MonsterSkin skin) {
    // A value without a name is shown as "?", so a warning can still be written.
    return std::string(brenvik::EnumNameOf(skin).value_or("?"));
}

/// The cells a walker reaches from one cell, stepping along rows and columns onto cells it may
/// enter. The walk covers the map and one ring of cells around it: off the map nothing is
/// recorded, so an open edge lets actors out, and one ring is enough to tell that they get out.
class CellFill {
  public:
    // Does the whole walk during construction, so `mayEnter` is not kept afterwards. The start is
    // marked without asking `mayEnter`, which means an actor standing on a blocked cell still
    // spreads from it. Ring cells are walked like others, so map parts that open onto the ring can
    // be joined through it.
    CellFill(int32_t width, int32_t height, Vec2Int from, const std::function<bool(Vec2Int)>& mayEnter)
        : _width(width),
          _height(height),
          _reached(static_cast<size_t>(width + 2) * static_cast<size_t>(height + 2), false) {
        // Breadth first, so the first cell off the map is one nearest to the start.
        std::vector<Vec2Int> queue{from};
        Mark(from);
        for (size_t next = 0; next < queue.size(); ++next) {
            // Copied, not referenced: push_back below may move the queue's storage.
            const Vec2Int cell = queue[next];
            if (!_offTheMap && !IsOnTheMap(cell)) {
                _offTheMap = cell;
            }
            for (const Vec2Int step : {Vec2Int{0, 1}, Vec2Int{0, -1}, Vec2Int{1, 0}, Vec2Int{-1, 0}}) {
                const Vec2Int neighbour{cell.x + step.x, cell.y + step.y};
                // Index must be asked first. A cell beyond the ring cannot be marked, so Contains
                // would stay false for it and the walk could go on outwards without end. Marking a
                // cell as it is queued keeps it from being queued twice.
                if (Index(neighbour) && !Contains(neighbour) && mayEnter(neighbour)) {
                    Mark(neighbour);
                    queue.push_back(neighbour);
                }
            }
        }
    }

    bool Contains(Vec2Int cell) const {
        const std::optional<size_t> index = Index(cell);
        return index && _reached[*index];
    }

    /// The reached cell off the map nearest to the start, if any is reached.
    std::optional<Vec2Int> OffTheMap() const { return _offTheMap; }

  private:
    bool IsOnTheMap(Vec2Int cell) const {
        return cell.x >= 0 && cell.x < _width && cell.y >= 0 && cell.y < _height;
    }

    // Shifts both coordinates by one so that the ring at -1 fits. For a 3 by 2 map a row is 5
    // long: (-1, -1) gives 0, (0, 0) gives 6 and (3, 2) gives 19, the last of 20 slots. Cells
    // outside the ring have no index.
    std::optional<size_t> Index(Vec2Int cell) const {
        if (cell.x < -1 || cell.x > _width || cell.y < -1 || cell.y > _height) {
            return std::nullopt;
        }
        return static_cast<size_t>(cell.y + 1) * static_cast<size_t>(_width + 2) +
               static_cast<size_t>(cell.x + 1);
    }

    void Mark(Vec2Int cell) {
        if (const std::optional<size_t> index = Index(cell)) {
            _reached[*index] = true;
        }
    }

    int32_t _width;
    int32_t _height;
    std::vector<bool> _reached;
    std::optional<Vec2Int> _offTheMap;
};

// The start named in the warning is the last in the list, the same one CheckMonstersReachTheHero
// fills from; the two must agree.
void CheckHeroStarts(const MapLayout& layout, std::vector<std::string>& warnings) {
    const std::vector<Vec2Int>& starts = layout.HeroStarts();
    if (starts.empty()) {
        warnings.emplace_back(
            "no hero start (tile 8): the hero starts at (0, 0), and whether monsters can reach it is not "
            "checked");
    } else if (starts.size() > 1) {
        std::string cells;
        for (const Vec2Int cell : starts) {
            cells += (cells.empty() ? "" : ", ") + CellText(cell);
        }
        warnings.push_back(fmt::format("{} hero starts, at {}: the hero starts at the last one read, {}",
                                       starts.size(), cells, CellText(starts.back())));
    }
}

// The two cases exclude each other: a level without a boss gets at most one warning, for having no
// exit, while a boss level gets one for each exit.
void CheckExits(const MapLayout& layout, bool bossLevel, std::vector<std::string>& warnings) {
    if (!bossLevel && layout.Exits().empty()) {
        warnings.emplace_back(
            "no exit: a level without a boss is won only through the exit, which is a soft block with "
            "tile 9 in its cell");
    }
    if (bossLevel) {
        for (const Vec2Int exit : layout.Exits()) {
            warnings.push_back(fmt::format(
                "a boss level with an exit at {}: the exit opens once the monsters are dead, so the level "
                "can be won with the boss alive",
                CellText(exit)));
        }
    }
}

void CheckBossArenas(const MapLayout& layout, std::vector<std::string>& warnings) {
    for (const MapLayout::PlacedMonster& boss : layout.Monsters()) {
        if (!MonsterSkinExtensions::IsBoss(boss.skin)) {
            continue;
        }
        // Without walls the fill would run off the map from anywhere, so this case gets its own,
        // clearer message.
        if (layout.BossWalls().empty()) {
            warnings.push_back(fmt::format(
                "boss {} at {} has no boss walls (tile 123) to keep it in: it walks out of its arena",
                SkinName(boss.skin), CellText(boss.cell)));
            continue;
        }
        // Only boss walls stop this fill; other blocks are walked over, so an arena closed partly
        // by ordinary blocks still counts as open.
        const CellFill arena(layout.Width(), layout.Height(), boss.cell,
                             [&layout](Vec2Int cell) { return !layout.BossWalls().contains(cell); });
        if (const std::optional<Vec2Int> out = arena.OffTheMap()) {
            warnings.push_back(fmt::format(
                "boss {} at {} is not closed in by its boss walls (tile 123): it can walk off the map "
                "at {}",
                SkinName(boss.skin), CellText(boss.cell), CellText(*out)));
        }
    }
}

void CheckConfiguredBosses(const LevelConfig& config, const MapLayout& layout,
                           std::vector<std::string>& warnings) {
    // Gathered before the entries are looked at, because both the test and the choice of message
    // below need the full set of drawn bosses.
    std::set<MonsterSkin> drawn;
    for (const MapLayout::PlacedMonster& monster : layout.Monsters()) {
        if (MonsterSkinExtensions::IsBoss(monster.skin)) {
            drawn.insert(monster.skin);
        }
    }
    std::set<MonsterSkin> named;
    for (const LevelConfig::Config& entry : config.MonsterEntries()) {
        const MonsterSkin skin = entry.monster;
        // The insert stands last so that it runs only for a boss that will be reported; its result
        // is false on a repeat, so two entries for the same undrawn boss give one warning.
        if (entry.count > 0 && MonsterSkinExtensions::IsBoss(skin) && !drawn.contains(skin) &&
            named.insert(skin).second) {
            warnings.push_back(
                drawn.empty()
                    ? fmt::format(
                          "boss {} is named only in the configuration: bosses are made from the map's "
                          "boss tiles, so there is none, and the level is won as soon as no monster "
                          "is left",
                          SkinName(skin))
                    : fmt::format(
                          "boss {} is named in the configuration but not drawn on the map: bosses are "
                          "made from the map's boss tiles, so it never appears",
                          SkinName(skin)));
        }
    }
}

void CheckMonstersReachTheHero(const LevelConfig& config, const MapLayout& layout,
                               std::vector<std::string>& warnings) {
    // Without a start there is no cell to fill from; CheckHeroStarts has already said that this
    // check is skipped.
    if (layout.HeroStarts().empty()) {
        return;
    }
    const Vec2Int hero = layout.HeroStarts().back();
    // Fills outwards from the hero once instead of from each monster; steps work both ways, so a
    // monster on an open or soft cell is reached exactly when it could walk to the hero. Soft
    // blocks count as passable since they can be destroyed.
    const CellFill reach(layout.Width(), layout.Height(), hero, [&layout](Vec2Int cell) {
        const std::optional<MapLayout::Block> block = layout.BlockAt(cell);
        return !block || block->destroyable;
    });
    for (const MapLayout::PlacedMonster& monster : layout.Monsters()) {
        // Bosses are left out, as CheckBossArenas expects them to be walled in.
        if (!MonsterSkinExtensions::IsBoss(monster.skin) && !reach.Contains(monster.cell)) {
            warnings.push_back(
                fmt::format("monster {} at {} cannot reach the hero's start {}, even through soft blocks",
                            SkinName(monster.skin), CellText(monster.cell), CellText(hero)));
        }
    }

    // These monsters have no cell yet, so every cell they could be given is tested instead. With
    // none to place, cut-off cells do not matter.
    const int64_t ordinary = ConfiguredCount(config, IsOrdinary);
    if (ordinary == 0) {
        return;
    }
    size_t freeCells = 0;
    std::vector<Vec2Int> cutOff;
    for (int32_t x = kFirstFreeCell; x < layout.Width(); ++x) {
        for (int32_t y = kFirstFreeCell; y < layout.Height(); ++y) {
            // A block of either kind makes a cell unavailable for placing, even a soft one that
            // the fill passes through. On a 5 by 5 map at most the 9 cells with x and y from 2 to
            // 4 are counted.
            if (layout.BlockAt({x, y})) {
                continue;
            }
            ++freeCells;
            if (!reach.Contains({x, y})) {
                cutOff.push_back({x, y});
            }
        }
    }
    if (!cutOff.empty()) {
        warnings.push_back(fmt::format(
            "the configuration's {} placed on free cells at random, and {} of the {} free cells cannot "
            "reach the hero's start {}, even through soft blocks (for example {})",
            ordinary == 1 ? std::string("monster is") : fmt::format("{} monsters are", ordinary),
            cutOff.size(), freeCells, CellText(hero), CellText(cutOff.front())));
    }
}

void PrintWarnings(const std::vector<std::string>& warnings, std::ostream& out) {
    out << "Level checks:\n";
    for (const std::string& warning : warnings) {
        out << "  warning: " << warning << "\n";
    }
    if (warnings.empty()) {
        out << "  no problems found\n";
    } else {
        out << fmt::format("  {} {}\n", warnings.size(), warnings.size() == 1 ? "warning" : "warnings");
    }
}

}  // namespace

std::vector<std::string> LevelWarnings(const LevelConfig& config, const ITileMap& map) {
    const MapLayout layout(map);
    // Either source makes it a boss level. A boss that is only configured therefore silences the
    // missing-exit warning, and CheckConfiguredBosses reports it instead.
    const bool bossLevel = ConfiguredCount(config, MonsterSkinExtensions::IsBoss) > 0 ||
                           std::any_of(layout.Monsters().begin(), layout.Monsters().end(),
                                       [](const MapLayout::PlacedMonster& monster) {
                                           return MonsterSkinExtensions::IsBoss(monster.skin);
                                       });

    std::vector<std::string> warnings;
    // The order here is the order in which the warnings are printed.
    CheckHeroStarts(layout, warnings);
    CheckExits(layout, bossLevel, warnings);
    CheckBossArenas(layout, warnings);
    CheckConfiguredBosses(config, layout, warnings);
    CheckMonstersReachTheHero(config, layout, warnings);
    return warnings;
}

int CheckLevel(const std::filesystem::path& file, std::ostream& out) {
    out << "Level configuration: " << file.string() << "\n";
    try {
        const LevelConfig config = LevelConfig::LoadFile(file);
        const std::filesystem::path mapFile = config.MapFileBeside(file);
        // The map check reports a map it cannot read itself.
        if (CheckMap(mapFile, out) != 0) {
            return 1;
        }
        // It has also printed what the map reader says of the layers, so that is not repeated.
        const TileMap map = TileMap::Load(mapFile, [](const std::string&) {});
        PrintWarnings(LevelWarnings(config, map), out);
        // Warnings do not change the status: 0 means that the files could be read and checked, not
        // that nothing was found.
        return 0;
    } catch (const std::exception& error) {
        // An exception from loading or checking ends up here as one printed line and status 1, so
        // a caller can rely on the return value.
        out << "error: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace game
