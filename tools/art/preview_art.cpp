// Previews: a small level of each theme (floor, frame, hard and soft blocks, the hero, monsters, a bomb,
// a burning cross of flames, a booster and the door) and a line-up of every actor, composed from the
// very sprites and skeletons the game uses. They live in assets/Art/previews/ and are rasterised by the
// asset build, so "does it read at a glance?" can be checked by looking at one PNG per theme.
#include <string>
#include <vector>

#include "tools/art/art_parts.h"
#include "tools/art/composer.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

// DrawPreviews lists the themes as plain data, then hands them one by one to Scene and finishes
// with Cast, all through one Composer and one ArtWriter. Scene and Cast each fill a fresh
// SvgDocument and write it out at the end. An SVG paints its elements in order, so the order of
// the calls is the depth order: whatever is added later covers what is already there. Positions
// are counted in tiles and turned into drawing units by X and Y.
constexpr double T = kUnitsPerTile;
// The grid counts the frame, so the inside is 11 by 7 cells. That must agree with the size of
// kLayout and with the bounds 7 and 11 written out in Scene.
constexpr int kW = 13;
constexpr int kH = 9;

// The inside of the frame, rows from the top: H hard block, S soft block, . floor.
const char* const kLayout[7] = {"...S.S..S..", ".H.HSH.H.HS", "S.....S....", ".HSH.H.HSH.",
                                "...S.....S.", "SH.H.HSH.H.", "..S..S..S.."};

// Filled by position in DrawPreviews, so a field moved or inserted here shifts the values behind
// it. The hard and soft lists need at least one id, because Scene takes an index modulo their
// size.
struct Theme {
    const char* name;
    std::vector<int> floors;  ///< empty: the backdrop is the floor
    const char* backdrop;
    int frame[8];  ///< TopLeft, TopMid, TopRight, MidLeft, MidRight, BottomLeft, BottomMid, BottomRight
    std::vector<int> hard;
    std::vector<int> soft;
    const char* hero;
    const char* bomb;
    const char* flame;
    // Each name serves both as the skin and as the first word of the animation name. Scene draws
    // at most three.
    std::vector<const char*> monsters;
    int overlay = 0;  ///< an overlay drawn on the first hard block (the ice tree)
};

std::string Tile(int id) {
    return fmt::format("Tiles/{}", id);
}

// Gives the centre of a column, not its left edge: cell 3 lies at 3.5 tiles.
double X(double cell) {
    return cell * T + T / 2;
}
double Y(double cell) {
    return cell * T + T / 2;
}

