// Map tiles, one sprite per tile id: "Tiles/<id>". Floors are flat and quiet so the blocks on them
// stand out; soft blocks are warm, rounded and cracked (crates, bushes, magma rock, crystals) and
// hard blocks are cool, solid and bevelled (stone, obsidian, ice, metal), so a player tells them
// apart at a glance. The platform frames and the stairs are drawn as one picture and cut into
// pieces, so the pieces always meet.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/art/art_parts.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

// One tile in drawing units. Many coordinates below are plain literals that assume 64 (32 for the
// middle, 62 for the lower edge), so changing the scale would not resize them.
constexpr double T = kUnitsPerTile;

// What each tile id shows, for the table in Sprites/Tiles/README.md.
std::map<int, std::string>& Catalogue() {
    // Created on the first call and shared by Put, which fills it, and WriteCatalogue, which reads
    // it. The map keeps the ids in ascending order, so the table is sorted whatever order the
    // tiles are drawn in.
    static std::map<int, std::string> catalogue;
    return catalogue;
}

// The way out for each tile here: it stamps the note, hands the document to the writer and records
// the text for the table. The text must read "name, picture", because WriteCatalogue splits it
// there, and must hold no double hyphen, because it also goes into an XML comment. Using an id
// twice replaces its table entry.
void Put(ArtWriter& w, int id, SvgDocument doc, std::string_view what) {
    doc.SetNote(fmt::format("Tile {}: {}. Made by tools/art (tile_art.cpp): change it there.", id, what));
    w.Sprite(fmt::format("Tiles/{}", id), std::move(doc));
    Catalogue()[id] = std::string(what);
}

// Reads what Put has recorded so far, so it has to run after the last tile is drawn.
void WriteCatalogue(ArtWriter& w) {
    std::string text =
        "# Tile pictures\n\n"
        "One sprite per map tile id, named by the id: `Tiles/<id>` in the \"Tiles\" atlas (the file\n"
        "`<id>.svg` here). Every picture is one tile (64 px) except the statue, 11, which covers four tiles "
        "by\n"
        "two. The map editor's tileset (`Maps/tileset.tsx`) shows these same files.\n\n"
        "This table and the pictures are written by `tools/art` (`tile_art.cpp`); change them there and run\n"
        "`boomgrid_art_gen` (see `Art/README.md`).\n\n"
        "Notes:\n"
        "- The platform sets (4-26, 67-89, 97-119) are arena frames: a raised ring whose top row shows its\n"
        "  front face towards the arena and whose bottom row shows it towards the player. The middle piece "
        "of\n"
        "  the 3 x 3 (15, 78, 108) is the arena itself, so there is no picture for it.\n"
        "- 30-33 carry candy names, but the galaxy maps use them as their floor, so they are drawn as deep\n"
        "  space.\n"
        "- 123 (boss wall) is only a marker for the map editor: the game keeps boss walls in its map and "
        "draws\n"
        "  nothing there.\n"
        "- 74 (ice tree) is an overlay: transparent around the tree, drawn over the hard block of its cell.\n"
        "- Bridges are crossed along their planks: 58, 34, 36, 65 left to right; 59, 35, 44, 66 up and "
        "down.\n"
        "- Actor ids (8, 9, 170-193) are not tiles; the map editor shows them with its own markers.\n\n"
        "| id | name | picture |\n|---|---|---|\n";
    for (const auto& [id, what] : Catalogue()) {
        // Only the first comma followed by a space splits the text: "Forest_BG_1, grass" gives the
        // name Forest_BG_1 and the picture grass, and later commas stay in the picture. Text
        // without one becomes the name, with an empty picture cell.
        const std::size_t comma = what.find(", ");
        const std::string name = comma == std::string::npos ? what : what.substr(0, comma);
        const std::string picture = comma == std::string::npos ? "" : what.substr(comma + 2);
        text += fmt::format("| {} | `{}` | {} |\n", id, name, picture);
    }
    w.Text("Sprites/Tiles/README.md", text);
}

// A faint line along the tile's edges: on a flat floor it lets the player count cells.
std::string GridLine(const Color& base) {
    // The square is inset by half its stroke, so the line fills the outermost unit of the tile and
    // nothing is cut off at the edge. Two neighbouring tiles together show a line two units wide.
    return fmt::format(
        R"(<rect x="0.5" y="0.5" width="63" height="63" fill="none" stroke="{}" stroke-width="1" )"
        R"(opacity="0.35"/>)",
        base.Dark(0.12).Str());
}

// --- floors --------------------------------------------------------------------------------------

void Mottle(SvgDocument& doc, const Color& base, uint32_t seed, int count, double strength) {
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        // The radius is drawn before the centre because the centre's range depends on it: a radius
        // of 10 asks for a centre between 10 and 54, which keeps the blotch inside the tile and
        // free of cut edges at the seams.
        const double r = s.Next(7, 13);
        const Color c = (i % 2 == 0) ? base.Light(strength) : base.Dark(strength);
        doc.Add(fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}" opacity="0.55"/>)",
                            Num(s.Next(r, T - r)), Num(s.Next(r, T - r)), Num(r), Num(r * 0.7), c.Str()));
    }
}

void Grass(ArtWriter& w, int id, const Color& base, bool flowers, uint32_t seed, std::string_view what) {
    SvgDocument doc(1, 1);
    doc.Add(Rect(0, 0, T, T, 0, base.Str(), base, 0));
    Mottle(doc, base, seed, 4, 0.05);
    // A second Scatter, apart from the one inside Mottle, places the blades and flowers, so
    // changing the number of blotches does not move them.
    Scatter s(seed + 7);
    for (int i = 0; i < 6; ++i) {
        // The margins leave room for a tuft, which reaches 4 units to either side of x and 6 above
        // y. At the limits it still starts 4 units inside the tile.
        const double x = s.Next(8, 56);
        const double y = s.Next(10, 58);
        doc.Add(Line(fmt::format("M{} {} l-2 -5 M{} {} l0 -6 M{} {} l2 -5", Num(x - 2), Num(y), Num(x),
                                 Num(y), Num(x + 2), Num(y)),
                     base.Dark(0.2), 1.6, 0.8));
    }
    for (int i = 0; i < 4; ++i) {
        doc.Add(Circle(s.Next(6, 58), s.Next(6, 58), 1.2, base.Light(0.3).Str(), base, 0));
    }
    // Flowers take their positions after the blades and dots, from the same Scatter, so switching
    // them on or off leaves the rest of the tile as it was.
    if (flowers) {
        const char* petals[] = {"#ffffff", "#ffe066", "#ffb3c7"};
        for (int i = 0; i < 3; ++i) {
            const double x = s.Next(10, 54);
            const double y = s.Next(10, 54);
            const Color petal = Hex(petals[i]);
            for (int p = 0; p < 5; ++p) {
                // Five petals 72 degrees apart, converted to radians. At 2.6 units from the middle
                // their centres lie about 3.1 apart, less than the petal width of 4, so they
                // overlap into one flower.
                const double a = p * 72.0 * 3.14159265 / 180.0;
                doc.Add(Circle(x + 2.6 * std::cos(a), y + 2.6 * std::sin(a), 2.0, petal.Str(), petal, 0));
            }
            doc.Add(Circle(x, y, 1.6, "#f2a81d", petal, 0));
        }
    }
    doc.Add(GridLine(base));
    Put(w, id, std::move(doc), what);
}

void Dirt(ArtWriter& w, int id) {
    const Color base = Hex("#c9a46c");
    SvgDocument doc(1, 1);
    doc.Add(Rect(0, 0, T, T, 0, base.Str(), base, 0));
    Mottle(doc, base, 38, 5, 0.06);
    Scatter s(380);
    for (int i = 0; i < 7; ++i) {
        // Pebbles 0, 3 and 6 get the darker colour, three of the seven.
        const Color pebble = (i % 3 == 0) ? Hex("#a88552") : Hex("#b79467");
        const double x = s.Next(8, 56);
        const double y = s.Next(8, 56);
        const double r = s.Next(2, 4);
        doc.Add(Ellipse(x, y, r * 1.3, r, pebble.Str(), pebble, 0));
        // The highlight is placed relative to the pebble's size so it stays inside: for r = 3 the
        // pebble is 3.9 by 3 and the highlight 2.1 by 1.05, raised by 1.2.
        doc.Add(Ellipse(x - 0.5, y - r * 0.4, r * 0.7, r * 0.35, pebble.Light(0.35).Str(), pebble, 0));
    }
    doc.Add(GridLine(base));
    Put(w, id, std::move(doc), "Forest_BG_3, a dirt path");
}

void Water(ArtWriter& w, int id) {
    const Color base = Hex("#3d8fd6");
    SvgDocument doc(1, 1);
    doc.Add(Rect(0, 0, T, T, 0, base.Str(), base, 0));
    doc.Add(Rect(0, 0, T, 10, 0, base.Dark(0.12).Str(), base, 0));
    // Waves repeat every 32 units, so neighbouring river tiles flow into each other.
    for (double y : {18.0, 38.0, 56.0}) {
        // Each t mirrors the arc before it, so the line goes up, down, up, down in four arcs of 16
        // units and leaves the tile at the height and slope it entered with. An odd number of arcs
        // would put a kink at the seam.
        doc.Add(Line(fmt::format("M0 {} q8 -4 16 0 t16 0 t16 0 t16 0", Num(y)), Hex("#8cc8f2"), 2.4, 0.75));
    }
    doc.Add(Circle(12, 28, 1.5, "#e3f4ff", base, 0));
    doc.Add(Circle(46, 47, 1.2, "#e3f4ff", base, 0));
    // No grid line is added here, unlike on the other floors; it would cut the flowing water at
    // the tile's edges.
    Put(w, id, std::move(doc), "River, flowing water");
}

