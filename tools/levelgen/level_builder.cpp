/*
 * Turns a level plan and its world's theme into four tile layers and the level's configuration
 * values. Layout keeps one record per cell and runs a fixed series of passes over it, each relying
 * on the marks that earlier passes left there. The random passes share one seeded generator, so
 * both the order of the passes and the number of draws decide the map. A plan that breaks a layout
 * rule ends in std::invalid_argument carrying the level's name.
 */
#include "tools/levelgen/level_builder.h"

#include <cstdlib>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/levelgen/theme.h"

namespace levelgen {

namespace {

/// The hero always starts in the bottom-left corner: the game never drops its random monsters on
/// row 1 or column 1, so the start's two neighbours stay clear of them.
constexpr CellPos kStart{1, 1};
/// Every open cell this close to the start gets a soft block, so no monster starts near the hero
/// and the first bomb always has something to break.
constexpr int32_t kSafeRadius = 4;

/// Draws from std::mt19937 directly: its output is fixed by the standard, so every machine builds
/// the same maps (the standard distributions are not).
class Dice {
  public:
    // Every draw moves the engine on, so one draw added or removed in an early pass changes
    // everything placed after it.
    explicit Dice(uint32_t seed) : _engine(seed) {}

    /// A whole number from 0 to count - 1.
    size_t Below(size_t count) { return static_cast<size_t>(_engine() % count); }
    /// A number in [0, 1).
    double Unit() { return static_cast<double>(_engine()) / 4294967296.0; }

  private:
    std::mt19937 _engine;
};

// Soft blocks, drawn monsters and the boss go only on Free cells. Passable marks bridges and
// stairs: walkable, but already taken.
enum class Occupant { Free, Hard, Soft, Passable };

// The four numbers are tile ids, one for each map layer, with -1 for empty. The other fields serve
// only the layout and do not reach the result.
struct Cell {
    int32_t Floor = -1;
    int32_t Block = -1;
    int32_t Overlay = -1;
    int32_t Actor = -1;
    Occupant What = Occupant::Free;
    /// Must stay walkable: the hero's start and its two neighbours.
    bool KeepFree = false;
    /// No soft block may go here (channels, stairs).
    bool NoSoft = false;
    /// A pillar of the grid that a decoration has not replaced.
    bool Pillar = false;
};

// Counts steps along rows and columns, not the straight line: (1, 1) to (4, 2) is 3 + 1 = 4.
int32_t Distance(CellPos a, CellPos b) {
    return std::abs(a.X - b.X) + std::abs(a.Y - b.Y);
}

class Layout {
  public:
    // Plan and theme are held by reference, so both have to outlive the Layout.
    Layout(const LevelPlan& plan, const Theme& theme)
        : _plan(plan),
          _theme(theme),
          _dice(plan.Seed),
          _cells(static_cast<size_t>(plan.Width) * plan.Height) {}

    // Meant for one call per Layout, since neither the cells nor the dice are reset. Decorations
    // come before the start and the boss, which check that their cells are still open; soft blocks
    // follow, then the exit that hides under one of them, then the monsters on whatever is left
    // free.
    BuiltLevel Build() {
        CheckSize();
        LayFloor();
        LayBorderAndPillars();
        // Channels go first because LayChannel does not look for other decorations: laid after a
        // statue, a bridge would overwrite one of its cells without an error.
        for (const ChannelPlan& channel : _plan.Channels) {
            LayChannel(channel);
        }
        for (const StatuePlan& statue : _plan.Statues) {
            LayStatue(statue);
        }
        for (const PlatformPlan& platform : _plan.Platforms) {
            LayPlatform(platform);
        }
        for (const StairsPlan& stairs : _plan.Stairs) {
            LayStairs(stairs);
        }
        for (const WallPlan& wall : _plan.Walls) {
            LayWall(wall);
        }
        LayStart();
        if (_plan.Boss) {
            LayBoss(*_plan.Boss);
        }
        LaySoftBlocks();
        if (!_plan.Boss) {
            LayExit();
        }
        LayDrawnMonsters();
        LayHardOverlays();
        return Result();
    }

  private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::invalid_argument("Level " + _plan.Name + ": " + problem);
    }

    std::string Where(int32_t x, int32_t y) const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }

