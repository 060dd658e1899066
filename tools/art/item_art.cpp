// Items: a picture per booster type on a round badge ("Items/Boosters/<Type>") and the same picture
// without the badge for the HUD ("Items/Icons/<Type>", plus the coin, gem and timer icons), the exit
// door closed and open, the flame of each bomb skin in four frames, and the shield bubble.
#include <functional>
#include <string>

#include "tools/art/art_parts.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

// Takes the document by value, so a caller can move its drawing in and must not use it afterwards.
// The note has to be set before the move into Sprite, because doc is given away there. The text
// gets its full stop here, so what is passed without one.
void Put(ArtWriter& w, const std::string& name, SvgDocument doc, std::string_view what) {
    doc.SetNote(fmt::format("{}. Made by tools/art (item_art.cpp): change it there.", what));
    w.Sprite(name, std::move(doc));
}

// --- icons, drawn about the centre of a 64-unit box, about 48 units across -------------------------

using Icon = std::function<void(SvgDocument&)>;

// The three flames are painted back to front, as SVG draws later shapes over earlier ones. Each is
// narrower and shorter than the last (36 by 50, 24 by 36, 12 by 20) and starts one unit higher, so
// the outer colour stays visible as a border all round.
void FlameIcon(SvgDocument& d, const Color& outer, const Color& mid, const Color& core) {
    d.Add(Path(FlamePath(32, 56, 36, 50, 2), d.Vertical(outer.Light(0.2), outer.Dark(0.1)), outer));
    d.Add(Path(FlamePath(32, 55, 24, 36, 1), d.Vertical(mid.Light(0.2), mid), mid, 0));
    d.Add(Path(FlamePath(32, 54, 12, 20, 0), core.Str(), core, 0));
}

void BombIcon(SvgDocument& d) {
    const Color body = Hex("#2e3650");
    d.Add(Circle(29, 37, 17, d.Radial(Hex("#6a7aa0"), body.Dark(0.3), 0.35, 0.3, 0.75), body));
    // The cap, fuse and spark follow the body in that order, so each covers the join with the part
    // before it. Moving the body last would hide the foot of the cap.
    d.Add(Turned(Rect(34, 14, 10, 8, 2, "#9aa5b8", Hex("#9aa5b8"), 2), 35, 39, 18));
    d.Add(Line("M42 14 q5 -6 9 -3", Hex("#c98a4b"), 3));
    d.Add(Path(StarPath(52, 10, 6.5, 2.5, -90, 6), "#ffd54f", Hex("#ff9800"), 1.4));
    d.Add(Shine(22, 29, 5, 3, -30, 0.45));
}

void SkateIcon(SvgDocument& d) {
    const Color boot = Hex("#2f8fe0");
    d.Add(Path("M14 14 H32 Q34 14 34 18 V30 L48 34 Q54 36 54 42 V46 H12 V18 Q12 14 14 14 Z",
               d.Vertical(boot.Light(0.25), boot), boot));
    d.Add(Line("M20 22 H30 M20 28 H30", Hex("#ffffff"), 2, 0.9));
    d.Add(Rect(10, 45, 46, 5, 2, "#c0c8d4", Hex("#c0c8d4"), 2));
    // The wheels overlap the plate above them by one unit: the plate ends at y 50, and a wheel of
    // radius 5 centred at y 54 starts at 49. Move the plate and the wheels together or a gap
    // shows.
    for (double x : {18.0, 32.0, 46.0}) {
        d.Add(Circle(x, 54, 5, "#ffca28", Hex("#ffca28"), 2));
        d.Add(Circle(x, 54, 1.6, "#8d6e00", Hex("#8d6e00"), 0));
    }
    d.Add(Shine(20, 17, 5, 2, 0, 0.45));
}