void Space(ArtWriter& w, int id, int variant, std::string_view what) {
    const Color base = Hex("#15123a");
    SvgDocument doc(1, 1);
    doc.Add(Rect(0, 0, T, T, 0, base.Str(), base, 0));
    // The seed comes from the id (30 gives 213, 31 gives 220), so each space tile gets a seed of
    // its own and the four floors need not share one star pattern.
    Scatter s(static_cast<uint32_t>(id) * 7 + 3);
    if (variant == 1) {
        // The gradient fades to zero opacity at the rim, so the nebula has no visible edge. The
        // circle spans x 8 to 60 and y 4 to 56, so it does not reach a neighbouring tile.
        doc.Add(Circle(34, 30, 26, doc.Radial(Hex("#7a3fc0"), base, 0.5, 0.5, 0.5, 0.35, 0.0), base, 0));
    } else if (variant == 2) {
        const Color planet = Hex("#5ec8ff");
        doc.Add(
            Circle(42, 20, 6, doc.Radial(planet.Light(0.3), planet.Dark(0.5), 0.35, 0.3, 0.8), planet, 0));
    }
    // Variant 3 differs from variant 0 only in having 14 stars instead of 8; variants 1 and 2 keep
    // the 8 and add their own object behind them.
    for (int i = 0; i < (variant == 3 ? 14 : 8); ++i) {
        const double r = s.Next(0.6, 1.5);
        doc.Add(Faded(Circle(s.Next(4, 60), s.Next(4, 60), r, "#ffffff", base, 0), s.Next(0.35, 0.9)));
    }
    doc.Add(Path(StarPath(s.Next(12, 52), s.Next(12, 52), 3, 0.8, -90, 4), "#ffffff", base, 0));
    doc.Add(GridLine(Hex("#2a2660")));
    Put(w, id, std::move(doc), what);
}

void Crack(SvgDocument& doc, const std::string& d, bool glowing) {
    if (glowing) {
        // The strokes go from widest to narrowest, each covering the middle of the one before: a
        // faint halo of 6, a body of 2.6 and a bright core of 1. In another order the wide ones
        // would bury the core.
        doc.Add(Line(d, Hex("#ff5a00"), 6, 0.3));
        doc.Add(Line(d, Hex("#ff8c1a"), 2.6));
        doc.Add(Line(d, Hex("#ffe08a"), 1.0));
    } else {
        doc.Add(Line(d, Hex("#1d1824"), 2.2, 0.8));
    }
}

void Basalt(ArtWriter& w, int id, bool slabs) {
    const Color base = Hex("#3b3242");
    SvgDocument doc(1, 1);
    doc.Add(Rect(0, 0, T, T, 0, base.Str(), base, 0));
    Mottle(doc, base, static_cast<uint32_t>(id), 4, 0.08);
    if (slabs) {
        // The upper joint is at x = 32 and the lower one at x = 20, so the two rows of slabs are
        // staggered like masonry.
        doc.Add(Line("M1 32 H63 M32 1 V31 M20 33 V63", Hex("#251e2b"), 2.2));
        // One light line along the top of each of the four slabs, stopping 2 units short of the
        // joints so that each slab reads as a raised piece.
        doc.Add(Line("M2 2 H30 M34 2 H62 M2 34 H18 M22 34 H62", base.Light(0.12), 1.4, 0.7));
        doc.Add(Circle(46, 48, 2.2, "#ff8c1a", base, 0));
        doc.Add(Faded(Circle(46, 48, 4.5, "#ff5a00", base, 0), 0.3));
        doc.Add(Circle(10, 14, 1.4, "#ffb347", base, 0));
    } else {
        Crack(doc, "M10 18 L20 24 L26 21 L34 30 L44 28 L52 36", true);
        // Starts at (34, 30), a corner of the crack above, so it reads as a branch. Moving that
        // corner means moving this start too.
        Crack(doc, "M34 30 L31 40 L36 50", true);
        doc.Add(Circle(14, 48, 1.6, "#ffb347", base, 0));
    }
    doc.Add(GridLine(base));
    Put(w, id, std::move(doc),
        slabs ? "Lava_BG_2, basalt slabs with embers" : "Lava_BG_1, basalt with glowing cracks");
}

void Snow(ArtWriter& w, int id, int kind) {
    // Kind 0 is snow, 1 is clear ice and any other value paving. The same choice is made for the
    // drawing and for the catalogue text below, so a new kind has to be added in all three places.
    const Color base = kind == 0 ? Hex("#eef4fa") : kind == 1 ? Hex("#bfe2f4") : Hex("#dbe8f3");
    SvgDocument doc(1, 1);
    doc.Add(Rect(0, 0, T, T, 0, base.Str(), base, 0));
    Scatter s(static_cast<uint32_t>(id));
    if (kind == 0) {
        // The blotches are shaded from a slightly bluer white than the floor itself, since
        // lightening the near-white base would hardly show.
        Mottle(doc, Hex("#dfeaf5"), 60, 4, 0.02);
        for (int i = 0; i < 4; ++i) {
            const double x = s.Next(8, 56);
            const double y = s.Next(8, 56);
            doc.Add(Path(StarPath(x, y, 2.6, 0.8, -90, 4), "#ffffff", base, 0));
        }
        doc.Add(Circle(20, 44, 1.2, "#a9cbe6", base, 0));
        doc.Add(Circle(48, 18, 1.2, "#a9cbe6", base, 0));
    } else if (kind == 1) {
        // The three reflections all rise at 45 degrees, which makes them read as one light on a
        // flat, polished surface.
        doc.Add(Line("M6 28 L24 10 M14 40 L40 14 M34 58 L58 34", Hex("#ffffff"), 3, 0.45));
        doc.Add(Line("M40 44 L48 50 L46 58 M48 50 L56 48", Hex("#8fc2de"), 1.1, 0.9));
    } else {
        doc.Add(Line("M1 32 H63 M32 1 V31 M16 33 V63 M48 33 V63", Hex("#b2c9dd"), 2));
        doc.Add(Line("M3 3 H29 M35 3 H61 M3 35 H13 M19 35 H45", Hex("#ffffff"), 1.4, 0.8));
    }
    doc.Add(GridLine(base));
    Put(w, id, std::move(doc),
        kind == 0   ? "Ice_BG_1, fresh snow"
        : kind == 1 ? "Ice_BG_2, clear ice"
                    : "Ice_BG_3, snowy paving stones");
}

// --- soft blocks (warm, cracked, breakable) -------------------------------------------------------

// The 3/4 block every solid tile shares: a top face from y 2 to 52 and a front face below it.
constexpr double kTop = 2;
// Where the crate's top face ends. BevelBlock keeps its own lower edge of 54 and only shares kTop
// and kBottom, so changing this value alters the crates but not the hard blocks.
constexpr double kFace = 50;
// Leaves 2 units free below the block, the same margin as above it, so the outline is not cut off
// by the tile.
constexpr double kBottom = 62;

void Crate(SvgDocument& doc, const Color& wood) {
    // The front face starts 6 units above the place where the top face ends. The top face is
    // painted over that overlap, so the front's rounded upper corners never show as gaps between
    // the two.
    doc.Add(Rect(3, kFace - 6, 58, kBottom - kFace + 6, 5, wood.Dark(0.42).Str(), wood));
    doc.Add(Line("M17 52 V60 M32 52 V60 M47 52 V60", wood.Dark(0.6), 1.5, 0.8));
    doc.Add(Rect(3, kTop, 58, kFace - kTop, 5, doc.Vertical(wood.Light(0.15), wood), wood));
    doc.Add(Rect(9, 8, 46, 36, 2, wood.Dark(0.12).Str(), wood, 1.6));
    doc.Add(Line("M10 20 H54 M10 32 H54", wood.Dark(0.35), 1.6));
    // A brace from the lower left to the upper right of the inset panel. Its ends are cut square
    // to the panel's corners, so these points follow the panel's box of x 9 to 55 and y 8 to 44.
    doc.Add(Path("M10 38 L48 8 L54 8 L54 14 L16 44 L10 44 Z", wood.Light(0.08).Str(), wood, 1.8));
    for (auto [x, y] : {std::pair{7.0, 6.0}, {57.0, 6.0}, {7.0, 46.0}, {57.0, 46.0}}) {
        doc.Add(Circle(x, y, 1.6, wood.Dark(0.55).Str(), wood, 0));
    }
    doc.Add(Line("M44 30 L40 35 L43 38 L39 43", wood.Dark(0.65), 1.4));
    doc.Add(Faded(Rect(6, 4, 52, 3, 1.5, "#ffffff", wood, 0), 0.3));
}

void ForestCrate(ArtWriter& w) {
    SvgDocument doc(1, 1);
    Crate(doc, Hex("#c8843e"));
    Put(w, 2, std::move(doc), "Forest_SoftBlock_1, a wooden crate");
}

void AutumnBush(ArtWriter& w) {
    const Color leaf = Hex("#e0782c");
    SvgDocument doc(1, 1);
    doc.Add(Shadow(32, 56, 27, 6, 0.3));
    // One gradient serves all the circles, but it is measured against the box of each shape it
    // fills, so every puff is light at its own top and darker at its own foot.
    const std::string fill = doc.Vertical(leaf.Light(0.2), leaf.Dark(0.15));
    for (auto [x, y, r] : {std::tuple{18.0, 38.0, 14.0},
                           {46.0, 38.0, 14.0},
                           {32.0, 42.0, 16.0},
                           {22.0, 22.0, 13.0},
                           {42.0, 21.0, 14.0},
                           {32.0, 14.0, 11.0}}) {
        doc.Add(Circle(x, y, r, fill, leaf));
    }
    // Paint the inner outlines away so the bush reads as one mass with a single outline.
    for (auto [x, y, r] : {std::tuple{18.0, 38.0, 12.6},
                           {46.0, 38.0, 12.6},
                           {32.0, 42.0, 14.6},
                           {22.0, 22.0, 11.6},
                           {42.0, 21.0, 12.6},
                           {32.0, 14.0, 9.6}}) {
        // These circles are the ones above with each radius 1.4 smaller, so both lists must change
        // together. It needs a second pass: in a single loop, the outline of a later circle would
        // be drawn across the fill of an earlier one.
        doc.Add(Circle(x, y, r, fill, leaf, 0));
    }
    doc.Add(
        Line("M20 30 q4 -4 8 0 M36 28 q4 -4 8 0 M26 44 q4 -4 8 0 M40 44 q3 -3 6 0", leaf.Dark(0.35), 1.6));
    doc.Add(Shine(25, 14, 7, 3.5, -20));
    doc.Add(Shine(44, 13, 5, 2.5, 15, 0.3));
    for (auto [x, y] : {std::pair{14.0, 30.0}, {50.0, 32.0}, {30.0, 50.0}}) {
        doc.Add(Circle(x, y, 2.6, "#c62828", Hex("#c62828"), 1.2));
    }
    Put(w, 39, std::move(doc), "Forest_SoftBlock_2, an autumn bush");
}

