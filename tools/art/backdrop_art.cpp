// The level backdrops, one per theme ("Backgrounds/forest", "lava", "ice", "galaxy"): 16 by 9 tiles,
// drawn behind the map and scaled to the screen. They are dark and soft so the map in front of them
// pops. Galaxy maps have no floor tiles, so the galaxy backdrop is the floor there: deep space with
// stars and nebulae.
#include <string>
#include <vector>

#include "tools/art/art_parts.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

// At 64 units to a tile the canvas is 1024 by 576. Several shapes below have that size written
// into their coordinates, such as the lava glow that runs from 300 for 276 units, so changing
// these constants alone would not resize them.
constexpr double W = 16 * kUnitsPerTile;
constexpr double H = 9 * kUnitsPerTile;

// The note must be set before the document is moved into the writer. The theme becomes the file
// name, so "ice" ends up as Sprites/Backgrounds/ice.svg.
void Put(ArtWriter& w, const std::string& theme, SvgDocument doc, std::string_view what) {
    doc.SetNote(fmt::format("{}. Made by tools/art (backdrop_art.cpp): change it there.", what));
    w.Sprite("Backgrounds/" + theme, std::move(doc));
}

// SVG paints in document order, so this full-size rectangle has to be the first thing added; later
// it would cover the scene.
void Sky(SvgDocument& d, const Color& top, const Color& bottom) {
    d.Add(
        fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)", Num(W), Num(H), d.Vertical(top, bottom)));
}

// A row of rounded hills or tree crowns along the bottom, as one silhouette.
std::string Hills(double base, double height, double bump, uint32_t seed, int count) {
    // The outline climbs the left edge to base, makes one quadratic curve per hill and closes
    // along the bottom. A curve reaches only halfway to its control point: with both ends at 330
    // and the control at 200, the crest is at 265. No part dips below base, so everything under
    // that line is covered. The count must not be zero.
    Scatter s(seed);
    std::string d = fmt::format("M0 {} ", Num(H));
    d += fmt::format("L0 {} ", Num(base));
    const double step = W / count;
    for (int i = 0; i < count; ++i) {
        const double x = (i + 1) * step;
        const double peak = base - height * s.Next(0.5, 1.0);
        d += fmt::format("Q{} {} {} {} ", Num(x - step / 2), Num(peak - bump), Num(x),
                         Num(base - s.Next(0, height * 0.3)));
    }
    return d + fmt::format("L{} {} Z", Num(W), Num(H));
}

std::string Pines(double base, double height, uint32_t seed, int count) {
    Scatter s(seed);
    std::string d;
    for (int i = 0; i < count; ++i) {
        const double x = s.Next(0, W);
        const double h = height * s.Next(0.6, 1.0);
        const double half = h * 0.3;
        d += fmt::format("M{} {} L{} {} L{} {} Z ", Num(x - half), Num(base), Num(x), Num(base - h),
                         Num(x + half), Num(base));
    }
    return d;
}