// The default colour is not part of the function's type, so HeartIcon cannot be stored in an Icon
// directly. DrawItems wraps it in a lambda that calls it with the document alone; SkullIcon needs
// the same wrapping.
void HeartIcon(SvgDocument& d, const Color& c = Hex("#ef3b4c")) {
    d.Add(Path(HeartPath(32, 14, 46), d.Vertical(c.Light(0.25), c.Dark(0.1)), c));
    d.Add(Shine(21, 20, 6, 3.5, -35, 0.55));
}

void ShieldIcon(SvgDocument& d) {
    const Color rim = Hex("#b8c4d6");
    const Color face = Hex("#2f7de0");
    d.Add(Path("M32 6 L54 14 V30 Q54 48 32 58 Q10 48 10 30 V14 Z", d.Vertical(rim.Light(0.3), rim.Dark(0.1)),
               rim));
    // The face repeats the shape of the rim six units further in, with its sides at x 16 and 48
    // instead of 10 and 54. That difference is the visible width of the rim, so change both paths
    // together.
    d.Add(Path("M32 12 L48 18 V30 Q48 44 32 52 Q16 44 16 30 V18 Z",
               d.Vertical(face.Light(0.25), face.Dark(0.1)), face, 1.6));
    d.Add(Path(StarPath(32, 31, 10, 4.2), "#ffe066", Hex("#c99a00"), 1.4));
    d.Add(Shine(22, 20, 4, 2.5, -30, 0.5));
}

void ClockIcon(SvgDocument& d) {
    const Color case_ = Hex("#f5a623");
    // The bells come before the case so that the case hides their lower parts. Their centres lie
    // about 27 units from the case's centre, less than the two radii together (22 + 7 = 29), so
    // they touch it with no gap.
    d.Add(Circle(18, 12, 7, case_.Str(), case_));
    d.Add(Circle(46, 12, 7, case_.Str(), case_));
    d.Add(Line("M16 54 l-4 5 M48 54 l4 5", case_.Outline(), 3.5));
    d.Add(Circle(32, 35, 22, d.Vertical(case_.Light(0.2), case_.Dark(0.1)), case_));
    d.Add(Circle(32, 35, 16, "#fffaf0", case_, 1.6));
    d.Add(Line("M32 35 V24 M32 35 L40 39", Hex("#333a4a"), 3));
    d.Add(Circle(32, 35, 2.4, "#e53935", Hex("#e53935"), 0));
    d.Add(Shine(24, 22, 5, 2.5, -30, 0.5));
}

void SkullIcon(SvgDocument& d, const Color& bone = Hex("#f1ede4")) {
    d.Add(
        Path("M32 8 Q52 8 52 28 Q52 38 46 42 V50 Q46 54 42 54 H22 Q18 54 18 50 V42 Q12 38 12 28 Q12 8 32 8 Z",
             d.Vertical(bone.Light(0.2), bone.Dark(0.08)), bone));
    // The sockets, nose and tooth gaps are dark shapes laid over one closed skull, not holes cut
    // through it. Whatever lies behind the icon therefore never shows through them, on the dark
    // curse badge or in the HUD.
    d.Add(Ellipse(23.5, 30, 6.5, 7, "#2a2333", bone, 0));
    d.Add(Ellipse(40.5, 30, 6.5, 7, "#2a2333", bone, 0));
    d.Add(Path("M32 37 L28 44 H36 Z", "#2a2333", bone, 0));
    d.Add(Line("M26 48 V54 M32 48 V54 M38 48 V54", Hex("#2a2333"), 1.8));
    d.Add(Shine(22, 16, 6, 3, -25, 0.55));
}

void BoltIcon(SvgDocument& d) {
    const Color bolt = Hex("#ffd23f");
    d.Add(Line("M6 20 H18 M4 32 H14 M8 44 H18", Hex("#ffffff"), 3, 0.85));
    d.Add(Path("M34 4 L18 34 H30 L24 60 L48 26 H35 L44 4 Z", d.Vertical(bolt.Light(0.3), bolt.Dark(0.1)),
               bolt));
    d.Add(Path("M50 10 L42 26 H48 L45 38 L56 22 H50 L54 10 Z", d.Vertical(bolt.Light(0.3), bolt.Dark(0.1)),
               bolt, 1.8));
}