void HayBale(ArtWriter& w) {
    const Color hay = Hex("#e3b552");
    SvgDocument doc(1, 1);
    doc.Add(Rect(4, 40, 56, 22, 8, hay.Dark(0.35).Str(), hay));
    doc.Add(Rect(4, 3, 56, 47, 8, doc.Vertical(hay.Light(0.18), hay), hay));
    for (double y : {12.0, 20.0, 28.0, 36.0, 44.0}) {
        // The stalks run in three arcs of 12 units and one of 10, from x = 9 to 55, which leaves 5
        // units free at both ends of the bale's top.
        doc.Add(Line(fmt::format("M9 {} q6 -2 12 0 t12 0 t12 0 t10 0", Num(y)), hay.Dark(0.22), 1.3, 0.8));
    }
    // The straps are 59 units high, from y = 3 to 62, so they pass over both the top and the
    // front. They are drawn after the straw lines, which would otherwise run across them.
    doc.Add(Rect(18, 3, 5, 59, 1, "#8d5a32", hay, 1.4));
    doc.Add(Rect(41, 3, 5, 59, 1, "#8d5a32", hay, 1.4));
    doc.Add(Line("M30 46 L27 52 L31 55", hay.Dark(0.5), 1.4));
    doc.Add(Shine(32, 8, 22, 2.5, 0, 0.35));
    Put(w, 49, std::move(doc), "Forest_SoftBlock_3, a hay bale");
}

void MagmaRock(ArtWriter& w) {
    const Color rock = Hex("#8a3f2a");
    SvgDocument doc(1, 1);
    doc.Add(Shadow(32, 57, 27, 5.5, 0.35));
    // The rock's side: the same lumpy outline as the top below, with each radius 1 larger and the
    // centre 6 units lower. Only its lower part stays visible, which gives the rock its height, so
    // change both lists of radii together.
    doc.Add(Path(BlobPath(32, 36, {27, 25, 24, 27, 26, 24, 25, 26}, 10), rock.Dark(0.4).Str(), rock));
    doc.Add(Path(BlobPath(32, 30, {26, 24, 23, 26, 25, 23, 24, 25}, 10),
                 doc.Vertical(rock.Light(0.2), rock.Dark(0.05)), rock));
    Crack(doc, "M14 22 L24 28 L22 36 L30 42", true);
    // Branches off at (24, 28), a corner of the first crack.
    Crack(doc, "M24 28 L36 24 L44 32 L52 30", true);
    doc.Add(Shine(26, 14, 9, 3.5, -15, 0.3));
    doc.Add(Circle(46, 16, 2, "#ffb36b", rock, 0));
    Put(w, 43, std::move(doc), "Lava_SoftBlock_1, a cracked magma rock");
}

void FrostedCrate(ArtWriter& w) {
    SvgDocument doc(1, 1);
    Crate(doc, Hex("#b8794a"));
    const Color snow = Hex("#f4f9ff");
    // The snow lies on the crate's upper edge; its lower border hangs in shallow scallops that
    // return to y = 12 between dips. It comes after Crate because it covers the upper nails and
    // the gloss.
    doc.Add(Path(
        "M3 12 Q3 1 14 2 H50 Q61 1 61 12 Q56 16 50 12 Q44 17 38 12 Q32 16 26 12 Q20 17 14 12 Q8 16 3 12 Z",
        snow.Str(), Hex("#9cc3de")));
    for (double x : {12.0, 28.0, 44.0, 54.0}) {
        // The remainder varies the icicle lengths without a random source: x = 12, 28, 44 and 54
        // give 6, 7, 8 and 6 units. Hanging from y = 56, the longest just reaches the tile's lower
        // edge.
        doc.Add(Path(fmt::format("M{} 56 l3 0 l-1.5 {} Z", Num(x - 1.5), 6 + (static_cast<int>(x) % 3)),
                     "#dff1ff", Hex("#9cc3de"), 1));
    }
    // A thin pale wash over the whole top face. It uses the same box and corner radius as the top
    // in Crate, so the two must stay equal or a strip of bare wood shows.
    doc.Add(Faded(Rect(3, kTop, 58, kFace - kTop, 5, "#cfe9ff", Hex("#cfe9ff"), 0), 0.18));
    Put(w, 73, std::move(doc), "Ice_SoftBlock_1, a frosted crate");
}

void Crystals(ArtWriter& w) {
    const Color crystal = Hex("#ff4fa8");
    const Color rock = Hex("#5b4a6e");
    SvgDocument doc(1, 1);
    doc.Add(Shadow(32, 57, 26, 5, 0.35));
    doc.Add(Path(BlobPath(32, 50, {24, 10, 22, 9}, 0), rock.Str(), rock));
    // One crystal: the middle of its foot, its width and height, and how far the tip is shifted
    // sideways (negative to the left).
    struct Shard {
        double x, bottom, w, h, lean;
    };
    // Listed back to front: the two leaning side crystals first, then the tall upright one that
    // overlaps them.
    const Shard shards[] = {{18, 52, 14, 30, -6}, {46, 52, 14, 28, 6}, {32, 52, 18, 44, 0}};
    for (const Shard& s : shards) {
        const double top = s.bottom - s.h;
        // Five corners: two at the foot, two shoulders a quarter of the height below the tip, and
        // the tip. The shoulders take 0.3 of the lean. For the first crystal the foot runs from x
        // = 11 to 25, the shoulders are at 9.2 and 23.2 at y = 29.5, and the tip is at (12, 22).
        const std::string d = fmt::format(
            "M{} {} L{} {} L{} {} L{} {} L{} {} Z", Num(s.x - s.w / 2), Num(s.bottom),
            Num(s.x - s.w / 2 + s.lean * 0.3), Num(top + s.h * 0.25), Num(s.x + s.lean), Num(top),
            Num(s.x + s.w / 2 + s.lean * 0.3), Num(top + s.h * 0.25), Num(s.x + s.w / 2), Num(s.bottom));
        doc.Add(Path(d, doc.Vertical(crystal.Light(0.35), crystal.Dark(0.2)), crystal));
        // The bright edge follows the lean from just under the tip to near the foot, so it divides
        // each crystal into two facets.
        doc.Add(Line(fmt::format("M{} {} L{} {}", Num(s.x + s.lean), Num(top + 2), Num(s.x + s.lean * 0.2),
                                 Num(s.bottom - 2)),
                     crystal.Light(0.6), 1.6, 0.8));
    }
    doc.Add(Line("M30 30 L35 36 L31 41", crystal.Dark(0.55), 1.3));
    doc.Add(Path(StarPath(40, 14, 3.5, 1, -90, 4), "#ffffff", crystal, 0));
    Put(w, 122, std::move(doc), "Galaxy_SoftBlock_1, a cracked crystal cluster");
}

// --- hard blocks (cool, solid, bevelled) ----------------------------------------------------------

struct Bevel {
    Color base;
    bool square = true;  ///< false: a round pillar cap instead of the flat face
};

// A bevelled cube: light top and left rims, dark right and bottom rims, a flat face and a front face.
void BevelBlock(SvgDocument& doc, const Color& base, double left = 2, double right = 62, double rim = 7) {
    const double top = kTop;
    const double bottom = 54;
    // The front face begins 8 units above the lower edge of the top, which is painted over it
    // afterwards and hides its upper corners.
    doc.Add(Rect(left, bottom - 8, right - left, kBottom - bottom + 8, 4, base.Dark(0.5).Str(), base));
    doc.Add(Line(fmt::format("M{} 57 H{}", Num(left + 3), Num(right - 3)), base.Dark(0.3), 1.2, 0.6));
    doc.Add(Rect(left, top, right - left, bottom - top, 4, base.Str(), base));
    // The rims start 1.2 units inside the block, about half an outline width, so they meet the
    // outline without showing beyond it. With the default sizes the face then spans 3.2 to 60.8
    // across and 3.2 to 52.8 down.
    const double l = left + 1.2;
    const double r = right - 1.2;
    const double t = top + 1.2;
    const double b = bottom - 1.2;
    // Four trapezoids that meet on the diagonals of the corners. Their shades give light from the
    // upper left: top brightest, left a little lighter, right slightly darker, bottom darkest.
    // Swapping two of them would make the block look sunken.
    doc.Add(Path(PolyPath({l, t, r, t, r - rim, t + rim, l + rim, t + rim}), base.Light(0.4).Str(), base, 0));
    doc.Add(
        Path(PolyPath({l, t, l + rim, t + rim, l + rim, b - rim, l, b}), base.Light(0.18).Str(), base, 0));
    doc.Add(Path(PolyPath({r, t, r, b, r - rim, b - rim, r - rim, t + rim}), base.Dark(0.15).Str(), base, 0));
    doc.Add(Path(PolyPath({l, b, r, b, r - rim, b - rim, l + rim, b - rim}), base.Dark(0.3).Str(), base, 0));
    // The flat panel inside the rims, from about 10 to 54 across and 10 to 46 down by default.
    // Decorations passed to Hard mostly keep to this area.
    doc.Add(Rect(l + rim, t + rim, (r - l) - 2 * rim, (b - t) - 2 * rim, 1.5,
                 doc.Vertical(base.Light(0.1), base.Dark(0.04)), base, 1.2));
    // The outline is drawn again without a fill, because the rims have been painted over its inner
    // half.
    doc.Add(Rect(left, top, right - left, bottom - top, 4, "none", base));
}

void Moss(SvgDocument& doc) {
    const Color moss = Hex("#5fa343");
    // Two patches in opposite corners, so the stone between them stays visible. The lower one ends
    // at y = 54, the lower edge of the block's top, and does not run onto the front.
    doc.Add(Path("M3 14 Q3 3 14 3 L24 3 Q22 8 16 8 Q12 12 8 11 Q6 16 3 18 Z", moss.Str(), moss, 1.4));
    doc.Add(Path("M44 50 Q50 46 54 50 Q58 47 61 51 L61 54 L44 54 Z", moss.Str(), moss, 1.4));
}

void SnowCap(SvgDocument& doc) {
    // Covers the full width of a block from x = 2 to 62, with a scalloped lower border. It hides
    // what lies beneath, so callers that add other details draw them first.
    doc.Add(Path(
        "M2 14 Q2 0 14 1 H50 Q62 0 62 14 Q57 17 52 13 Q46 18 40 13 Q34 17 28 13 Q22 18 16 13 Q9 18 2 14 Z",
        "#f6fbff", Hex("#9cc3de"), 1.8));
    doc.Add(Shine(24, 5, 12, 2, 0, 0.5));
}