    // True for x from 1 to Width - 2 and y from 1 to Height - 2; the outermost ring is the border.
    bool Inside(int32_t x, int32_t y) const {
        return x > 0 && y > 0 && x < _plan.Width - 1 && y < _plan.Height - 1;
    }

    // Cells are stored row by row, the order the finished layers use. There is no range check, so
    // positions taken from a plan go through InsideCell first.
    Cell& At(int32_t x, int32_t y) { return _cells[static_cast<size_t>(y) * _plan.Width + x]; }

    /// The cell (x, y) inside the border, or an error naming what wanted it.
    Cell& InsideCell(int32_t x, int32_t y, const std::string& what) {
        if (!Inside(x, y)) {
            Fail(what + " at " + Where(x, y) + " is not inside the border");
        }
        return At(x, y);
    }

    // A width of 9 puts pillars at x 2, 4 and 6 and leaves x 7 open beside the border at 8; an
    // even width would set the last pillars against the border.
    void CheckSize() const {
        // Odd sides close the pillar grid against the border on every side.
        if (_plan.Width < 7 || _plan.Height < 7 || _plan.Width % 2 == 0 || _plan.Height % 2 == 0) {
            Fail("width and height must be odd and at least 7");
        }
    }

    void LayFloor() {
        const std::vector<int32_t>& floors = _theme.Floors;
        for (Cell& cell : _cells) {
            cell.Floor = floors.front();
            // The first floor tile is the usual one. With three tiles, about a fifth of the cells
            // change, split evenly between the other two. A theme with a single floor tile draws
            // no numbers here.
            if (floors.size() > 1 && _dice.Unit() < 0.2) {
                cell.Floor = floors[1 + _dice.Below(floors.size() - 1)];
            }
        }
    }

    void LayBorderAndPillars() {
        for (int32_t y = 0; y < _plan.Height; ++y) {
            for (int32_t x = 0; x < _plan.Width; ++x) {
                Cell& cell = At(x, y);
                if (!Inside(x, y)) {
                    cell.Block = _theme.Border;
                    cell.What = Occupant::Hard;
                } else if (x % 2 == 0 && y % 2 == 0) {
                    // Neighbouring pillars step through the tiles: (2, 2) gives 2 and (4, 2) gives
                    // 3, so two tiles form a checkerboard.
                    cell.Block = _theme.Pillars[static_cast<size_t>(x / 2 + y / 2) % _theme.Pillars.size()];
                    cell.What = Occupant::Hard;
                    cell.Pillar = true;
                }
            }
        }
    }

    /// Empties a cell of the pillar grid so a decoration can take it.
    void ClearForDecoration(Cell& cell, int32_t x, int32_t y, const std::string& what) {
        // A pillar is Hard too, so its flag is what allows the replacement. Clearing that flag
        // below makes a second decoration on the same cell fail here.
        if (cell.What != Occupant::Free && !cell.Pillar) {
            Fail(what + " at " + Where(x, y) + " overlaps another decoration");
        }
        cell.Block = -1;
        cell.What = Occupant::Free;
        cell.Pillar = false;
    }

    void LayChannel(const ChannelPlan& channel) {
        if (_theme.Channel == 0) {
            Fail("the " + _theme.Name + " world has no channel floor");
        }
        // A bridge crosses its channel, so a vertical channel takes the horizontal pieces.
        const std::vector<int32_t>& bridges =
            channel.Vertical ? _theme.BridgesHorizontal : _theme.BridgesVertical;
        size_t bridgeCount = 0;
        // Both ends are included.
        for (int32_t along = channel.From; along <= channel.To; ++along) {
            const int32_t x = channel.Vertical ? channel.Line : along;
            const int32_t y = channel.Vertical ? along : channel.Line;
            Cell& cell = InsideCell(x, y, "a channel");
            cell.Floor = _theme.Channel;
            // An open channel cell stays Free, so this flag is what keeps soft blocks off it.
            cell.NoSoft = true;
            if (cell.Pillar) {
                // This comes before the bridge test, so a bridge listed at a pillar's position is
                // left out without an error.
                continue;  // a rock standing in the water
            }
            bool bridged = false;
            for (int32_t crossing : channel.Bridges) {
                bridged = bridged || crossing == along;
            }
            if (bridged) {
                if (bridges.empty()) {
                    Fail("the " + _theme.Name + " world has no bridges");
                }
                // The count runs within one channel: with two bridge tiles, three bridges use the
                // first, the second and the first again.
                cell.Block = bridges[bridgeCount++ % bridges.size()];
                cell.What = Occupant::Passable;
            }
        }
    }