void SnailIcon(SvgDocument& d) {
    const Color shell = Hex("#b06ad6");
    const Color body = Hex("#9ccc65");
    d.Add(Path("M8 50 Q8 42 16 42 H50 Q58 42 58 50 Z", body.Str(), body));
    d.Add(Path("M10 46 Q6 32 12 26 L14 30 Q12 36 16 42 Z", body.Str(), body, 1.8));
    d.Add(Line("M12 27 l-3 -8 M14 28 l2 -8", body.Outline(), 2));
    d.Add(Circle(9, 18, 2.4, "#333a4a", body, 0));
    d.Add(Circle(16, 19, 2.4, "#333a4a", body, 0));
    d.Add(Circle(38, 32, 17, d.Radial(shell.Light(0.35), shell.Dark(0.15)), shell));
    // The path is relative, so each arc starts where the one before ended: from (38,29) to
    // (35,32), (41,38), (32,29) and (44,41). Changing one arc's end moves all the arcs after it,
    // so check that the line still stays on the shell.
    d.Add(Line("M38 32 m0 -3 a3 3 0 1 1 -3 3 a6 6 0 1 1 6 6 a9 9 0 1 1 -9 -9 a12 12 0 0 1 12 12",
               shell.Outline(), 2.2));
}

void SpiralIcon(SvgDocument& d) {
    const Color ring = Hex("#ff7ad9");
    d.Add(Circle(32, 32, 24, d.Radial(Hex("#fff0fb"), Hex("#ffc2ee")), ring));
    d.Add(
        Line("M32 32 m0 -2.5 a2.5 2.5 0 1 1 -2.5 2.5 a5 5 0 1 1 5 5 a7.5 7.5 0 1 1 -7.5 -7.5 "
             "a10 10 0 1 1 10 10 a12.5 12.5 0 1 1 -12.5 -12.5 a15 15 0 1 1 15 15",
             Hex("#9c27b0"), 2.8));
    // Only the first element names std::pair. It settles the type of the list, and the plain
    // braces after it convert to that type; with plain braces throughout, the loop would not
    // compile.
    for (auto [x, y] : {std::pair{10.0, 10.0}, {54.0, 14.0}, {52.0, 54.0}}) {
        d.Add(Path(StarPath(x, y, 5, 2), "#ffe066", Hex("#c99a00"), 1.2));
    }
}

void ExhaustedIcon(SvgDocument& d) {
    const Color smoke = Hex("#9aa7b8");
    // A flame that has burnt low: short, grey and sweating.
    d.Add(Path(FlamePath(30, 58, 38, 40, -7), d.Vertical(smoke.Light(0.2), smoke.Dark(0.15)), smoke));
    d.Add(Path(FlamePath(30, 57, 20, 20, -4), smoke.Light(0.5).Str(), smoke, 0));
    d.Add(Path("M50 12 Q57 24 53 29 Q46 32 45 25 Q45 20 50 12 Z", "#8fdcff", Hex("#3a8fd0"), 1.8));
    d.Add(Ellipse(24, 40, 2.5, 1.2, "#4a5668", smoke, 0));
    d.Add(Ellipse(35, 40, 2.5, 1.2, "#4a5668", smoke, 0));
    // SVG y grows downwards, so a control point at 45 above ends at 48 bends the mouth up in the
    // middle, which makes a frown. A value above 48 would turn it into a smile.
    d.Add(Line("M25 48 Q30 45 35 48", Hex("#4a5668"), 2));
}

void KickIcon(SvgDocument& d) {
    const Color boot = Hex("#c0392b");
    d.Add(Line("M4 40 H16 M6 50 H18", Hex("#ffffff"), 3, 0.85));
    d.Add(Path("M16 8 H30 V34 L44 38 Q50 40 50 46 V52 H16 Z", d.Vertical(boot.Light(0.25), boot), boot));
    d.Add(Rect(14, 50, 38, 6, 2, "#3a2a2a", Hex("#3a2a2a"), 2));
    d.Add(Circle(52, 30, 9, d.Radial(Hex("#6a7aa0"), Hex("#1b2233")), Hex("#2e3650")));
    d.Add(Line("M22 16 H28", Hex("#ffffff"), 2.2, 0.8));
}