void Rivets(SvgDocument& doc, const Color& base, double inset = 12) {
    // Four rivets placed symmetrically about (32, 28), the middle of the block's top. An inset of
    // 12 puts them at x 12 and 52 and y 12 and 44; an inset of 8 moves them out onto the rims. The
    // colour is the rivets' own and need not be the block's.
    for (auto [x, y] : {std::pair{inset, inset},
                        {64 - inset, inset},
                        {inset, 54 - inset + 2},
                        {64 - inset, 54 - inset + 2}}) {
        doc.Add(Circle(x, y, 2.2, base.Light(0.35).Str(), base, 1.1));
    }
}

void Sheen(SvgDocument& doc) {
    // Two slanted bands of reflection, the second narrower and fainter. Both stay within the flat
    // panel, so the rims keep their own shading.
    doc.Add(Faded(Path("M14 44 L36 12 L44 12 L22 44 Z", "#ffffff", Hex("#ffffff"), 0), 0.22));
    doc.Add(Faded(Path("M30 44 L46 20 L50 20 L34 44 Z", "#ffffff", Hex("#ffffff"), 0), 0.16));
}

void Hard(ArtWriter& w, int id, const Color& base, std::string_view what,
          const std::function<void(SvgDocument&)>& extra = {}) {
    SvgDocument doc(1, 1);
    BevelBlock(doc, base);
    // The extra details go on top of the finished block. An empty function is skipped, since
    // calling one would throw.
    if (extra) {
        extra(doc);
    }
    Put(w, id, std::move(doc), what);
}

// A round column seen from above: a bevelled base and a domed cap.
void Pillar(ArtWriter& w, int id, const Color& base, std::string_view what, bool snow = false) {
    SvgDocument doc(1, 1);
    // The column's front, overlapped by the plinth's top drawn next, as with the other blocks.
    doc.Add(Rect(6, 36, 52, 26, 6, base.Dark(0.5).Str(), base));
    doc.Add(Rect(6, 10, 52, 42, 8, base.Dark(0.1).Str(), base));
    // The dome is 44 wide and 40 high around (32, 28), so its top reaches y = 8, 2 units above the
    // square plinth behind it. That overhang makes the cap look raised.
    doc.Add(Ellipse(32, 28, 22, 20, doc.Radial(base.Light(0.45), base.Dark(0.12), 0.38, 0.3, 0.75), base));
    doc.Add(Ellipse(32, 28, 14, 12, "none", base.Light(0.5), 1.2));
    doc.Add(Shine(25, 20, 7, 3.5, -25, 0.45));
    if (snow) {
        // The snow follows the dome from x = 12 to 52 and starts at its top, y = 8, so it has to
        // be reshaped if the dome changes.
        doc.Add(Path("M12 24 Q14 9 32 8 Q50 9 52 24 Q46 20 40 24 Q34 19 28 24 Q20 19 12 24 Z", "#f6fbff",
                     Hex("#9cc3de"), 1.6));
    }
    Put(w, id, std::move(doc), what);
}

void Hexagon(ArtWriter& w, int id, const Color& base, std::string_view what) {
    SvgDocument doc(1, 1);
    // The column's sides in one dark shape reaching down to y = 62. The top hexagon, which ends at
    // y = 50, is painted over it and leaves a band 12 units high as the front.
    doc.Add(Path(PolyPath({4, 30, 17, 10, 47, 10, 60, 30, 60, 46, 47, 62, 17, 62, 4, 46}),
                 base.Dark(0.5).Str(), base));
    doc.Add(Path(PolyPath({4, 28, 17, 6, 47, 6, 60, 28, 47, 50, 17, 50}), doc.Vertical(base.Light(0.3), base),
                 base));
    doc.Add(
        Path(PolyPath({14, 28, 22, 14, 42, 14, 50, 28, 42, 42, 22, 42}), base.Light(0.08).Str(), base, 1.2));
    // Joins the corners of the outer hexagon to those of the inner one at the top and sides,
    // giving a bevelled edge. The end points repeat corners of both shapes above and have to move
    // with them.
    doc.Add(Line("M17 6 L22 14 M47 6 L42 14 M4 28 H14 M60 28 H50", base.Light(0.45), 1.2, 0.7));
    Put(w, id, std::move(doc), what);
}

void Asteroid(ArtWriter& w, int id, const Color& base, uint32_t seed, std::string_view what) {
    SvgDocument doc(1, 1);
    Scatter s(seed);
    // Nine radii make the uneven outline. They are kept in a list because the side and the top of
    // the rock use the same ones.
    std::vector<double> radii(9);
    for (double& r : radii) {
        r = s.Next(25, 29);
    }
    doc.Add(Shadow(32, 57, 26, 5, 0.35));
    doc.Add(Path(BlobPath(32, 34, radii, 5), base.Dark(0.45).Str(), base));
    // The top reuses the side's radii, 2 units smaller and with its centre 4 units higher, so both
    // outlines have the same bumps. About 6 units of the dark shape remain visible at the bottom.
    // Fresh random radii would let the side stick out in odd places.
    for (double& r : radii) {
        r -= 2;
    }
    doc.Add(
        Path(BlobPath(32, 30, radii, 5), doc.Radial(base.Light(0.3), base.Dark(0.15), 0.35, 0.3, 0.8), base));
    for (int i = 0; i < 3; ++i) {
        const double x = s.Next(18, 46);
        const double y = s.Next(16, 42);
        const double r = s.Next(3.5, 6.5);
        doc.Add(Circle(x, y, r, base.Dark(0.25).Str(), base, 1.2));
        // The arc's ends are 1.6 r apart and its radius is 0.8 r, so it is an exact half circle
        // bulging upwards. For r = 5 it runs from x - 4 to x + 4 and stays inside the crater.
        doc.Add(Path(fmt::format("M{} {} a{} {} 0 0 1 {} 0", Num(x - r * 0.8), Num(y + r * 0.2), Num(r * 0.8),
                                 Num(r * 0.8), Num(r * 1.6)),
                     "none", base.Light(0.3), 1.1));
    }
    doc.Add(Shine(24, 14, 8, 3, -20, 0.3));
    Put(w, id, std::move(doc), what);
}

// --- platform frames and stairs: one drawing, cut into pieces -------------------------------------

struct FramePalette {
    // Colour of the ring's upper surface. Joints, highlights and rivets are lighter or darker
    // shades of it; the moss of style 0 and the seams of style 1 have fixed colours.
    Color top;
    Color face;
    Color edge;    ///< the inner lip that faces the arena
    Color accent;  ///< a light line along the lip (glow on lava, lights on the dark set)
    // Adds a wide, faint stroke under the same path as the accent line and draws the line itself
    // at full strength. The glowing seams depend on the style, not on this flag.
    bool glow = false;
    int style = 0;  ///< the top's masonry: 0 mossy stones, 1 basalt slabs with glowing seams, 2 metal plates
};

// The frame top's surface: x from 2 to 190 and y from 2 to 180, its two top corners rounded by the
// curves of FrameDrawing's outline ("Q2 2 16 2" and its mirror).
constexpr double kFrameLeft = 2;
constexpr double kFrameRight = 190;
constexpr double kFrameTop = 2;
constexpr double kFrameBottom = 180;
// These values repeat numbers written out in FrameDrawing's path. Changing only one side would let
// the masonry spill over the outline or stop short of it.
constexpr double kFrameCorner = 14;

// Where the top's left edge is at height y: on the corner curve above y = 16, else x = 2.
double FrameInset(double y) {
    if (y >= kFrameTop + kFrameCorner) {
        return kFrameLeft;
    }
    // Solves the corner's quadratic curve for its parameter at height y and then takes the x that
    // belongs to it. At y = 2 the result is 16, at y = 5.5 it is 5.5, and at y = 16 it meets the
    // straight edge at 2. The max keeps the root valid for a y above the frame.
    const double t = 1 - std::sqrt(std::max(0.0, y - kFrameTop) / kFrameCorner);
    return kFrameLeft + kFrameCorner * t * t;
}

// A box cut to the frame's top and to one tile of its texture (left, top, right, bottom), as a
// closed subpath; nothing when no part is left. The rounded corners cut rows by their height.
std::string FrameBox(double x0, double y0, double x1, double y1, const std::array<double, 4>& tile) {
    y0 = std::max({y0, tile[1], kFrameTop});
    y1 = std::min({y1, tile[3], kFrameBottom});
    // The inset is taken at the box's upper edge, where the frame is narrowest. The whole box
    // therefore stays inside the curve, and a tall one gives up a little width lower down.
    const double inset = FrameInset(y0);
    x0 = std::max({x0, tile[0], inset});
    x1 = std::min({x1, tile[2], kFrameLeft + kFrameRight - inset});  // the right corner mirrors the left
    // Happens for lines on the outer border: the joint at y = 0.5 with width 1.6 ends at 1.3,
    // above the frame's top of 2, so it is dropped instead of being written with a negative
    // height.
    if (x0 >= x1 || y0 >= y1) {
        return "";
    }
    // The trailing space lets the subpaths be joined end to end into one path.
    return fmt::format("M{} {} H{} V{} H{} Z ", Num(x0), Num(y0), Num(x1), Num(y1), Num(x0));
}