    void LayStatue(const StatuePlan& statue) {
        for (int32_t dy = 0; dy < 2; ++dy) {
            for (int32_t dx = 0; dx < 4; ++dx) {
                Cell& cell = InsideCell(statue.X + dx, statue.Y + dy, "a statue");
                ClearForDecoration(cell, statue.X + dx, statue.Y + dy, "a statue");
                // All eight cells become Hard, although seven have no block tile, so that later
                // passes put nothing where the statue stands.
                cell.What = Occupant::Hard;
            }
        }
        // The statue is one tile at its bottom-left cell; the game's block covers the other seven.
        At(statue.X, statue.Y).Block = LevelBuilder::kStatue;
    }

    void LayPlatform(const PlatformPlan& platform) {
        const PlatformPieces& pieces = _theme.Platform;
        if (pieces.TopLeft == 0) {
            Fail("the " + _theme.Name + " world has no platforms");
        }
        // A cell with neighbours on all four sides has no tile to draw it, so one side has to be
        // exactly 2. Sizes 3 by 2 and 2 by 3 pass; 3 by 3 fails.
        if (platform.Width < 2 || platform.Height < 2 || (platform.Width > 2 && platform.Height > 2)) {
            Fail("a platform must be 2 cells wide or 2 cells high (there is no middle piece)");
        }
        const int32_t right = platform.Width - 1;
        const int32_t top = platform.Height - 1;
        for (int32_t dy = 0; dy <= top; ++dy) {
            for (int32_t dx = 0; dx <= right; ++dx) {
                const int32_t x = platform.X + dx;
                const int32_t y = platform.Y + dy;
                Cell& cell = InsideCell(x, y, "a platform");
                ClearForDecoration(cell, x, y, "a platform");
                const bool left = dx == 0;
                const bool rightEdge = dx == right;
                // y grows upwards, so the last row is the top edge. A platform 3 wide and 2 high
                // gets left, middle and right pieces in both rows and never reaches the last
                // branch.
                if (dy == top) {
                    cell.Block = left ? pieces.TopLeft : rightEdge ? pieces.TopRight : pieces.TopMid;
                } else if (dy == 0) {
                    cell.Block = left ? pieces.BottomLeft : rightEdge ? pieces.BottomRight : pieces.BottomMid;
                } else {
                    // Reached only when the height is above 2; the width is then 2, so each cell
                    // is a left or a right edge.
                    cell.Block = left ? pieces.MidLeft : pieces.MidRight;
                }
                cell.What = Occupant::Hard;
            }
        }
    }

    void LayStairs(const StairsPlan& stairs) {
        if (_theme.StairLeft == 0) {
            Fail("the " + _theme.Name + " world has no stairs");
        }
        for (int32_t dx = 0; dx < 2; ++dx) {
            Cell& cell = InsideCell(stairs.X + dx, stairs.Y, "stairs");
            ClearForDecoration(cell, stairs.X + dx, stairs.Y, "stairs");
            // Backs up the Passable mark set below; either one alone makes SoftAllowed refuse the
            // cell.
            cell.NoSoft = true;
        }
        // Like a statue, the stairs are one tile for both cells; the right half is drawn but makes
        // nothing in the game.
        At(stairs.X, stairs.Y).Block = _theme.StairLeft;
        At(stairs.X + 1, stairs.Y).Block = _theme.StairRight;
        At(stairs.X, stairs.Y).What = Occupant::Passable;
        At(stairs.X + 1, stairs.Y).What = Occupant::Passable;
    }

    void LayWall(const WallPlan& wall) {
        for (int32_t i = 0; i < wall.Length; ++i) {
            const int32_t x = wall.X + (wall.Vertical ? 0 : i);
            const int32_t y = wall.Y + (wall.Vertical ? i : 0);
            Cell& cell = InsideCell(x, y, "a wall");
            ClearForDecoration(cell, x, y, "a wall");
            // The sum grows by one per cell in both directions, so tiles alternate along the wall:
            // x 5 to 7 on y 8 gives 13, 14 and 15, which is 1, 0, 1 with two tiles.
            cell.Block = _theme.Walls[static_cast<size_t>(x + y) % _theme.Walls.size()];
            cell.What = Occupant::Hard;
        }
    }