// A small crate or bomb with an arrow sweeping through it: "walk through this".
void ThroughIcon(SvgDocument& d, bool bomb) {
    // Only the obstacle differs between the two boosters. The arrow below is shared and painted
    // last, slightly see-through at 0.85, so the crate or bomb still shows faintly behind it.
    if (bomb) {
        const Color body = Hex("#2e3650");
        d.Add(Circle(30, 36, 16, d.Radial(Hex("#6a7aa0"), body.Dark(0.3), 0.35, 0.3, 0.75), body));
        d.Add(Line("M38 22 q4 -6 8 -4", Hex("#c98a4b"), 3));
    } else {
        const Color wood = Hex("#c8843e");
        d.Add(Rect(14, 20, 32, 32, 3, d.Vertical(wood.Light(0.15), wood), wood));
        d.Add(Path("M18 44 L40 24 L42 26 L20 46 Z", wood.Light(0.1).Str(), wood, 1.4));
    }
    const Color ghost = Hex("#ffffff");
    d.Add(Faded(Path("M4 38 H44 V30 L60 42 L44 54 V46 H4 Z", "#bdf0ff", Hex("#3aa6d0"), 2.2), 0.85));
    d.Add(Line("M8 42 H40", ghost, 2, 0.9));
}

void MegaHeartIcon(SvgDocument& d) {
    const Color c = Hex("#ff4f8b");
    d.Add(Path(HeartPath(32, 14, 50), d.Vertical(c.Light(0.25), c.Dark(0.1)), Hex("#c99a00"), 3.5));
    d.Add(Shine(20, 20, 6, 3.5, -35, 0.55));
    // The label is raw SVG text in the generic sans-serif family, so its letter shapes depend on
    // the font the renderer picks. It is centred on x 33 by its anchor, while y 43 is the baseline
    // and not the middle of the text.
    d.Add(
        R"(<text x="33" y="43" font-family="sans-serif" font-weight="bold" font-size="20" text-anchor="middle" )"
        R"(fill="#ffffff" stroke="#8a1c48" stroke-width="1.5">+5</text>)");
    d.Add(Path(StarPath(54, 10, 6, 2.4), "#ffe066", Hex("#c99a00"), 1.2));
}

void CoinIcon(SvgDocument& d) {
    const Color gold = Hex("#ffc928");
    d.Add(Circle(32, 32, 24, d.Vertical(gold.Light(0.3), gold.Dark(0.15)), gold));
    // The fill must be none here: this ring lies over the coin's gradient, and a filled circle
    // would blot out the middle of it.
    d.Add(Circle(32, 32, 17, "none", gold.Dark(0.25), 2));
    d.Add(Path(StarPath(32, 33, 10, 4.5), gold.Light(0.35).Str(), gold.Dark(0.3), 1.4));
    d.Add(Shine(23, 20, 6, 3, -30, 0.55));
}

void GemIcon(SvgDocument& d) {
    const Color gem = Hex("#2fd0a0");
    d.Add(Path("M18 10 H46 L58 24 L32 56 L6 24 Z", d.Vertical(gem.Light(0.35), gem.Dark(0.15)), gem));
    d.Add(Path("M6 24 H58 M18 10 L26 24 L32 56 L38 24 L46 10", "none", gem.Dark(0.35), 1.6));
    d.Add(Faded(Path("M20 12 L26 22 H12 Z", "#ffffff", gem, 0), 0.55));
}

struct BoosterInfo {
    const char* name;
    // Used directly as an index into kBadge, with no check, so a new kind needs a colour there as
    // well.
    int kind;  ///< 0 a power-up, 1 a curse, 2 instant
    // Called twice for each booster, once inside the badge and once on an empty document, so it
    // must add the same picture each time and keep no state between calls.
    Icon icon;
};

// The order follows BoosterInfo::kind: blue for power-ups, purple for curses, gold for instant
// ones.
const Color kBadge[3] = {Hex("#2fb8d6"), Hex("#8a3fb8"), Hex("#f2b322")};

// Paints from the back: floor shadow, coloured ring, inner disc, the icon, then a pale gloss over
// the lot. The gloss has to come after the icon so that the badge looks like one domed piece.
void Badge(SvgDocument& d, int kind, const Icon& icon) {
    const Color ring = kBadge[kind];
    d.Add(Shadow(32, 58, 20, 4, 0.3));
    d.Add(Circle(32, 31, 28, d.Vertical(ring.Light(0.3), ring.Dark(0.2)), ring));
    // Curses get a dark disc and the others a nearly white one, so a curse can be told by more
    // than the colour of its ring.
    const Color inner = kind == 1 ? Hex("#3a2350") : Hex("#fdfbff");
    d.Add(
        Circle(32, 31, 22.5, d.Radial(inner.Light(0.2), inner.Mix(ring, 0.25), 0.45, 0.35, 0.7), ring, 1.6));
    // SVG applies these transforms from right to left: the icon's centre (32,32) goes to the
    // origin, is scaled there, then moves to the badge's centre (32,31). An icon 48 units across
    // becomes about 35.5, which fits the inner disc of 45. The group must be closed after the
    // icon, or the gloss would shrink too.
    d.Add("<g transform=\"translate(32 31) scale(0.74) translate(-32 -32)\">");
    icon(d);
    d.Add("</g>");
    d.Add(Faded(Path("M10 24 Q14 8 32 5 Q50 8 54 24 Q44 14 32 13 Q20 14 10 24 Z", "#ffffff", ring, 0), 0.35));
}

// --- door ------------------------------------------------------------------------------------------

void Door(ArtWriter& w, bool open) {
    const Color stone = Hex("#8f98a6");
    const Color wood = Hex("#9a5b32");
    SvgDocument d(1, 1);
    d.Add(Shadow(32, 59, 28, 4, 0.3));
    d.Add(
        Path("M4 62 V26 Q4 2 32 2 Q60 2 60 26 V62 Z", d.Vertical(stone.Light(0.2), stone.Dark(0.1)), stone));
    for (auto [x, y] : {std::pair{8.0, 44.0}, {56.0, 40.0}, {12.0, 14.0}, {52.0, 14.0}, {32.0, 5.0}}) {
        d.Add(Circle(x, y, 1.6, stone.Dark(0.25).Str(), stone, 0));
    }
    // Both states use this one outline for the doorway, so the open and the closed sprite line up
    // exactly when one replaces the other.
    const std::string opening = "M12 62 V28 Q12 10 32 10 Q52 10 52 28 V62 Z";
    if (open) {
        const std::string glow = d.Radial(Hex("#fffbe0"), Hex("#ffb300"), 0.5, 0.6, 0.7);
        d.Add(Path(opening, glow, Hex("#c88a00"), 2));
        d.Add(Line("M32 36 m0 -3 a3 3 0 1 1 -3 3 a7 7 0 1 1 7 7 a11 11 0 1 1 -11 -11", Hex("#ffffff"), 2.2,
                   0.8));
        for (auto [x, y] : {std::pair{22.0, 24.0}, {43.0, 30.0}, {26.0, 50.0}, {40.0, 52.0}}) {
            d.Add(Path(StarPath(x, y, 3.5, 1.2, -90, 4), "#ffffff", Hex("#ffffff"), 0));
        }
        // The door swung open against the left jamb.
        d.Add(Path("M12 28 L20 24 V60 L12 62 Z", d.Vertical(wood.Light(0.1), wood.Dark(0.2)), wood, 1.8));
    } else {
        d.Add(Path(opening, d.Vertical(wood.Light(0.15), wood.Dark(0.1)), wood, 2));
        // The middle line starts at y 10 and the outer two at y 14, because the arch is lower
        // towards its sides. Starting all three at 10 would run the outer ones over the stone.
        d.Add(Line("M22 14 V62 M32 10 V62 M42 14 V62", wood.Dark(0.4), 1.4, 0.8));
        d.Add(Rect(12, 30, 40, 4, 1, "#5a5f6a", Hex("#5a5f6a"), 1.2));
        d.Add(Rect(12, 50, 40, 4, 1, "#5a5f6a", Hex("#5a5f6a"), 1.2));
        d.Add(Circle(45, 42, 3, "#ffd54f", Hex("#c99a00"), 1.2));
        d.Add(Circle(32, 21, 3.5, "#ff5252", Hex("#b71c1c"), 1.2));
    }
    // The arch is traced again without a fill, to lay a crisp edge over whatever the two branches
    // painted. Unlike the first arch the path is not closed, so no line is drawn across the
    // threshold.
    d.Add(Path("M4 62 V26 Q4 2 32 2 Q60 2 60 26 V62", "none", stone));
    d.Add(Line("M8 30 Q8 6 32 6", stone.Light(0.5), 1.6, 0.7));
    Put(w, open ? "Items/Door/open" : "Items/Door/closed", std::move(d),
        open ? "The exit door, open: walk in to finish the level"
             : "The exit door, closed until every monster is gone");
}

// --- flames ----------------------------------------------------------------------------------------

struct FlameColours {
    const char* skin;
    // The number of layers is free, as FlameFrame spaces them by the size of this list: Rainbow
    // has six and the other skins four. At least one is needed, since the sparks use the first
    // colour.
    std::vector<Color> layers;  ///< outside in; the last is the hot core
};

// One flame tile. The outer layer is a wobbly rounded square that reaches the middle of every edge of
// the tile, so a row of flames reads as one beam and the arms of an explosion as one cross; the layers
// inside are smaller, wobblier and drawn a little higher (heat rises), up to a white-hot core. Frame 0
// blooms, 1 and 2 burn with the wobble moved on, 3 dies down.
std::string FlameLayer(double cx, double cy, double half, double wobble, double phase) {
    std::vector<double> radii;
    // With 20 points there is one every 18 degrees, so points 0, 5, 10 and 15 fall exactly on the
    // axes, where the flame meets its neighbours. Keep the count even: the flicker alternates
    // between odd and even points and must also match where the outline closes.
    const int points = 20;
    for (int i = 0; i < points; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / points;
        const double c = std::abs(std::cos(a));
        const double s = std::abs(std::sin(a));
        // The radius of a rounded square of half-width 1. Along an axis it is 1; on the diagonal
        // cos and sin to the fourth are 0.25 each, giving 1 / 0.5^0.25, or about 1.19. A circle
        // would give 1 there and a sharp square 1.41.
        const double squircle = 1.0 / std::pow(std::pow(c, 4.0) + std::pow(s, 4.0), 0.25);
        // The factor runs from 1 - wobble to 1, so flicker only ever pulls points inwards. Odd
        // points take 55 percent of the pull, which roughens the edge. The 5 in the sine must stay
        // a whole number, or the outline would jump where it meets its start.
        const double flicker =
            1.0 - wobble * (0.5 + 0.5 * std::sin(5.0 * a + phase)) * (i % 2 == 0 ? 1.0 : 0.55);
        radii.push_back(half * squircle * flicker);
    }
    return BlobPath(cx, cy, radii, 0);
}

void FlameFrame(SvgDocument& d, const FlameColours& c, int frame) {
    // These three tables are indexed by frame without a check, so frame must be 0 to 3. A fifth
    // frame needs a value in each of them and a longer loop in DrawItems.
    const double scale[4] = {0.7, 1.0, 1.0, 0.88};
    const double fade[4] = {0.95, 1.0, 1.0, 0.72};
    const double phase[4] = {0.0, 1.3, 2.9, 4.1};
    d.Add(fmt::format("<g opacity=\"{}\" transform=\"translate(32 32) scale({}) translate(-32 -32)\">",
                      Num(fade[frame]), Num(scale[frame])));
    const std::size_t n = c.layers.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Dividing by n and not n - 1 keeps t below 1, so the core never shrinks to nothing. With
        // four layers the half-widths are 33, 24.15, 18.3 and 12.45; with six the last is 10.5.
        const double t = static_cast<double>(i) / static_cast<double>(n);
        const double half = (i == 0) ? 33.0 : 30.0 * (1.0 - 0.78 * t);
        const double wobble = (i == 0) ? 0.07 : 0.1 + 0.12 * t;
        const double cy = 32.0 - 3.0 * t;
        const Color& layer = c.layers[i];
        const std::string fill = (i + 1 == n) ? d.Radial(Hex("#ffffff"), layer, 0.5, 0.45, 0.55)
                                              : d.Radial(layer.Light(0.12), layer, 0.5, 0.45, 0.7);
        // Adding the layer number to the phase turns each layer's wobble against the one below, so
        // their bulges do not line up.
        d.Add(Path(FlameLayer(32, cy, half, wobble, phase[frame] + static_cast<double>(i)), fill, layer, 0));
    }
    // Sparks rising from the middle, placed differently in each frame.
    Scatter s(static_cast<uint32_t>(frame * 31 + 7));
    for (int i = 0; i < 3; ++i) {
        d.Add(Circle(s.Next(16, 48), s.Next(10, 30), s.Next(1.2, 2.2), "#ffffff", c.layers[0], 0));
    }
    // The sparks lie inside the group opened above, so they shrink and fade together with the
    // flame in the first and last frames.
    d.Add("</g>");
}