// The frame top's texture: one tile's worth repeated every 64 units, so pieces of any run meet. It
// is written out tile by tile and cut to the top's outline, as plain lines and shapes: the map
// editor draws no pattern fills.
std::string FrameTexture(const FramePalette& p) {
    // Lines of one width and colour, gathered over all nine tiles into a single path.
    struct Lines {
        double width;
        std::string boxes;  // the lines as filled boxes, so each is cut to its tile like the pattern was
    };
    Lines joints{1.6, ""};
    Lines lights{1, ""};
    Lines seams{1.4, ""};
    Lines glows{4, ""};
    std::string shapes;
    // Covers the full three by three drawing, the arena cell in the middle included. That cell is
    // not among the pieces Frame cuts out, so its texture is never shown.
    for (double oy = 0; oy < 3 * T; oy += T) {
        for (double ox = 0; ox < 3 * T; ox += T) {
            const std::array<double, 4> tile = {ox, oy, ox + T, oy + T};
            // Adds a horizontal line as a box, widened by half the line width on all four sides so
            // that crossing lines join without notches. A joint at y = 32.5 becomes a box from
            // 31.7 to 33.3; its ends, at -0.8 and 64.8, are cut back to the tile.
            const auto row = [&](Lines& lines, double y, double x0, double x1) {
                const double half = lines.width / 2;
                lines.boxes += FrameBox(ox + x0 - half, oy + y - half, ox + x1 + half, oy + y + half, tile);
            };
            // The same for a vertical line, with the axes exchanged.
            const auto column = [&](Lines& lines, double x, double y0, double y1) {
                const double half = lines.width / 2;
                lines.boxes += FrameBox(ox + x - half, oy + y0 - half, ox + x + half, oy + y1 + half, tile);
            };
            if (p.style == 0) {
                // Two courses of stones per tile, with the upright joints at x = 22 in the upper
                // and x = 54 in the lower one so they do not line up. Each light line lies 1.5 to
                // 2 units below or to the right of its joint, like a lit edge.
                row(joints, 0.5, 0, 64);
                row(joints, 32.5, 0, 64);
                column(joints, 22, 0, 32);
                column(joints, 54, 32, 64);
                row(lights, 2, 0, 64);
                row(lights, 34, 0, 64);
                column(lights, 24, 2, 31);
                column(lights, 56, 34, 63);
                // The moss patches are moved into place but not cut. They lie well inside their
                // tile, and in the lowest row they end at y = 176, just above the frame's 180.
                shapes +=
                    fmt::format(R"~(<g transform="translate({} {})">{}</g>)~", Num(ox), Num(oy),
                                Path("M40 10 Q44 6 48 10 Q50 14 46 15 Q42 16 40 10 Z M6 44 Q10 40 14 44 Q12 "
                                     "48 8 48 Z",
                                     "#6fae4f", Hex("#6fae4f"), 0));
            } else if (p.style == 1) {
                // The same three lines go into both lists. The lists differ in width, 1.4 and 4,
                // so the second becomes a halo around the first.
                for (Lines* lines : {&seams, &glows}) {
                    row(*lines, 0.5, 0, 64);
                    column(*lines, 32, 0, 64);
                    row(*lines, 40, 0, 32);
                }
                shapes += Circle(ox + 48, oy + 20, 1.6, "#ffb347", p.top, 0);
            } else {
                row(joints, 0.5, 0, 64);
                column(joints, 32, 0, 64);
                row(lights, 2, 0, 64);
                column(lights, 34, 2, 64);
                // Each tile holds two plates divided at x = 32, and each plate has two rivets 6
                // units from its sides.
                for (auto [x, y] : {std::pair{6.0, 6.0}, {26.0, 6.0}, {38.0, 6.0}, {58.0, 6.0}}) {
                    // The two the rounded corners cut stick out only under the outline.
                    shapes += Circle(ox + x, oy + y, 1.6, p.top.Light(0.35).Str(), p.top, 0.8);
                }
            }
        }
    }
    // All boxes of one kind share a path, and its opacity applies to the path as a whole, so
    // places where lines cross do not become darker. As separate shapes, the crossings would show
    // as spots. An empty list gives no element.
    const auto fill = [](const Lines& lines, const Color& color, double opacity) {
        return lines.boxes.empty() ? std::string()
                                   : fmt::format(R"(<path d="{}" fill="{}" opacity="{}"/>)", lines.boxes,
                                                 color.Str(), Num(opacity));
    };
    // Style 1 fills only the seams and glows, so the joints and lights are left out here. The halo
    // goes over the seam at low opacity and tints it slightly.
    if (p.style == 1) {
        return fill(seams, Hex("#ff7a1a"), 0.85) + fill(glows, Hex("#ff5a00"), 0.2) + shapes;
    }
    return fill(joints, p.top.Dark(0.3), 1) + fill(lights, p.top.Light(0.3), p.style == 0 ? 0.6 : 0.5) +
           shapes;
}

// The frame is a raised ring around the arena, three tiles by three in the drawing: the top row shows the
// ring's front face towards the arena, the bottom row its front face towards the viewer. Every straight
// run is uniform along its length, so the edge pieces repeat seamlessly for larger frames.
std::string FrameDrawing(SvgDocument& doc, const FramePalette& p) {
    std::string s;
    // The gradient spans the whole ring, so two pieces cut from neighbouring places have the same
    // shade where they meet.
    const std::string top = doc.Vertical(p.top.Light(0.12), p.top);
    // The ring's top surface.
    s += Path("M16 2 H176 Q190 2 190 16 V180 H2 V16 Q2 2 16 2 Z", top, p.top, 0);
    s += FrameTexture(p);
    // Front faces: below the top run (facing the arena) and along the bottom (facing the viewer).
    s += Rect(64, 50, 64, 14, 0, p.face.Str(), p.face, 0);
    s += Line("M64 51 H128", p.face.Light(0.25), 1.2, 0.8);
    s += Path("M2 178 H190 V186 Q190 190 186 190 H6 Q2 190 2 186 Z", p.face.Str(), p.face, 0);
    // The joints are 16 units apart starting at 8, which gives each tile the offsets 8, 24, 40 and
    // 56. A repeated edge piece therefore continues the spacing; a step that does not divide 64
    // would break it at the seam.
    for (double x = 8; x < 190; x += 16) {
        s += Line(fmt::format("M{} 181 V189", Num(x)), p.face.Dark(0.3), 1.2, 0.7);
    }
    // The same offsets within the middle tile, where the inner front face is.
    for (double x = 72; x < 128; x += 16) {
        s += Line(fmt::format("M{} 53 V63", Num(x)), p.face.Dark(0.3), 1.2, 0.7);
    }
    // The lip around the arena and a light line along it.
    s += Line("M64 50 V128 H128 V50", p.edge, 4);
    // Follows the lip 3 units further out, on the ring itself. Like the lip it is open at the top,
    // where the front face meets the arena.
    s += Line("M61 47 V131 H131 V47", p.accent, 1.6, p.glow ? 1.0 : 0.8);
    if (p.glow) {
        s += Line("M61 47 V131 H131 V47", p.accent, 6, 0.25);
    }
    // The outer rim: a light line on the top and left, the outline all round.
    s += Line("M6 176 V16 Q6 6 16 6 H176 Q186 6 186 16", p.top.Light(0.45), 2, 0.8);
    // The outline comes last and without a fill, so the faces and lines painted before it cannot
    // cover it.
    s +=
        Path("M16 2 H176 Q190 2 190 16 V186 Q190 190 186 190 H6 Q2 190 2 186 V16 Q2 2 16 2 Z", "none", p.top);
    return s;
}