void Scene(ArtWriter& w, Composer& c, const Theme& t) {
    SvgDocument d(kW, kH);
    c.Sprite(d, fmt::format("Backgrounds/{}", t.backdrop), kW * T / 2, kH * T / 2, 1.0);
    for (int y = 1; y < kH - 1; ++y) {
        for (int x = 1; x < kW - 1; ++x) {
            if (!t.floors.empty()) {
                // The tile depends only on the cell, so a rebuild gives the same picture. With the
                // five forest floors, cell (4, 1) gives 12 + 7 = 19, and 19 % 5 = 4 picks the last
                // entry, 38.
                c.Sprite(d, Tile(t.floors[static_cast<std::size_t>(x * 3 + y * 7) % t.floors.size()]), X(x),
                         Y(y));
            }
        }
    }
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool top = y == 0;
            const bool bottom = y == kH - 1;
            const bool left = x == 0;
            const bool right = x == kW - 1;
            // -1 stands for a cell inside the frame. The top and bottom rows are tested before the
            // sides so that they claim the corners: x = 12, y = 0 gives 2, while x = 12, y = 4
            // gives 4. The numbers follow the order of Theme::frame.
            int piece = -1;
            if (top) {
                piece = left ? 0 : right ? 2 : 1;
            } else if (bottom) {
                piece = left ? 5 : right ? 7 : 6;
            } else if (left) {
                piece = 3;
            } else if (right) {
                piece = 4;
            }
            if (piece >= 0) {
                c.Sprite(d, Tile(t.frame[piece]), X(x), Y(y));
            }
        }
    }
    // These counters run on from row to row, so blocks cycle through their list in reading order.
    // The forest has eight hard tiles, so the ninth H starts again with tile 4.
    std::size_t hard = 0;
    std::size_t soft = 0;
    bool overlaid = false;
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 11; ++col) {
            const char cell = kLayout[row][col];
            // The layout leaves out the frame, hence the shift by one: column 0 of kLayout is
            // column 1 of the picture.
            const double x = X(col + 1);
            const double y = Y(row + 1);
            if (cell == 'H') {
                c.Sprite(d, Tile(t.hard[hard++ % t.hard.size()]), x, y);
                // Drawn straight after its block so that it lies over it. In the ice theme this
                // puts tile 74 on the block at cell (2, 2), the first H in the layout.
                if (t.overlay != 0 && !overlaid) {
                    c.Sprite(d, Tile(t.overlay), x, y);
                    overlaid = true;
                }
            } else if (cell == 'S') {
                c.Sprite(d, Tile(t.soft[soft++ % t.soft.size()]), x, y);
            }
        }
    }
    // Things on the floor, then actors, lower rows in front.
    c.Sprite(d, "Items/Door/open", X(11), Y(7));
    // These cells count the frame, so the matching kLayout index is one less each way: (8, 3) is
    // row 2, column 7, a floor cell. Nothing checks this, so look at these positions again after
    // changing the layout.
    c.Sprite(d, "Items/Boosters/Fire", X(8), Y(3));
    c.Sprite(d, "Items/Boosters/Skate", X(1), Y(4));
    for (int x = 4; x <= 8; ++x) {
        // The middle of the five flames takes picture 1, the two on either side picture 2.
        c.Sprite(d, fmt::format("Items/Flames/{}/{}", t.flame, x == 6 ? 1 : 2), X(x), Y(5));
    }
    c.Skeleton(d, "bomb.json", "Bomb", t.bomb, 0.3, X(3), Y(1));
    c.Skeleton(d, "hero.json", "walk side", t.hero, 0.1, X(2), Y(1), 1.0, true);
    const double spots[3][2] = {{10, 3}, {5, 7}, {11, 5}};
    // Both limits are needed: a theme may name fewer than three monsters, and there are only three
    // spots for those that name more.
    for (std::size_t i = 0; i < t.monsters.size() && i < 3; ++i) {
        const std::string skin = t.monsters[i];
        // The second monster is seen from the side and the others from the front, as in "Bee move
        // side". The factor 0.1 * i gives each one a different time value.
        c.Skeleton(d, "monsters.json", fmt::format("{} move {}", skin, i == 1 ? "side" : "down"), skin,
                   0.1 * static_cast<double>(i), X(spots[i][0]), Y(spots[i][1]));
    }
    d.SetNote(
        fmt::format("Preview of a {} level. Made by tools/art (preview_art.cpp): change it there.", t.name));
    // The theme name becomes the file name, so it has to be unique among the themes.
    w.Text(fmt::format("Art/previews/{}.svg", t.name), d.Text());
}