void Shield(ArtWriter& w, int frame) {
    // At 64 units to a tile this document is 80 units wide, which is why everything is centred on
    // 40. The bubble is 74 units across, larger than a tile, and would be cut off in a document of
    // size 1.
    SvgDocument d(1.25, 1.25);
    const Color rim = Hex("#62e0ff");
    d.Add(Circle(40, 40, 37, d.Radial(Hex("#e8fbff"), Hex("#38c8f0"), 0.5, 0.45, 0.6, 0.05, 0.45), rim, 0));
    d.Add(fmt::format(R"(<circle cx="40" cy="40" r="37" fill="none" stroke="{}" stroke-width="2.6"/>)",
                      rim.Str()));
    d.Add(Faded(Circle(40, 40, 33, "none", Hex("#ffffff"), 1.4), 0.5));
    // Three frames at 0, 120 and 240 degrees make a full turn, as the next step would be frame 0
    // again. Only the two highlights turn; the star is added after the group closes and stays in
    // place.
    const double angle = frame * 120.0;
    d.Add(fmt::format("<g transform=\"rotate({} 40 40)\">", Num(angle)));
    d.Add(Line("M16 30 Q22 14 40 10", Hex("#ffffff"), 4, 0.75));
    d.Add(Line("M60 60 Q54 66 46 68", Hex("#ffffff"), 2.4, 0.5));
    d.Add("</g>");
    d.Add(Path(StarPath(58, 20, 4, 1.4, -90, 4), "#ffffff", rim, 0));
    Put(w, fmt::format("Items/Shield/bubble_{}", frame), std::move(d),
        "The shield bubble around a protected hero");
}

}  // namespace