void Frame(ArtWriter& w, const int (&ids)[8], const FramePalette& p, std::string_view theme,
           std::string_view frameWhat) {
    // Pieces in the order TopLeft, TopMid, TopRight, MidLeft, MidRight, BottomLeft, BottomMid, BottomRight.
    const int cells[8][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    // The ids, cells and names are matched by index, so all three lists must keep the same order.
    // The ids skip the middle cell: 14 is MidLeft and 16 is MidRight.
    const char* names[8] = {"TopLeft",  "TopMid",     "TopRight",  "MidLeft",
                            "MidRight", "BottomLeft", "BottomMid", "BottomRight"};
    for (int i = 0; i < 8; ++i) {
        SvgDocument doc(1, 1);
        // Each piece contains the complete drawing and shows one tile of it. BottomMid looks at x
        // 64 to 128 and y 128 to 192.
        doc.SetViewBox(cells[i][0] * T, cells[i][1] * T, T, T);
        // The drawing is made anew for each piece because its gradients are registered in the
        // document it is drawn for; a shared string would refer to ids the other documents lack.
        doc.Add(FrameDrawing(doc, p));
        // An empty theme gives names like Platform_TopLeft, the theme Lava gives
        // Lava_Platform_TopLeft.
        Put(w, ids[i], std::move(doc),
            fmt::format("{}Platform_{}, a piece of the {} arena frame",
                        theme.empty() ? "" : std::string(theme) + "_", names[i], frameWhat));
    }
}

struct StairPalette {
    Color step;
    Color wall;
    // Drawn only when glow is set; the forest stairs pass a colour here that has no effect.
    Color accent;
    bool glow = false;
};

// Stairs two tiles wide: five steps rising away from the viewer between two side walls.
std::string StairDrawing(SvgDocument& doc, const StairPalette& p) {
    std::string s;
    s += Rect(0, 0, 128, 64, 0, p.step.Dark(0.3).Str(), p.step, 0);
    for (int i = 0; i < 5; ++i) {
        // Each step takes 12 units, 8 for the tread and 4 for the riser under it. The five start
        // at 2, 14, 26, 38 and 50, so the last ends at 62.
        const double y = 2 + i * 12;
        // The lightening drops by 0.04 from one step to the next, so the highest step, furthest
        // from the viewer, is the brightest.
        const Color tread = p.step.Light(0.12 - i * 0.04);
        s += Rect(8, y, 112, 8, 1, tread.Str(), p.step, 0);
        s += Rect(8, y + 8, 112, 4, 0, p.step.Dark(0.35).Str(), p.step, 0);
        s += Line(fmt::format("M10 {} H118", Num(y + 1.2)), p.step.Light(0.45), 1.1, 0.7);
        if (p.glow) {
            s += Line(fmt::format("M10 {} H118", Num(y + 8.5)), p.accent, 1.4, 0.9);
        }
    }
    // The walls are 10 units wide and the treads run from x = 8 to 120, so each wall covers the
    // last 2 units of them. They are drawn after the steps to hide those ends.
    for (double x : {0.0, 118.0}) {
        s += Rect(x, 0, 10, 64, 2, doc.Vertical(p.wall.Light(0.2), p.wall.Dark(0.1)), p.wall, 2);
        s += Line(fmt::format("M{} 3 V61", Num(x + 3)), p.wall.Light(0.4), 1.2, 0.8);
    }
    s += Rect(1, 1, 126, 62, 2, "none", p.step);
    return s;
}

void Stairs(ArtWriter& w, int left, int right, const StairPalette& p, std::string_view name) {
    for (int half = 0; half < 2; ++half) {
        SvgDocument doc(1, 1);
        // The left piece shows x 0 to 64 and the right one 64 to 128 of the same drawing, so the
        // steps meet in the middle.
        doc.SetViewBox(half * T, 0, T, T);
        doc.Add(StairDrawing(doc, p));
        // The left tile carries the set's name. The right one is named after its own id, as in
        // Tile_13, and mentions the set only in its description.
        Put(w, half == 0 ? left : right, std::move(doc),
            half == 0 ? fmt::format("{}, the left half of the stairs", name)
                      : fmt::format("Tile_{}, the right half of the {} stairs", right, name));
    }
}

// --- bridges ----------------------------------------------------------------------------------------

struct BridgePalette {
    Color plank;
    Color rail;
    // Chooses the surface: plates with two dark slots, or planks with grain and a nail at both
    // ends.
    bool metal = false;
};

void Bridge(ArtWriter& w, int id, const BridgePalette& p, bool horizontal, std::string_view what) {
    SvgDocument doc(1, 1);
    std::string s;
    // Drawn for a horizontal crossing, turned for a vertical one; the floor shows at the open sides.
    s += Rect(0, 8, 64, 48, 0, p.plank.Dark(0.4).Str(), p.plank, 0);
    for (int i = 0; i < 4; ++i) {
        // Boards 14 units wide start at 1, 17, 33 and 49. The gap between two is 2 units, and it
        // is also 2 across a seam, from 63 to the next tile's 1, so a bridge of several tiles
        // shows no joint.
        const double x = 1 + i * 16;
        // Light and plain boards alternate. With an even number per tile the alternation carries
        // on into the next one.
        const Color plank = p.plank.Light(i % 2 == 0 ? 0.08 : 0.0);
        if (p.metal) {
            s += Rect(x, 10, 14, 44, 1, doc.Vertical(plank.Light(0.15), plank.Dark(0.1)), p.plank, 1.4);
            s += Line(fmt::format("M{} 14 V50 M{} 14 V50", Num(x + 5), Num(x + 9)), plank.Dark(0.35), 1.3,
                      0.8);
        } else {
            s += Rect(x, 10, 14, 44, 2, doc.Vertical(plank.Light(0.15), plank.Dark(0.05)), p.plank, 1.4);
            s += Line(fmt::format("M{} 16 q2 6 0 12 M{} 34 q-2 5 0 10", Num(x + 6), Num(x + 9)),
                      plank.Dark(0.3), 1, 0.7);
            s += Circle(x + 7, 14, 1.1, p.plank.Dark(0.6).Str(), p.plank, 0);
            s += Circle(x + 7, 50, 1.1, p.plank.Dark(0.6).Str(), p.plank, 0);
        }
    }
    // The rails cover y 4 to 10 and 54 to 60, exactly up to the ends of the boards, and hide the
    // edges of the dark deck beneath.
    for (double y : {4.0, 54.0}) {
        s += Rect(0, y, 64, 6, 2, doc.Vertical(p.rail.Light(0.25), p.rail.Dark(0.1)), p.rail, 1.6);
    }
    s += Line("M8 3 V11 M32 3 V11 M56 3 V11 M8 53 V61 M32 53 V61 M56 53 V61", p.rail.Dark(0.45), 2.2);
    if (horizontal) {
        doc.Add(s);
    } else {
        // A quarter turn about the middle maps the tile onto itself and moves the open left end to
        // the top. The whole string is wrapped, so the shading turns with the boards.
        doc.Add("<g transform=\"rotate(90 32 32)\">\n" + s + "</g>");
    }
    Put(w, id, std::move(doc), what);
}

// --- odd pieces ------------------------------------------------------------------------------------

void NoEntry(ArtWriter& w) {
    Hard(w, 19, Hex("#5b6270"), "NoEntry, a barrier block", [](SvgDocument& doc) {
        // The sign is centred on (32, 28), the middle of the block's top face rather than of the
        // tile.
        doc.Add(Circle(32, 28, 13, "#e53935", Hex("#e53935"), 2));
        doc.Add(Rect(23, 25, 18, 6, 1.5, "#ffffff", Hex("#ffffff"), 0));
        doc.Add(Shine(27, 21, 5, 2.2, -25, 0.4));
    });
}

void IceTree(ArtWriter& w) {
    const Color pine = Hex("#2f7d5b");
    const Color snow = Hex("#f6fbff");
    SvgDocument doc(1, 1);
    doc.Add(Rect(28, 46, 8, 12, 2, "#7a4e2d", Hex("#7a4e2d"), 1.8));
    // Listed from the lowest tier up, so each tier overlaps the one below. The lowest peaks at y =
    // 28 and the next reaches down to 34, which leaves no gap between them.
    const double tiers[3][3] = {{46, 26, 18}, {34, 21, 16}, {22, 15, 15}};  // bottom, half width, height
    for (const auto& t : tiers) {
        const double bottom = t[0];
        const double half = t[1];
        const double h = t[2];
        // The lower hem sags: its control point lies 4 units below the corners, which puts the
        // deepest point 2 units down.
        doc.Add(Path(
            fmt::format("M{} {} L32 {} L{} {} Q32 {} {} {} Z", Num(32 - half), Num(bottom), Num(bottom - h),
                        Num(32 + half), Num(bottom), Num(bottom + 4), Num(32 - half), Num(bottom)),
            doc.Vertical(pine.Light(0.15), pine.Dark(0.1)), pine, 2));
        // The snow covers the upper 0.55 of the tier's height and uses 0.55 of its half width.
        // Because the two shares match, its corners sit exactly on the sloping sides: for the
        // lowest tier, 14.3 units either side of the middle at y = 37.9. Its lower border zigzags
        // between there.
        doc.Add(Path(
            fmt::format("M{} {} L32 {} L{} {} Q{} {} {} {} Q32 {} {} {} Q{} {} {} {} Z",
                        Num(32 - half * 0.55), Num(bottom - h * 0.45), Num(bottom - h), Num(32 + half * 0.55),
                        Num(bottom - h * 0.45), Num(32 + half * 0.3), Num(bottom - h * 0.3),
                        Num(32 + half * 0.15), Num(bottom - h * 0.42), Num(bottom - h * 0.3),
                        Num(32 - half * 0.15), Num(bottom - h * 0.42), Num(32 - half * 0.3),
                        Num(bottom - h * 0.3), Num(32 - half * 0.55), Num(bottom - h * 0.45)),
            snow.Str(), Hex("#9cc3de"), 1.2));
    }
    doc.Add(Path(StarPath(32, 5, 4, 1.6), "#ffe066", Hex("#d4a017"), 1));
    Put(w, 74, std::move(doc), "Ice_Tree, a snowy pine drawn over a hard block");
}

using Polygon = std::vector<std::pair<double, double>>;

// The part of a convex polygon where a x + b y <= c (one step of Sutherland-Hodgman clipping).
Polygon ClipBelow(const Polygon& polygon, double a, double b, double c) {
    // The corners keep their order, so the result can be clipped again. An empty polygon skips the
    // loop and gives an empty result, which makes nested calls valid.
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto [x0, y0] = polygon[i];
        const auto [x1, y1] = polygon[(i + 1) % polygon.size()];
        // Negative on the side that is kept, zero on the line and positive outside. To keep the
        // other side, the caller negates a, b and c.
        const double d0 = a * x0 + b * y0 - c;
        const double d1 = a * x1 + b * y1 - c;
        if (d0 <= 0) {
            kept.emplace_back(x0, y0);
        }
        // A new corner is added only where an edge truly crosses the line. A corner lying on the
        // line was already kept above and would otherwise appear twice.
        if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0)) {
            // The share of the edge before the crossing: distances of -2 and 6 give 0.25. The
            // signs differ, so the divisor cannot be zero.
            const double t = d0 / (d0 - d1);
            kept.emplace_back(x0 + t * (x1 - x0), y0 + t * (y1 - y0));
        }
    }
    return kept;
}

// Diagonal warning stripes over a rounded rectangle, `period` units apart across the stripes and
// rising to the right, alternating `first` and `second`. Each stripe is a polygon of its own (cut to
// the rectangle with its corners bevelled where the rounding would cut them), because the map
// editor draws no pattern fills; `opacity` goes on every stripe.
std::string DiagonalStripes(double x, double y, double w, double h, double radius, double period,
                            const std::string& first, const std::string& second, double opacity = 1.0) {
    // For a radius of 4 the cut is about 2.34 units long on each side.
    const double bevel = radius * (2 - std::sqrt(2.0));  // a cut that touches the rounding
    const Polygon box = {{x + bevel, y},         {x + w - bevel, y},     {x + w, y + bevel},
                         {x + w, y + h - bevel}, {x + w - bevel, y + h}, {x + bevel, y + h},
                         {x, y + h - bevel},     {x, y + bevel}};
    // A stripe is where x + y lies between two of its edges; the edges are period * sqrt(2) apart
    // along x + y, half of it for each colour, starting at x + y = 0.
    const double step = period * std::sqrt(2.0) / 2;
    std::string s;
    // Starts with the stripe that holds the upper left corner and stops once a stripe would begin
    // past the lower right one. For the boss wall, step is about 11.3 and x + y runs from 4 to
    // 124, so k goes from 0 to 10. Floor, unlike the bare cast, would also round a negative sum
    // down.
    for (int k = static_cast<int>(std::floor((x + y) / step)); k * step < x + w + y + h; ++k) {
        // The inner call keeps what lies before the stripe's far edge, the outer one what lies
        // after its near edge, by negating all three values.
        const Polygon stripe = ClipBelow(ClipBelow(box, 1, 1, (k + 1) * step), -1, -1, -k * step);
        // Fewer than three corners enclose no area; this can happen when a stripe touches only a
        // bevelled corner.
        if (stripe.size() < 3) {
            continue;
        }
        std::vector<double> points;
        for (const auto& [px, py] : stripe) {
            points.push_back(px);
            points.push_back(py);
        }
        // The colour depends on k, which counts from x + y = 0 and not from the rectangle, so
        // moving a rectangle may change the colour its first stripe gets.
        s += Faded(fmt::format(R"(<path d="{}" fill="{}"/>)", PolyPath(points), k % 2 == 0 ? first : second),
                   opacity);
    }
    return s;
}