    void LayStart() {
        // The cells (1, 1), (2, 1) and (1, 2) each have an odd coordinate, so no pillar stands
        // there and only a decoration can make this check fail.
        for (const CellPos neighbour :
             {kStart, CellPos{kStart.X + 1, kStart.Y}, CellPos{kStart.X, kStart.Y + 1}}) {
            Cell& cell = At(neighbour.X, neighbour.Y);
            if (cell.What != Occupant::Free) {
                Fail("the hero's start and its two neighbours must be open");
            }
            cell.KeepFree = true;
        }
        At(kStart.X, kStart.Y).Actor = LevelBuilder::kHeroStart;
    }

    void LayBoss(CellPos boss) {
        Cell& cell = InsideCell(boss.X, boss.Y, "the boss");
        if (cell.What != Occupant::Free) {
            Fail("the boss at " + Where(boss.X, boss.Y) + " must stand on an open cell");
        }
        // KeepFree stops LaySoftBlocks from covering the boss, and the actor tile makes
        // LayDrawnMonsters pass over its cell.
        cell.KeepFree = true;
        cell.Actor = _theme.BossTile;
        // The boss walks through every block, so only boss walls keep it in: the arena is the
        // whole field inside the border.
        for (int32_t y = 0; y < _plan.Height; ++y) {
            for (int32_t x = 0; x < _plan.Width; ++x) {
                if (!Inside(x, y)) {
                    At(x, y).Actor = LevelBuilder::kBossWall;
                }
            }
        }
    }

    bool SoftAllowed(const Cell& cell) const {
        return cell.What == Occupant::Free && !cell.KeepFree && !cell.NoSoft;
    }

    int32_t SoftTile() { return _theme.SoftBlocks[_dice.Below(_theme.SoftBlocks.size())]; }

    void LaySoftBlocks() {
        for (int32_t y = 1; y < _plan.Height - 1; ++y) {
            for (int32_t x = 1; x < _plan.Width - 1; ++x) {
                Cell& cell = At(x, y);
                if (!SoftAllowed(cell)) {
                    continue;
                }
                const bool nearStart = Distance({x, y}, kStart) <= kSafeRadius;
                // Near the start the density is not rolled at all, so changing kSafeRadius shifts
                // the later draws as well. Elsewhere SoftDensity is the chance for each allowed
                // cell.
                if (nearStart || _dice.Unit() < _plan.SoftDensity) {
                    cell.Block = SoftTile();
                    cell.What = Occupant::Soft;
                }
            }
        }
    }

    // Collects the soft blocks that are far enough away and draws one. On a 17 by 13 field the
    // minimum is 15 steps, so x + y has to be at least 17. The exit goes on the overlay layer and
    // the soft block stays in place above it.
    void LayExit() {
        // The exit hides in the far half of the maze, so finding it means exploring.
        const int32_t minimum = (_plan.Width + _plan.Height) / 2;
        std::vector<CellPos> candidates;
        for (int32_t y = 1; y < _plan.Height - 1; ++y) {
            for (int32_t x = 1; x < _plan.Width - 1; ++x) {
                if (At(x, y).What == Occupant::Soft && Distance({x, y}, kStart) >= minimum) {
                    candidates.push_back({x, y});
                }
            }
        }
        if (candidates.empty()) {
            Fail("no soft block far enough from the start to hide the exit");
        }
        const CellPos exit = candidates[_dice.Below(candidates.size())];
        At(exit.X, exit.Y).Overlay = LevelBuilder::kExit;
    }