void Forest(ArtWriter& w) {
    SvgDocument d(16, 9);
    Sky(d, Hex("#0d2418"), Hex("#1c4028"));
    d.Add(Faded(Circle(800, 110, 60, d.Radial(Hex("#fff7d6"), Hex("#c8e6a0")), Hex("#c8e6a0"), 0), 0.35));
    // The layers go from far to near, each darker than the one behind. Each has its own seed, so
    // reshaping one leaves the others as they were.
    d.Add(Path(Hills(330, 120, 40, 1, 7), "#173622", Hex("#173622"), 0));
    d.Add(Path(Pines(380, 190, 2, 22), "#12301d", Hex("#12301d"), 0));
    d.Add(Path(Hills(430, 90, 30, 3, 9), "#0f2a19", Hex("#0f2a19"), 0));
    d.Add(Path(Pines(520, 220, 4, 26), "#0b2114", Hex("#0b2114"), 0));
    // A faint band of mist from 360 to 480, added after the trees so that it lies over them.
    d.Add(Faded(fmt::format(R"(<rect y="360" width="{}" height="120" fill="#9fd8b0"/>)", Num(W)), 0.06));
    Scatter s(5);
    for (int i = 0; i < 40; ++i) {
        // Separate statements fix the order in which x and y are drawn from the generator, which
        // keeps the scatter repeatable. Each firefly is a faint wide disc with a small solid one
        // on top.
        const double x = s.Next(0, W);
        const double y = s.Next(120, H - 20);
        d.Add(Faded(Circle(x, y, 6, "#fff59d", Hex("#fff59d"), 0), 0.18));
        d.Add(Circle(x, y, 1.8, "#fff59d", Hex("#fff59d"), 0));
    }
    Put(w, "forest", std::move(d), "Forest backdrop: a night wood with fireflies");
}

void Lava(ArtWriter& w) {
    SvgDocument d(16, 9);
    Sky(d, Hex("#160809"), Hex("#3a1410"));
    d.Add(Faded(fmt::format(R"(<rect y="300" width="{}" height="276" fill="{}"/>)", Num(W),
                            d.Vertical(Hex("#ff5a00"), Hex("#ff9a3c"))),
                0.12));
    // Two volcanoes with glowing craters and lava running down.
    for (auto [x, top, half] : {std::tuple{260.0, 150.0, 260.0}, {780.0, 200.0, 300.0}}) {
        // The crater is 80 units wide and the slopes run to the bottom of the canvas. The second
        // cone spans 480 to 1080 there, so its right foot is cut off by the edge at 1024. Only the
        // first tuple in the list names its type; the others must have the same shape.
        d.Add(Path(fmt::format("M{} {} L{} {} Q{} {} {} {} L{} {} Z", Num(x - half), Num(H), Num(x - 40),
                               Num(top), Num(x), Num(top - 12), Num(x + 40), Num(top), Num(x + half), Num(H)),
                   "#240f10", Hex("#240f10"), 0));
        d.Add(Faded(Ellipse(x, top - 10, 60, 30, "#ff7a1a", Hex("#ff7a1a"), 0), 0.35));
        d.Add(Line(fmt::format("M{} {} Q{} {} {} {}", Num(x - 10), Num(top), Num(x - 40), Num(top + 120),
                               Num(x - 90), Num(H)),
                   Hex("#ff7a1a"), 6, 0.55));
        d.Add(Line(fmt::format("M{} {} Q{} {} {} {}", Num(x + 14), Num(top), Num(x + 30), Num(top + 150),
                               Num(x + 70), Num(H)),
                   Hex("#ff9a3c"), 4, 0.45));
    }
    // Added after the cones, so the ridge hides their feet and the ends of the lava streams from
    // 470 downwards.
    d.Add(Path(Hills(470, 70, 20, 11, 10), "#1a0a0b", Hex("#1a0a0b"), 0));
    Scatter s(12);
    for (int i = 0; i < 60; ++i) {
        const double x = s.Next(0, W);
        const double y = s.Next(40, H);
        d.Add(Faded(Circle(x, y, s.Next(1.2, 3), i % 3 == 0 ? "#ffd54f" : "#ff7a1a", Hex("#ff7a1a"), 0),
                    s.Next(0.4, 0.9)));
    }
    Put(w, "lava", std::move(d), "Lava backdrop: volcanoes under a red sky with embers");
}

void Ice(ArtWriter& w) {
    SvgDocument d(16, 9);
    Sky(d, Hex("#081530"), Hex("#1b3a60"));
    // Each light is a ribbon whose top and bottom edges wave in opposite directions, with T
    // mirroring the previous curve. For y = 90 the top edge is at 60 and the bottom at 160 when x
    // is 256, while both meet at 120 when x is 768, so the ribbon swells on the left and pinches
    // shut on the right.
    for (auto [y, colour, opacity] : {std::tuple{90.0, "#5cffb0", 0.16}, {130.0, "#5ce1ff", 0.14}}) {
        d.Add(Faded(Path(fmt::format("M0 {0} Q256 {1} 512 {0} T1024 {0} V{2} Q768 {3} 512 {2} T0 {2} Z",
                                     Num(y), Num(y - 60), Num(y + 50), Num(y + 10)),
                         colour, Hex(colour), 0),
                    opacity));
    }
    // Mountains with snow caps.
    for (auto [x, top, half, shade] : {std::tuple{180.0, 170.0, 260.0, "#1f3658"},
                                       {560.0, 130.0, 320.0, "#223c62"},
                                       {900.0, 190.0, 240.0, "#1f3658"}}) {
        d.Add(Path(fmt::format("M{} {} L{} {} L{} {} Z", Num(x - half), Num(H), Num(x), Num(top),
                               Num(x + half), Num(H)),
                   shade, Hex(shade), 0));
        // The lower edge is a zigzag at 62, 50, 66, 50 and 62 units below the peak. Its width
        // follows the mountain's, but its depth is the same for all three.
        d.Add(Path(
            fmt::format("M{} {} L{} {} L{} {} L{} {} L{} {} L{} {} Z", Num(x - half * 0.22), Num(top + 62),
                        Num(x), Num(top), Num(x + half * 0.22), Num(top + 62), Num(x + half * 0.1),
                        Num(top + 50), Num(x), Num(top + 66), Num(x - half * 0.1), Num(top + 50)),
            "#dbe9f7", Hex("#dbe9f7"), 0));
    }
    d.Add(Path(Hills(470, 50, 20, 21, 8), "#14294a", Hex("#14294a"), 0));
    Scatter s(22);
    for (int i = 0; i < 70; ++i) {
        d.Add(Faded(Circle(s.Next(0, W), s.Next(0, H), s.Next(1.2, 3.2), "#ffffff", Hex("#ffffff"), 0),
                    s.Next(0.3, 0.8)));
    }
    Put(w, "ice", std::move(d), "Ice backdrop: snowy mountains under the northern lights");
}

void Galaxy(ArtWriter& w) {
    SvgDocument d(16, 9);
    Sky(d, Hex("#06051a"), Hex("#150c36"));
    for (auto [x, y, r, colour] : {std::tuple{250.0, 180.0, 260.0, "#6a2fb0"},
                                   {780.0, 380.0, 300.0, "#1f4fb0"},
                                   {560.0, 80.0, 180.0, "#b02f7a"}}) {
        // Both gradient colours are the same, so the cloud changes only in opacity and blends into
        // the sky without a visible rim.
        d.Add(Circle(x, y, r, d.Radial(Hex(colour), Hex(colour), 0.5, 0.5, 0.5, 0.35, 0.0), Hex(colour), 0));
    }
    Scatter s(31);
    for (int i = 0; i < 160; ++i) {
        const double x = s.Next(0, W);
        const double y = s.Next(0, H);
        const double r = s.Next(0.8, 2.4);
        d.Add(Faded(Circle(x, y, r, "#ffffff", Hex("#ffffff"), 0), s.Next(0.35, 1.0)));
    }
    for (int i = 0; i < 8; ++i) {
        d.Add(Path(StarPath(s.Next(0, W), s.Next(0, H), 6, 1.4, -90, 4), "#ffffff", Hex("#ffffff"), 0));
    }
    const Color ringed = Hex("#e0a0ff");
    d.Add(Circle(880, 110, 46, d.Radial(ringed.Light(0.3), ringed.Dark(0.5), 0.35, 0.3, 0.8), ringed, 0));
    d.Add(Faded(Ellipse(880, 112, 80, 14, "none", ringed, 0), 1.0));
    // With the sweep flag at 0 the arc passes through (880, 126), the lower half of the ring. It
    // has to follow the planet's disc to look as if it crosses in front.
    d.Add(Line("M800 112 A80 14 0 0 0 960 112", Hex("#f0d0ff"), 3, 0.7));
    const Color moon = Hex("#7fd0ff");
    d.Add(Circle(120, 470, 30, d.Radial(moon.Light(0.3), moon.Dark(0.55), 0.35, 0.3, 0.8), moon, 0));
    Put(w, "galaxy", std::move(d), "Galaxy backdrop: deep space with nebulae, stars and planets");
}

}  // namespace

// The four scenes share no document or random state, so their order is free. They must still be
// drawn before any code that fetches them through the writer's Find, which throws for a sprite
// that does not exist yet.
void DrawBackdrops(ArtWriter& w) {
    Forest(w);
    Lava(w);
    Ice(w);
    Galaxy(w);
}

}  // namespace art