void BossWall(ArtWriter& w) {
    SvgDocument doc(1, 1);
    // The stripes are half transparent, while the frame and the letter that follow are drawn over
    // them at full strength. The frame has the same box and corner radius and covers the stripes'
    // cut ends.
    doc.Add(DiagonalStripes(2, 2, 60, 60, 4, 16, "#e53935", "#2b2b36", 0.55));
    doc.Add(Rect(2, 2, 60, 60, 4, "none", Hex("#e53935"), 3));
    doc.Add(
        R"(<text x="32" y="41" font-family="sans-serif" font-weight="bold" font-size="26" text-anchor="middle" )"
        R"(fill="#ffffff" stroke="#2b2b36" stroke-width="1.5">B</text>)");
    Put(w, 123, std::move(doc),
        "Boss_Wall, a marker for the map editor only: the game keeps boss walls in its map and draws "
        "nothing");
}

void Statue(ArtWriter& w) {
    const Color stone = Hex("#9aa4ae");
    const Color dark = stone.Dark(0.3);
    const Color moss = Hex("#5fa343");
    // Four tiles by two, so the coordinates below run to 256 across and 128 down, with the line of
    // symmetry at x = 128.
    SvgDocument doc(4, 2);
    // The plinth across all four tiles.
    doc.Add(Rect(4, 92, 248, 32, 6, stone.Dark(0.5).Str(), stone));
    // The upper slab ends at y = 102 and overlaps the front, which starts at 92.
    doc.Add(Rect(4, 78, 248, 24, 6, doc.Vertical(stone.Light(0.3), stone), stone));
    doc.Add(Line("M10 83 H246", stone.Light(0.5), 1.6, 0.8));
    for (double x = 36; x < 250; x += 32) {
        doc.Add(Line(fmt::format("M{} 104 V122", Num(x)), stone.Dark(0.65), 1.4, 0.7));
    }
    // Two lantern pillars.
    for (double x : {36.0, 220.0}) {
        // The parts of a pillar are placed relative to x, and the two centres, 36 and 220, mirror
        // each other about 128. The shaft ends at y = 84, below the plinth's upper edge at 78, so
        // it stands on the slab.
        doc.Add(Rect(x - 14, 26, 28, 58, 4, doc.Vertical(stone.Light(0.15), stone.Dark(0.1)), stone));
        doc.Add(Rect(x - 18, 20, 36, 10, 3, stone.Light(0.25).Str(), stone));
        doc.Add(Circle(x, 12, 10, doc.Radial(stone.Light(0.45), stone.Dark(0.1)), stone));
        doc.Add(Rect(x - 6, 40, 12, 14, 2, "#3a3f48", stone, 1.6));
        doc.Add(Line(fmt::format("M{} 32 V76", Num(x - 10)), stone.Light(0.4), 1.4, 0.7));
    }
    // The guardian's head in the middle.
    doc.Add(Path("M92 84 L92 30 Q92 6 128 6 Q164 6 164 30 L164 84 Z",
                 doc.Vertical(stone.Light(0.2), stone.Dark(0.08)), stone));
    doc.Add(Path("M100 28 Q128 18 156 28 L156 34 Q128 26 100 34 Z", dark.Str(), stone, 1.4));
    doc.Add(Rect(104, 38, 18, 9, 3, "#2f343c", stone, 1.6));
    doc.Add(Rect(134, 38, 18, 9, 3, "#2f343c", stone, 1.6));
    // The lights sit in the middle of the two dark sockets, which are 18 by 9 units, so they must
    // move along with them.
    doc.Add(Circle(113, 42.5, 2.4, "#7fe0c4", stone, 0));
    doc.Add(Circle(143, 42.5, 2.4, "#7fe0c4", stone, 0));
    doc.Add(Path("M124 44 L122 62 Q128 66 134 62 L132 44 Z", stone.Light(0.15).Str(), stone, 1.6));
    doc.Add(Rect(110, 68, 36, 6, 3, dark.Str(), stone, 1.4));
    doc.Add(Line("M100 14 Q112 8 124 10", stone.Light(0.5), 2, 0.7));
    // The moss is painted last, over the finished stone, with each patch hugging an edge of the
    // head or the plinth.
    doc.Add(Path("M92 60 Q98 56 102 64 Q98 70 92 72 Z", moss.Str(), moss, 1.4));
    doc.Add(Path("M164 20 Q156 24 158 32 Q162 34 164 36 Z", moss.Str(), moss, 1.4));
    doc.Add(Path("M4 96 Q20 90 30 98 Q40 92 48 100 L48 102 L4 102 Z", moss.Str(), moss, 1.4));
    doc.Add(Path("M200 96 Q214 90 226 97 Q238 92 252 98 L252 102 L200 102 Z", moss.Str(), moss, 1.4));
    Put(w, 11, std::move(doc), "Forest_Statue, four tiles by two: a stone guardian between two lanterns");
}

}  // namespace