    void LayDrawnMonsters() {
        // On a 17 by 13 field this is 30 / 3 = 10 steps from the start.
        const int32_t minimum = (_plan.Width + _plan.Height) / 3;
        std::vector<CellPos> placed;
        for (const MonsterCount& monsters : _plan.Drawn) {
            const int32_t tile = LevelBuilder::MonsterTile(monsters.Skin);
            // MonsterTile returns -1 for a skin without a tile, such as Bomb.
            if (tile < 0) {
                Fail("no map tile draws the monster " + monsters.Skin + "; list it with the random monsters");
            }
            for (int32_t i = 0; i < monsters.Count; ++i) {
                // Rebuilt for every monster, because each one placed rules out its own cell and
                // those around it.
                std::vector<CellPos> candidates;
                // Starting at 2 keeps row 1 and column 1 clear, as the game does with its random
                // monsters.
                for (int32_t y = 2; y < _plan.Height - 1; ++y) {
                    for (int32_t x = 2; x < _plan.Width - 1; ++x) {
                        const Cell& cell = At(x, y);
                        bool crowded = false;
                        for (const CellPos other : placed) {
                            // Drawn monsters stand at least 3 steps apart.
                            crowded = crowded || Distance(other, {x, y}) < 3;
                        }
                        if (cell.What == Occupant::Free && cell.Actor < 0 && !crowded &&
                            Distance({x, y}, kStart) >= minimum) {
                            candidates.push_back({x, y});
                        }
                    }
                }
                if (candidates.empty()) {
                    Fail("no open cell left for the monster " + monsters.Skin);
                }
                const CellPos cell = candidates[_dice.Below(candidates.size())];
                At(cell.X, cell.Y).Actor = tile;
                placed.push_back(cell);
            }
        }
    }

    void LayHardOverlays() {
        // Zero means the theme has no such overlay; no numbers are drawn then.
        if (_theme.HardOverlay == 0) {
            return;
        }
        for (Cell& cell : _cells) {
            // Takes only pillars that no decoration replaced and that do not stand in a channel.
            // The exit cannot be overwritten, since it lies on a soft block and never on a pillar.
            if (cell.Pillar && cell.Floor != _theme.Channel && _dice.Unit() < 0.35) {
                cell.Overlay = _theme.HardOverlay;
            }
        }
    }

    BuiltLevel Result() const {
        BuiltLevel level;
        level.Name = _plan.Name;
        level.Width = _plan.Width;
        level.Height = _plan.Height;
        // The constants used as indexes below have to match this order.
        level.Layers = {{"Background", {}}, {"Blocks", {}}, {"Overlay", {}}, {"Actors", {}}};
        for (const Cell& cell : _cells) {
            level.Layers[LevelBuilder::kBackground].Tiles.push_back(cell.Floor);
            level.Layers[LevelBuilder::kBlocks].Tiles.push_back(cell.Block);
            level.Layers[LevelBuilder::kOverlay].Tiles.push_back(cell.Overlay);
            level.Layers[LevelBuilder::kActors].Tiles.push_back(cell.Actor);
        }
        level.Bgm = _plan.Bgm;
        level.Duration = _plan.Duration;
        level.Background = _theme.Background;
        // A boss level puts its boss skin first, ahead of the random monsters.
        if (_plan.Boss) {
            static const std::map<ThemeId, std::string> kBossSkins = {{ThemeId::Forest, "BossForest"},
                                                                      {ThemeId::Lava, "BossFire"},
                                                                      {ThemeId::Ice, "BossIce"},
                                                                      {ThemeId::Galaxy, "BossGalaxy"}};
            // The boss itself is drawn on the map; listing its skin marks the level as a boss level.
            level.Monsters.push_back({kBossSkins.at(_theme.Id), 1});
        }
        // Drawn monsters are not listed here; they are already on the actors layer.
        level.Monsters.insert(level.Monsters.end(), _plan.Random.begin(), _plan.Random.end());
        return level;
    }

    const LevelPlan& _plan;
    const Theme& _theme;
    // Shared by all random passes, so each pass carries on where the previous one stopped.
    Dice _dice;
    std::vector<Cell> _cells;
};

}  // namespace

BuiltLevel LevelBuilder::Build(const LevelPlan& plan) {
    // The temporary Layout lives until this statement ends, and so does a theme returned by value,
    // so its references hold throughout the build.
    return Layout(plan, ThemeFor(plan.World)).Build();
}

// Returns the actor tile that draws a skin, or -1 when there is none. A skin has to be listed here
// before a plan can name it among its drawn monsters.
int32_t LevelBuilder::MonsterTile(const std::string& skin) {
    static const std::map<std::string, int32_t> kTiles = {
        {"MushRoom", 180}, {"Bee", 181},         {"GreenJelly", 182}, {"Coin", 183},     {"Pacman", 184},
        {"Bat", 185},      {"YellowFire", 186},  {"Snow", 188},       {"BlueFire", 189}, {"Penguin", 170},
        {"Robot", 171},    {"OrangeJelly", 172}, {"Squid", 173},
    };
    const auto found = kTiles.find(skin);
    return found == kTiles.end() ? -1 : found->second;
}

}  // namespace levelgen