// Every actor in a row: heroes and bombs, monsters, bosses, boosters.
void Cast(ArtWriter& w, Composer& c) {
    // Sixteen columns fit the top row exactly: seven heroes in columns 0 to 6, a gap, then eight
    // bombs in columns 8 to 15. The loop bounds in this function are literal, so a name added to
    // an array also needs its bound raised.
    SvgDocument d(16, 9);
    d.Add(Rect(0, 0, 16 * T, 9 * T, 0, "#3b4452", Hex("#3b4452"), 0));
    const char* heroes[] = {"Zoro", "Helmer", "Serena", "Artemis", "Louisa", "Oriana", "Barnaby"};
    for (int i = 0; i < 7; ++i) {
        c.Skeleton(d, "hero.json", "idle down", heroes[i], 0, X(i), Y(0) + 12);
    }
    const char* bombs[] = {"Bomb Basic", "Bomb DauLau", "Bomb Tim",     "Bomb Vit",
                           "Bomb Heo",   "Bomb Ice",    "Bomb Rainbow", "Bomb Ech"};
    for (int i = 0; i < 8; ++i) {
        c.Skeleton(d, "bomb.json", "Bomb", bombs[i], 0, X(8 + i), Y(0) + 12);
    }
    const char* monsters[] = {"MushRoom", "Bee",        "GreenJelly",  "Coin", "Pacman",
                              "Bat",      "YellowFire", "Bomb",        "Snow", "BlueFire",
                              "Penguin",  "Robot",      "OrangeJelly", "Squid"};
    for (int i = 0; i < 14; ++i) {
        // Each monster fills one column of two rows, so its skin needs both a "move down" and a
        // "move side" animation.
        c.Skeleton(d, "monsters.json", fmt::format("{} move down", monsters[i]), monsters[i], 0, X(i + 1),
                   Y(1) + 16);
        c.Skeleton(d, "monsters.json", fmt::format("{} move side", monsters[i]), monsters[i], 0, X(i + 1),
                   Y(2) + 16);
    }
    const char* bosses[] = {"BossForest", "BossFire", "BossIce", "BossGalaxy"};
    for (int i = 0; i < 4; ++i) {
        // The bosses are spaced 3.6 tiles apart, which puts their centres at 2, 5.6, 9.2 and 12.8
        // tiles.
        c.Skeleton(d, "bosses.json", fmt::format("{} move", bosses[i]), bosses[i], 0,
                   (1.5 + i * 3.6) * T + T / 2, Y(4) + 24);
    }
    const char* boosters[] = {
        "Fire", "Bomb",  "Skate",     "Heart", "Shield",           "Clock",       "Skull",    "MegaSpeed",
        "Slow", "Dizzy", "Exhausted", "Kick",  "ThroughSoftBlock", "ThroughBomb", "MegaHeart"};
    for (int i = 0; i < 15; ++i) {
        c.Sprite(d, fmt::format("Items/Boosters/{}", boosters[i]), X(i) + 32, Y(6) + 16);
    }
    const char* flames[] = {"Default", "Skull", "Purple", "Duck", "Pig", "Blue", "Rainbow", "Frog"};
    for (int i = 0; i < 8; ++i) {
        c.Sprite(d, fmt::format("Items/Flames/{}/1", flames[i]), X(i) + 32, Y(7) + 24);
    }
    d.SetNote("Every actor and item in one picture. Made by tools/art (preview_art.cpp): change it there.");
    w.Text("Art/previews/cast.svg", d.Text());
}

}  // namespace

void DrawPreviews(ArtWriter& w) {
    Composer c(w);
    // Only the ice theme gives the last field; the others keep overlay at 0 and get none. Forest
    // and ice list the same eight frame tiles, so a redrawn frame tile shows up in both previews.
    const Theme themes[] = {
        {"forest",
         {1, 1, 37, 1, 38},
         "forest",
         {4, 5, 6, 14, 16, 24, 25, 26},
         {3, 48},
         {2, 39, 49},
         "Zoro",
         "Bomb Basic",
         "Default",
         {"MushRoom", "Bee", "GreenJelly"}},
        {"lava",
         {40, 41, 40},
         "lava",
         {67, 68, 69, 77, 79, 87, 88, 89},
         {42, 45, 46},
         {43},
         "Helmer",
         "Bomb Tim",
         "Purple",
         {"YellowFire", "Bat", "Bomb"}},
        {"ice",
         {60, 61, 60, 63},
         "ice",
         {4, 5, 6, 14, 16, 24, 25, 26},
         {70, 62, 71, 72, 80, 81, 82},
         {73},
         "Louisa",
         "Bomb Ice",
         "Blue",
         {"Snow", "Penguin", "BlueFire"},
         74},
        {"galaxy",
         {30, 30, 31, 30, 32, 30, 33},
         "galaxy",
         {97, 98, 99, 107, 109, 117, 118, 119},
         {90, 100, 110, 120, 121, 111, 112, 113, 115},
         {122},
         "Oriana",
         "Bomb Rainbow",
         "Rainbow",
         {"Robot", "Squid", "OrangeJelly"}},
    };
    for (const Theme& t : themes) {
        Scene(w, c, t);
    }
    Cast(w, c);
}

}  // namespace art