// Draws the tiles group by group and writes the table at the end. Ids are given by hand and must
// be unique, since each one names a sprite and a table row.
void DrawTiles(ArtWriter& w) {
    // Forest.
    Grass(w, 1, Hex("#7cc35a"), false, 1, "Forest_BG_1, grass");
    Grass(w, 37, Hex("#72b951"), true, 37, "Forest_BG_2, grass with flowers");
    Dirt(w, 38);
    Water(w, 52);
    ForestCrate(w);
    AutumnBush(w);
    HayBale(w);
    // Moss takes just the document, so it can be passed as the extra step directly. Helpers with
    // more parameters need a lambda around them.
    Hard(w, 3, Hex("#8e9aa6"), "Forest_HardBlock_1, a mossy stone block", Moss);
    Pillar(w, 48, Hex("#939ba5"), "Forest_HardBlock_2, a stone pillar");
    Statue(w);
    Frame(w, {4, 5, 6, 14, 16, 24, 25, 26},
          {Hex("#98a3a6"), Hex("#5f6b70"), Hex("#4b5559"), Hex("#b8e08a"), false}, "", "mossy stone");
    // The last palette field is left out, so glow stays false and the accent colour is not drawn.
    Stairs(w, 12, 13, {Hex("#a7aeb4"), Hex("#6f8f5a"), Hex("#ffffff")}, "Platform_Stair");
    Bridge(w, 58, {Hex("#b5804a"), Hex("#8a5a33")}, true,
           "Bridge_Horizontal, a wooden bridge crossed left to right");
    Bridge(w, 59, {Hex("#b5804a"), Hex("#8a5a33")}, false,
           "Bridge_Vertical, a wooden bridge crossed up and down");

    // The galaxy's floors. The map vocabulary has no galaxy floor of its own and the galaxy maps use
    // the four candy backgrounds, so those ids are drawn as deep space.
    Space(w, 30, 0, "CandyBackground1, drawn as the galaxy's deep-space floor");
    Space(w, 31, 1, "CandyBackground2, drawn as deep space with a wisp of nebula");
    Space(w, 32, 2, "CandyBackground3, drawn as deep space with a far planet");
    Space(w, 33, 3, "CandyBackground4, drawn as deep space with a cluster of stars");

    // Candy blocks (named in the map vocabulary, but no level uses them).
    Hard(w, 20, Hex("#7fb8ea"), "CandyHardBlock1, a peppermint hard-candy block", [](SvgDocument& doc) {
        for (int i = 0; i < 4; ++i) {
            // Four white wedges, each starting a quarter turn after the last and spanning 0.785
            // radians, an eighth of a turn, so white and block colour alternate in equal parts.
            // The first runs from (46, 28) to about (41.9, 37.9).
            doc.Add(Path(
                fmt::format("M32 28 L{} {} A14 14 0 0 1 {} {} Z", Num(32 + 14 * std::cos(i * 1.5708)),
                            Num(28 + 14 * std::sin(i * 1.5708)), Num(32 + 14 * std::cos(i * 1.5708 + 0.785)),
                            Num(28 + 14 * std::sin(i * 1.5708 + 0.785))),
                "#ffffff", Hex("#ffffff"), 0));
        }
        doc.Add(Circle(32, 28, 14, "none", Hex("#4f8fc8"), 1.6));
    });
    Hard(w, 22, Hex("#6fcfae"), "CandyHardBlock2, a mint hard-candy block",
         [](SvgDocument& doc) { doc.Add(Path(StarPath(32, 29, 12, 5), "#ffffff", Hex("#3f9f80"), 1.6)); });
    {
        // Soft blocks are not built through Hard, so this one lays out its own front and top in
        // the usual order. The braces keep its names apart from those of the cake below, which
        // reuses doc.
        const Color cookie = Hex("#d9a05b");
        SvgDocument doc(1, 1);
        doc.Add(Rect(3, 44, 58, 18, 6, cookie.Dark(0.4).Str(), cookie));
        doc.Add(Rect(3, 2, 58, 48, 8, doc.Vertical(cookie.Light(0.15), cookie), cookie));
        for (auto [x, y] : {std::pair{16.0, 14.0}, {44.0, 12.0}, {30.0, 26.0}, {14.0, 38.0}, {48.0, 36.0}}) {
            doc.Add(
                Path(fmt::format("M{} {} q3 -5 6 0 q-3 3 -6 0 Z", Num(x - 3), Num(y)), "#5a3220", cookie, 1));
        }
        doc.Add(Line("M36 40 L40 33 L37 29 L42 22", cookie.Dark(0.5), 1.5));
        doc.Add(Shine(24, 7, 14, 2.5, 0, 0.3));
        Put(w, 21, std::move(doc), "CandySoftBlock1, a cracked cookie");
    }
    {
        const Color sponge = Hex("#f3c77d");
        const Color icing = Hex("#f06292");
        SvgDocument doc(1, 1);
        doc.Add(Rect(3, 30, 58, 32, 6, doc.Vertical(sponge, sponge.Dark(0.2)), sponge));
        doc.Add(Line("M6 46 H58", Hex("#e57373"), 3));
        // The icing covers the cake down to y = 30, where the sponge starts, and its drips run on
        // over the front.
        doc.Add(
            Path("M3 30 V12 Q3 2 13 2 H51 Q61 2 61 12 V30 Q56 36 50 30 Q44 37 38 30 Q32 36 26 30 Q20 37 14 "
                 "30 Q8 36 3 30 Z",
                 doc.Vertical(icing.Light(0.2), icing), icing));
        doc.Add(Circle(32, 12, 6, "#e53935", Hex("#e53935"), 1.6));
        doc.Add(Shine(30, 10, 2, 1.2, 0, 0.6));
        doc.Add(Line("M20 52 L24 46 L21 42", sponge.Dark(0.5), 1.4));
        doc.Add(Shine(18, 7, 8, 2, 0, 0.35));
        Put(w, 23, std::move(doc), "CandySoftBlock2, a strawberry cake");
    }

    // Lava.
    Basalt(w, 40, false);
    Basalt(w, 41, true);
    MagmaRock(w);
    Hard(w, 42, Hex("#3a2d52"), "Lava_HardBlock_1, an obsidian block", Sheen);
    Hexagon(w, 45, Hex("#5b5566"), "Lava_HardBlock_2, a basalt column");
    Hard(w, 46, Hex("#626070"), "Lava_HardBlock_3, an iron-bound basalt block", [](SvgDocument& doc) {
        const Color iron = Hex("#8b93a1");
        doc.Add(Rect(2, 20, 60, 8, 1, iron.Str(), iron, 1.6));
        // The band is drawn first, so its own two rivets below can sit on it at y = 24, its
        // middle. The inset of 8 puts the four corner rivets on the block's rims, outside the flat
        // panel.
        Rivets(doc, iron, 8);
        doc.Add(Circle(16, 24, 1.8, iron.Light(0.4).Str(), iron, 1));
        doc.Add(Circle(48, 24, 1.8, iron.Light(0.4).Str(), iron, 1));
    });
    // The last two values turn on the glow along the lip and choose the slabs with glowing seams.
    Frame(w, {67, 68, 69, 77, 79, 87, 88, 89},
          {Hex("#4a4052"), Hex("#2c2432"), Hex("#231c28"), Hex("#ff8c1a"), true, 1}, "Lava", "basalt");
    Stairs(w, 95, 96, {Hex("#5a4f60"), Hex("#3a3140"), Hex("#ff8c1a"), true}, "Lava_Stair");
    Bridge(w, 34, {Hex("#6f7782"), Hex("#4a4f58"), true}, true,
           "Lava_Bridge_1, an iron grate bridge crossed left to right");
    Bridge(w, 35, {Hex("#6f7782"), Hex("#4a4f58"), true}, false,
           "Lava_Bridge_2, an iron grate bridge crossed up and down");
    // The metal flag is left at false, so these slabs are drawn as boards in stone colours.
    Bridge(w, 36, {Hex("#8a7d72"), Hex("#5d534c")}, true,
           "Lava_Bridge_3, a stone slab bridge crossed left to right");
    Bridge(w, 44, {Hex("#8a7d72"), Hex("#5d534c")}, false,
           "Lava_Bridge_4, a stone slab bridge crossed up and down");

    // The dark set (galaxy arenas and the dark lava stairs).
    Frame(w, {97, 98, 99, 107, 109, 117, 118, 119},
          {Hex("#3f4863"), Hex("#262c40"), Hex("#1c2132"), Hex("#5ce1ff"), true, 2}, "Dark", "dark metal");
    Stairs(w, 105, 106, {Hex("#4a5270"), Hex("#2c3248"), Hex("#5ce1ff"), true}, "Dark_Lava_Stair");

    // Ice.
    Snow(w, 60, 0);
    Snow(w, 61, 1);
    Snow(w, 63, 2);
    FrostedCrate(w);
    Hard(w, 62, Hex("#79c6ea"), "Ice_HardBlock_1, a block of clear ice", [](SvgDocument& doc) {
        Sheen(doc);
        doc.Add(Circle(20, 36, 2, "#e8f8ff", Hex("#79c6ea"), 0.8));
        doc.Add(Circle(44, 18, 1.5, "#e8f8ff", Hex("#79c6ea"), 0.8));
    });
    Hard(w, 70, Hex("#8c9db2"), "Ice_HardBlock_2, a snow-capped stone block", SnowCap);
    Pillar(w, 71, Hex("#8fd3f2"), "Ice_HardBlock_3, an ice pillar", true);
    Hexagon(w, 72, Hex("#7696bd"), "Ice_HardBlock_4, a frozen basalt column");
    Hard(w, 80, Hex("#4f9fd6"), "Ice_HardBlock_5, a block of deep ice", [](SvgDocument& doc) {
        // The three lines meet at (32, 28), the middle of the top. The sheen goes over them
        // afterwards, so they appear to lie inside the ice.
        doc.Add(Line("M9 9 L32 28 L55 9 M32 28 V47", Hex("#bfe6ff"), 1.4, 0.8));
        Sheen(doc);
    });
    Hard(w, 81, Hex("#7d8ea6"), "Ice_HardBlock_6, ice crystals on stone", [](SvgDocument& doc) {
        const Color ice = Hex("#a8e6ff");
        for (auto [x, h] : {std::pair{22.0, 26.0}, {32.0, 34.0}, {43.0, 24.0}}) {
            // Each crystal stands on y = 44 with shoulders at 0.7 of its height: for h = 26 they
            // are at y = 25.8 and the tip at 18. They are 12 wide and 10 or 11 apart, so
            // neighbours overlap slightly.
            doc.Add(Path(
                fmt::format("M{} 44 L{} {} L{} {} L{} {} L{} 44 Z", Num(x - 6), Num(x - 6), Num(44 - h * 0.7),
                            Num(x), Num(44 - h), Num(x + 6), Num(44 - h * 0.7), Num(x + 6)),
                doc.Vertical(ice.Light(0.4), ice.Dark(0.1)), ice, 1.6));
        }
    });
    Hard(w, 82, Hex("#7f9cc4"), "Ice_HardBlock_7, a frosted brick wall", [](SvgDocument& doc) {
        // Repeats the colour given to Hard, because the lambda captures nothing; change both
        // together or the joints no longer match the wall.
        const Color brick = Hex("#7f9cc4");
        doc.Add(Line("M9 22 H55 M9 34 H55 M24 10 V22 M40 10 V22 M32 22 V34 M20 34 V46 M44 34 V46",
                     brick.Dark(0.4), 1.6));
        // Comes after the joints so the snow hides their upper ends.
        SnowCap(doc);
    });
    IceTree(w);
    Bridge(w, 65, {Hex("#a8d8f0"), Hex("#6fa8cc")}, true,
           "Ice_Bridge_Horizontal, an ice plank bridge crossed left to right");
    Bridge(w, 66, {Hex("#a8d8f0"), Hex("#6fa8cc")}, false,
           "Ice_Bridge_Vertical, an ice plank bridge crossed up and down");

    // Galaxy.
    Crystals(w);
    const Color steel = Hex("#7d8aa3");
    // The colour is captured so that block, rivets and braces share a single value. The braces
    // cross at the middle of the top and stop short of the rivets.
    Hard(w, 90, steel, "Galaxy_HardBlock_1, a riveted steel block", [steel](SvgDocument& doc) {
        Rivets(doc, steel);
        doc.Add(Line("M18 16 L46 40 M46 16 L18 40", steel.Dark(0.3), 3));
    });
    Asteroid(w, 100, Hex("#6c6780"), 100, "Galaxy_HardBlock_2, an asteroid");
    Hard(w, 110, Hex("#5c6a86"), "Galaxy_HardBlock_3, a tech pillar with a light strip",
         [](SvgDocument& doc) {
             doc.Add(Rect(28, 12, 8, 34, 3, "#5ce1ff", Hex("#2aa9cc"), 1.4));
             doc.Add(Faded(Rect(25, 10, 14, 38, 5, "#5ce1ff", Hex("#5ce1ff"), 0), 0.25));
         });
    Hard(w, 120, Hex("#8f9bb5"), "Galaxy_HardBlock_4, a hull plate with a hazard band", [](SvgDocument& doc) {
        // The band starts at x + y = 32 with stripes about 7.1 wide, so the first one is number 4,
        // an even number, and takes the yellow. The outline drawn next uses the same box and
        // radius and tidies the cut ends.
        doc.Add(DiagonalStripes(10, 22, 44, 12, 2, 10, "#ffc93c", "#2b2b36"));
        doc.Add(
            R"~(<rect x="10" y="22" width="44" height="12" rx="2" fill="none" stroke="#3a3f4d" stroke-width="1.6"/>)~");
        Rivets(doc, Hex("#8f9bb5"));
    });
    Asteroid(w, 121, Hex("#7b6a60"), 121, "Galaxy_HardBlock_5, a rusty asteroid");
    Hard(w, 111, Hex("#66738c"), "Galaxy_HardBlock_6, a vent panel", [](SvgDocument& doc) {
        for (double y : {16.0, 23.0, 30.0, 37.0}) {
            // Slots 4 units high every 7 units, which leaves 3 units of metal between them.
            doc.Add(Rect(14, y, 36, 4, 2, "#2e3446", Hex("#66738c"), 1));
        }
    });
    Hard(w, 112, Hex("#5a6480"), "Galaxy_HardBlock_7, a console with a screen", [](SvgDocument& doc) {
        doc.Add(Rect(14, 13, 36, 20, 3, "#123b2f", Hex("#5a6480"), 1.6));
        doc.Add(Line("M18 26 L24 20 L30 24 L36 17 L46 22", Hex("#6dff9e"), 1.6));
        for (auto [x, c] : {std::pair{20.0, "#ff5252"}, {32.0, "#ffd23f"}, {44.0, "#5ce1ff"}}) {
            // The same text serves as the fill and, parsed, as the base for the outline.
            doc.Add(Circle(x, 40, 2.6, c, Hex(c), 1));
        }
    });
    Hard(w, 113, Hex("#6b7790"), "Galaxy_HardBlock_8, a block crossed by pipes", [](SvgDocument& doc) {
        const Color copper = Hex("#d08a4e");
        doc.Add(Rect(10, 18, 44, 7, 3.5, doc.Vertical(copper.Light(0.3), copper.Dark(0.1)), copper, 1.6));
        doc.Add(Rect(28, 10, 7, 38, 3.5, doc.Vertical(copper.Light(0.2), copper.Dark(0.1)), copper, 1.6));
        // The joint is centred where the pipes' middle lines cross, x = 31.5 and y = 21.5, and at
        // 10 units wide it hides the overlap of the two 7-unit pipes.
        doc.Add(Circle(31.5, 21.5, 5, copper.Light(0.2).Str(), copper, 1.6));
    });
    Hard(w, 115, Hex("#6f7b94"), "Tile_115, a solar panel block", [](SvgDocument& doc) {
        const Color cell = Hex("#2f5fb3");
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Cells of 12 by 14 units with gaps of 2 in both directions fill x 12 to 52 and y
                // 12 to 42, inside the block's flat panel.
                doc.Add(Rect(12 + col * 14, 12 + row * 16, 12, 14, 1, doc.Vertical(cell.Light(0.3), cell),
                             cell, 1.2));
            }
        }
    });

    // Map-wide pieces.
    NoEntry(w);
    BossWall(w);
    // Has to stay last: a tile drawn after it would get its picture but no row in the table.
    WriteCatalogue(w);
}

}  // namespace art