void DrawItems(ArtWriter& w) {
    // Each name goes into two sprite paths, one under Items/Boosters and one under Items/Icons, so
    // renaming a row renames both pictures. The order of the rows has no effect on the art.
    const BoosterInfo boosters[] = {
        {"Fire", 0, [](SvgDocument& d) { FlameIcon(d, Hex("#f4511e"), Hex("#ffa726"), Hex("#fff3b0")); }},
        {"Bomb", 0, BombIcon},
        {"Skate", 0, SkateIcon},
        {"Heart", 0, [](SvgDocument& d) { HeartIcon(d); }},
        {"Shield", 0, ShieldIcon},
        {"Clock", 0, ClockIcon},
        {"Skull", 1, [](SvgDocument& d) { SkullIcon(d); }},
        {"MegaSpeed", 1, BoltIcon},
        {"Slow", 1, SnailIcon},
        {"Dizzy", 1, SpiralIcon},
        {"Exhausted", 1, ExhaustedIcon},
        {"Kick", 0, KickIcon},
        {"ThroughSoftBlock", 0, [](SvgDocument& d) { ThroughIcon(d, false); }},
        {"ThroughBomb", 0, [](SvgDocument& d) { ThroughIcon(d, true); }},
        {"MegaHeart", 2, MegaHeartIcon},
    };
    // Both documents are made afresh on each pass because Put takes them over. The bare icon is
    // drawn at its full size, not at the badge's 0.74.
    for (const BoosterInfo& b : boosters) {
        SvgDocument badge(1, 1);
        Badge(badge, b.kind, b.icon);
        Put(w, fmt::format("Items/Boosters/{}", b.name), std::move(badge),
            fmt::format("Booster {} on its badge", b.name));
        SvgDocument icon(1, 1);
        b.icon(icon);
        Put(w, fmt::format("Items/Icons/{}", b.name), std::move(icon),
            fmt::format("Icon of booster {}", b.name));
    }
    SvgDocument coin(1, 1);
    CoinIcon(coin);
    Put(w, "Items/Icons/Gold", std::move(coin), "Icon of gold");
    SvgDocument gem(1, 1);
    GemIcon(gem);
    Put(w, "Items/Icons/Gem", std::move(gem), "Icon of gems");
    SvgDocument timer(1, 1);
    // The level clock is the same drawing as the Clock booster, saved under its own name, so a
    // change to ClockIcon shows in both.
    ClockIcon(timer);
    Put(w, "Items/Icons/Time", std::move(timer), "Icon of the level clock");

    Door(w, false);
    Door(w, true);
    // The count belongs to the 120-degree step in Shield: a fourth frame would only repeat the
    // first.
    for (int frame = 0; frame < 3; ++frame) {
        Shield(w, frame);
    }

    const FlameColours flames[] = {
        {"Default", {Hex("#e8431c"), Hex("#ff8a1f"), Hex("#ffc53d"), Hex("#fff3b0")}},
        {"Skull", {Hex("#4a5866"), Hex("#8fa1b3"), Hex("#cfdbe6"), Hex("#ffffff")}},
        {"Purple", {Hex("#6a1b9a"), Hex("#a64fd0"), Hex("#d79cf0"), Hex("#f6e8ff")}},
        {"Duck", {Hex("#f29f05"), Hex("#ffd028"), Hex("#ffeb7a"), Hex("#fffde7")}},
        {"Pig", {Hex("#d81b60"), Hex("#f06292"), Hex("#f8a5c2"), Hex("#fff0f5")}},
        {"Blue", {Hex("#1565c0"), Hex("#3fa7f0"), Hex("#8fdcff"), Hex("#e8fbff")}},
        {"Rainbow",
         {Hex("#ff3b3b"), Hex("#ff9f1c"), Hex("#ffe74c"), Hex("#6be585"), Hex("#5ec8ff"), Hex("#f4f0ff")}},
        {"Frog", {Hex("#2e7d32"), Hex("#66bb4a"), Hex("#b5e27a"), Hex("#f1ffe0")}},
    };
    // Eight skins of four frames give 32 sprites, named by skin and frame number, such as
    // Items/Flames/Frog/0.
    for (const FlameColours& c : flames) {
        for (int frame = 0; frame < 4; ++frame) {
            SvgDocument d(1, 1);
            FlameFrame(d, c, frame);
            Put(w, fmt::format("Items/Flames/{}/{}", c.skin, frame), std::move(d),
                fmt::format("Flame of bomb skin {}, frame {} of 4", c.skin, frame));
        }
    }
}

}  // namespace art
