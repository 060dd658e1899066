// The bomb: a body and an overlay ("decor") per bomb skin, a shared fuse, spark and shadow, and the
// skeleton file Animations/bomb.json with the looping "Bomb" animation, the faster red-flashing
// "Bomb Hurry" for the last moments of the fuse, and one skin per bomb skin.
#include <string>
#include <vector>

#include "tools/art/art_parts.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

// Parts are drawn in a box of 56 units (0.875 tile); the ball's centre sits 2 units below the box's
// centre, which leaves room above it for ears and tufts.
constexpr double kBox = 56;
// The ball spans 5 to 51 across and 7 to 53 down, so there are 7 units free above it and 3 below.
// Faces and bodies are both placed from these constants, which is what keeps the two sprites
// aligned when stacked.
constexpr double kCx = 28;
constexpr double kCy = 30;
constexpr double kR = 23;

// Unlike the backdrops, the name here is the full one, atlas folder included, and it must match
// what the skeleton refers to.
void Put(ArtWriter& w, const std::string& name, SvgDocument doc, std::string_view what) {
    doc.SetNote(fmt::format("{}. Made by tools/art (bomb_art.cpp): change it there.", what));
    w.Sprite(name, std::move(doc));
}

// The document takes its size in tiles, so 56 units become 0.875.
SvgDocument Part() {
    return SvgDocument(kBox / kUnitsPerTile, kBox / kUnitsPerTile);
}

// The gradient's centre sits up and to the left, on the same side as the shine that Body adds. The
// result is only text; the caller still has to add it to the document.
std::string Ball(SvgDocument& d, const Color& base) {
    return Circle(kCx, kCy, kR, d.Radial(base.Light(0.45), base.Dark(0.35), 0.36, 0.3, 0.78), base);
}

// The two names serve different readers: skin picks the sprite folder and the branch in Body and
// Decor, while animSkin is the name in the skeleton file. Changing one does not change the other.
struct BombLook {
    const char* skin;      ///< BombSkin name: the sprite folder
    const char* animSkin;  ///< the animation skin name the game asks for
    Color body;
};

// Every skin is a shaded ball in its own colour except Rainbow, which is built from stripes. The
// shine goes on last in both cases.
void Body(ArtWriter& w, const BombLook& look) {
    SvgDocument d = Part();
    if (std::string(look.skin) == "Rainbow") {
        const std::string clip = d.NewId("clip");
        d.AddDef(fmt::format(R"(<clipPath id="{}"><circle cx="{}" cy="{}" r="{}"/></clipPath>)", clip,
                             Num(kCx), Num(kCy), Num(kR)));
        // The group is opened here and closed by hand after the stripes. Everything added in
        // between is cut to the ball's circle, so an element placed after the closing tag is not
        // clipped.
        d.Add(fmt::format("<g clip-path=\"url(#{})\">", clip));
        const char* bands[] = {"#ff4d4d", "#ff9f1c", "#ffe74c", "#6be585", "#4fc3ff", "#9d7bff"};
        for (int i = 0; i < 6; ++i) {
            // Stripes start 9 units apart but are 9.5 high, so the overlap hides hairline gaps
            // after turning. Before the turn they cover 2 to 56.5 down and -10 to 70 across. As
            // they rotate about the ball's own centre, they still cover its whole radius of 23.
            d.Add(Turned(Rect(-10, 2 + i * 9, 80, 9.5, 0, bands[i], Hex(bands[i]), 0), -25, kCx, kCy));
        }
        d.Add("</g>");
        // A white-to-black gradient over the stripes gives them the roundness that the plain balls
        // get from their own colour.
        d.Add(Circle(kCx, kCy, kR, d.Radial(Hex("#ffffff"), Hex("#000000"), 0.36, 0.3, 0.8, 0.35, 0.25),
                     look.body));
    } else {
        d.Add(Ball(d, look.body));
    }
    d.Add(Shine(kCx - 9, kCy - 10, 6.5, 4, -35, 0.5));
    Put(w, fmt::format("Items/Bomb/{}/body", look.skin), std::move(d),
        fmt::format("Body of bomb skin {}", look.skin));
}

// Spread is the distance of each eye from the middle line. The pupils and glints are shifted left
// on both sides rather than mirrored, so the two eyes look the same way. White, pupil and glint
// must be added in that order; for r = 4.2 the pupil's radius is 2.1.
void Eyes(SvgDocument& d, double y, double spread, double r, const Color& ring) {
    for (double side : {-1.0, 1.0}) {
        d.Add(Circle(kCx + side * spread, y, r, "#ffffff", ring, 1.8));
        d.Add(Circle(kCx + side * spread - 1, y + 0.5, r * 0.5, "#1f2430", ring, 0));
        d.Add(Circle(kCx + side * spread - 2, y - 1.2, r * 0.18, "#ffffff", ring, 0));
    }
}

// The branch is chosen by exact skin name. The sprite is written even when no branch matches,
// because the skeleton refers to a decor picture for each skin; a new look without a branch
// therefore gets an empty face.
void Decor(ArtWriter& w, const BombLook& look) {
    SvgDocument d = Part();
    const std::string skin = look.skin;
    if (skin == "Default") {
        // Only a metal band and a glint: the classic bomb.
        d.Add(Path(fmt::format("M{} {} Q{} {} {} {}", Num(kCx - kR + 2), Num(kCy + 6), Num(kCx),
                               Num(kCy + 16), Num(kCx + kR - 2), Num(kCy + 6)),
                   "none", Hex("#8592ad"), 0));
        d.Add(Line(fmt::format("M{} {} Q{} {} {} {}", Num(kCx - kR + 3), Num(kCy + 7), Num(kCx),
                               Num(kCy + 16), Num(kCx + kR - 3), Num(kCy + 7)),
                   Hex("#6d7a96"), 2.4, 0.8));
        d.Add(Path(StarPath(kCx + 10, kCy + 8, 3, 1, -90, 4), "#ffffff", Hex("#ffffff"), 0));
    } else if (skin == "Skull") {
        const Color hole = Hex("#2a2333");
        d.Add(Ellipse(kCx - 8, kCy - 1, 6, 6.5, hole.Str(), hole, 0));
        d.Add(Ellipse(kCx + 8, kCy - 1, 6, 6.5, hole.Str(), hole, 0));
        d.Add(Circle(kCx - 8, kCy, 1.6, "#ff5252", hole, 0));
        d.Add(Circle(kCx + 8, kCy, 1.6, "#ff5252", hole, 0));
        d.Add(Path(fmt::format("M{} {} l-3 5 h6 Z", Num(kCx), Num(kCy + 6)), hole.Str(), hole, 0));
        d.Add(Rect(kCx - 9, kCy + 13, 18, 5, 1.5, "#ffffff", Hex("#b8ad98"), 1.4));
        // Three lines at -4.5, 0 and 4.5 split the 18-unit jaw into four equal teeth.
        d.Add(Line(fmt::format("M{} {} v5 M{} {} v5 M{} {} v5", Num(kCx - 4.5), Num(kCy + 13), Num(kCx),
                               Num(kCy + 13), Num(kCx + 4.5), Num(kCy + 13)),
                   Hex("#8d8270"), 1.2));
    } else if (skin == "Purple") {
        const Color gold = Hex("#ffc928");
        d.Add(Line(fmt::format("M{} {} Q{} {} {} {}", Num(kCx - kR + 2), Num(kCy + 4), Num(kCx),
                               Num(kCy + 14), Num(kCx + kR - 2), Num(kCy + 4)),
                   gold, 4));
        // The sash runs between ends at kCy + 4 with its control at kCy + 14, so its lowest point
        // is kCy + 9, exactly where the star is centred.
        d.Add(Path(StarPath(kCx, kCy + 9, 7, 3), gold.Str(), gold, 1.6));
        d.Add(Path(StarPath(kCx - 11, kCy - 6, 2.5, 1, -90, 4), "#ffffff", gold, 0));
        d.Add(Path(StarPath(kCx + 12, kCy - 2, 2, 0.8, -90, 4), "#ffffff", gold, 0));
    } else if (skin == "Duck") {
        const Color beak = Hex("#ff8f1f");
        d.Add(Path(fmt::format("M{} {} q4 -8 8 -2 q-2 -6 4 -4", Num(kCx - 4), Num(kCy - kR + 1)), "none",
                   look.body));
        d.Add(Line(fmt::format("M{} {} q2 -7 6 -6 M{} {} q3 -5 7 -3", Num(kCx - 2), Num(kCy - kR + 1),
                               Num(kCx + 1), Num(kCy - kR + 2)),
                   look.body.Dark(0.2), 2.4));
        Eyes(d, kCy - 5, 8, 4.2, look.body);
        d.Add(Ellipse(kCx, kCy + 6, 9, 4.5, d.Vertical(beak.Light(0.2), beak), beak, 1.8));
        d.Add(
            Line(fmt::format("M{} {} H{}", Num(kCx - 8), Num(kCy + 6.5), Num(kCx + 8)), beak.Dark(0.4), 1.2));
        d.Add(Ellipse(kCx - 15, kCy + 4, 3.5, 2, "#ff9e9e", look.body, 0));
        d.Add(Ellipse(kCx + 15, kCy + 4, 3.5, 2, "#ff9e9e", look.body, 0));
    } else if (skin == "Pig") {
        const Color pink = look.body;
        for (double side : {-1.0, 1.0}) {
            // Multiplying each x offset by side mirrors the ear. The tip is at 2, just inside the
            // top of the box, using the room left above the ball.
            d.Add(Path(fmt::format("M{} {} L{} {} L{} {} Z", Num(kCx + side * 8), Num(kCy - kR + 3),
                                   Num(kCx + side * 16), Num(2), Num(kCx + side * 19), Num(kCy - kR + 9)),
                       pink.Dark(0.08).Str(), pink, 2));
        }
        Eyes(d, kCy - 6, 8, 3.4, pink);
        d.Add(Ellipse(kCx, kCy + 6, 9, 6.5, d.Vertical(pink.Light(0.35), pink.Dark(0.05)), pink, 1.8));
        d.Add(Ellipse(kCx - 3.2, kCy + 6, 1.8, 2.6, pink.Dark(0.45).Str(), pink, 0));
        d.Add(Ellipse(kCx + 3.2, kCy + 6, 1.8, 2.6, pink.Dark(0.45).Str(), pink, 0));
    } else if (skin == "Blue") {
        const Color frost = Hex("#e8fbff");
        // Numbered arguments let the three cracks share one starting point, the ball's centre.
        // They run down to the left, down to the right and straight down.
        d.Add(Line(fmt::format("M{0} {1} L{2} {3} M{0} {1} L{4} {3} M{0} {1} L{0} {5}", Num(kCx), Num(kCy),
                               Num(kCx - 14), Num(kCy + 12), Num(kCx + 14), Num(kCy + 20)),
                   Hex("#bfeaff"), 1.4, 0.8));
        for (int i = 0; i < 6; ++i) {
            // Six arms of 8 units, 60 degrees apart, make a snowflake around (31, 36). The second
            // arm, at 60 degrees, ends at about (35, 42.9).
            const double a = i * 60.0 * 3.14159265 / 180.0;
            d.Add(Line(fmt::format("M{} {} L{} {}", Num(kCx + 3), Num(kCy + 6),
                                   Num(kCx + 3 + 8 * std::cos(a)), Num(kCy + 6 + 8 * std::sin(a))),
                       frost, 2));
        }
        d.Add(Circle(kCx + 3, kCy + 6, 2, "#ffffff", frost, 0));
        d.Add(Path(fmt::format("M{} {} q-3 8 0 10 q3 -2 0 -10 Z", Num(kCx - 12), Num(kCy + kR - 6)),
                   "#dff6ff", Hex("#6fbde0"), 1.2));
    } else if (skin == "Rainbow") {
        for (auto [x, y, r] : {std::tuple{-10.0, 6.0, 4.0}, {9.0, -8.0, 3.0}, {12.0, 10.0, 2.5}}) {
            d.Add(Path(StarPath(kCx + x, kCy + y, r, r * 0.4, -90, 4), "#ffffff", Hex("#ffffff"), 0));
        }
        d.Add(Line(fmt::format("M{} {} Q{} {} {} {}", Num(kCx - 8), Num(kCy + 10), Num(kCx), Num(kCy + 16),
                               Num(kCx + 8), Num(kCy + 10)),
                   Hex("#ffffff"), 2.2, 0.8));
    } else if (skin == "Frog") {
        const Color green = look.body;
        for (double side : {-1.0, 1.0}) {
            // The eyes bulge over the top of the ball: their centre is at 12 and their radius is
            // 8, so they reach up to 4 and, with the outline, still fit in the box.
            d.Add(Circle(kCx + side * 10, kCy - kR + 5, 8, d.Radial(green.Light(0.35), green), green, 2));
            d.Add(Circle(kCx + side * 10, kCy - kR + 5, 5, "#ffffff", green, 1.4));
            d.Add(Ellipse(kCx + side * 10, kCy - kR + 5.5, 2, 3.2, "#1f2430", green, 0));
        }
        d.Add(Line(fmt::format("M{} {} Q{} {} {} {}", Num(kCx - 11), Num(kCy + 5), Num(kCx), Num(kCy + 14),
                               Num(kCx + 11), Num(kCy + 5)),
                   green.Outline(), 2.2));
        d.Add(Ellipse(kCx - 14, kCy + 5, 3.5, 2, "#ff9e9e", green, 0));
        d.Add(Ellipse(kCx + 14, kCy + 5, 3.5, 2, "#ff9e9e", green, 0));
        // Offsets are from the ball's centre. The farthest spot is about 18.4 units out, so with
        // its radius of 1.8 it stays inside the ball.
        for (auto [x, y] : {std::pair{-6.0, 14.0}, {8.0, 16.0}, {-14.0, 12.0}}) {
            d.Add(Circle(kCx + x, kCy + y, 1.8, green.Dark(0.25).Str(), green, 0));
        }
    }
    Put(w, fmt::format("Items/Bomb/{}/decor", look.skin), std::move(d),
        fmt::format("Face of bomb skin {}", look.skin));
}

void SharedParts(ArtWriter& w) {
    {
        // The fuse: a metal cap turned to the upper right with a short cord; 24 units, cap at the lower left.
        SvgDocument d(0.375, 0.375);
        d.Add(Line("M10 14 Q13 6 20 5", Hex("#c98a4b"), 3));
        d.Add(Line("M10 14 Q13 6 20 5", Hex("#7a4a20"), 1, 0.6));
        // The cap comes after the cord so that it covers the cord's lower end. The cap and its
        // highlight turn about the same point, the middle of the cap, which keeps the highlight in
        // place on the metal.
        d.Add(Turned(Rect(3, 13, 12, 8, 2, "#9aa5b8", Hex("#9aa5b8"), 2), -45, 9, 17));
        d.Add(Turned(Rect(5, 14, 8, 2, 1, "#dfe5ee", Hex("#dfe5ee"), 0), -45, 9, 17));
        Put(w, "Items/Bomb/fuse", std::move(d), "The bomb's fuse cap and cord");
    }
    const Color sparks[3] = {Hex("#ffd54f"), Hex("#ffb300"), Hex("#fff59d")};
    for (int frame = 0; frame < 3; ++frame) {
        // Each frame is drawn twice, once warm and once icy. Only the warm one changes colour from
        // frame to frame. The shape changes in both: the star shrinks from 10 to 8.5 to 7, turns
        // by 20 degrees and gains a point, going from 6 to 8.
        for (bool ice : {false, true}) {
            SvgDocument d(0.375, 0.375);
            const Color c = ice ? Hex("#8fe3ff") : sparks[frame];
            const double r = 10 - frame * 1.5;
            d.Add(Faded(Circle(12, 12, r + 1, c.Light(0.3).Str(), c, 0), 0.45));
            d.Add(Path(StarPath(12, 12, r, r * 0.38, -90 + frame * 20, 6 + frame), c.Str(), c, 0));
            d.Add(Circle(12, 12, r * 0.35, "#ffffff", c, 0));
            // These names are spelled out again in DrawBomb, in the frame list and in the Blue
            // skin's table. Adding or renaming a frame means changing all three places.
            Put(w,
                ice ? fmt::format("Items/Bomb/Blue/spark_{}", frame)
                    : fmt::format("Items/Bomb/spark_{}", frame),
                std::move(d), ice ? "A frame of the icy fuse spark" : "A frame of the fuse spark");
        }
    }
    {
        // 48 by 12 units, with the ellipse leaving 3 units free at the sides and 1 above and
        // below.
        SvgDocument d(0.75, 0.1875);
        d.Add(Shadow(24, 6, 21, 5, 0.3));
        Put(w, "Items/Bomb/shadow", std::move(d), "The bomb's shadow on the floor");
    }
    {
        SvgDocument d = Part();
        // Drawn in the same box and about the same centre as the ball, but 1.5 units larger, so it
        // covers the ball's edge when laid on top.
        d.Add(Circle(kCx, kCy, kR + 1.5, d.Radial(Hex("#ffd0c0"), Hex("#ff2a1a"), 0.4, 0.35, 0.75, 0.9, 0.85),
                     Hex("#ff2a1a"), 0));
        Put(w, "Items/Bomb/hurry_glow", std::move(d), "The red glow of a bomb about to go off");
    }
}

}  // namespace

// The table drives both halves of the work: first the pictures of each look, then the skeleton's
// skins that point to them. A new bomb needs a row here and a branch in Decor.
void DrawBomb(ArtWriter& w) {
    const BombLook looks[] = {
        {"Default", "Bomb Basic", Hex("#2e3650")},   {"Skull", "Bomb DauLau", Hex("#e8e0cf")},
        {"Purple", "Bomb Tim", Hex("#8e44d8")},      {"Duck", "Bomb Vit", Hex("#ffd23f")},
        {"Pig", "Bomb Heo", Hex("#f7a1c4")},         {"Blue", "Bomb Ice", Hex("#6fcdf5")},
        {"Rainbow", "Bomb Rainbow", Hex("#c0a0ff")}, {"Frog", "Bomb Ech", Hex("#6cc04a")},
    };
    for (const BombLook& look : looks) {
        Body(w, look);
        Decor(w, look);
    }
    SharedParts(w);

    // Bones in tiles from the bomb's tile centre, y up. The ball's centre is 0.03 below the parts' centre.
    SkeletonBuilder s;
    // The spark hangs from the fuse and the fuse from the body, so each follows the movement of
    // its parent. The shadow hangs from the root instead and stays on the floor while the body
    // bobs.
    s.Bone("root", "");
    s.Bone("shadow", "root", 0, -0.4);
    s.Bone("body", "root", 0, -0.02);
    s.Bone("fuse", "body", 0.25, 0.26);
    s.Bone("spark", "fuse", 0.1, 0.1);
    s.Slot("shadow", "shadow", "Items/Bomb/shadow");
    s.Slot("body", "body", "Items/Bomb/Default/body");
    s.Slot("decor", "body", "Items/Bomb/Default/decor");
    // Empty in the setup pose. "Bomb Hurry" fills it with the red glow, and "Bomb" explicitly
    // empties it again, so the glow does not linger when a bomb goes back to the calm animation.
    // It is listed after body and decor but before the fuse.
    s.Slot("glow", "body", std::nullopt);
    s.Slot("fuse", "fuse", "Items/Bomb/fuse");
    s.Slot("spark", "spark", "Items/Bomb/spark_0");
    for (const BombLook& look : looks) {
        // Asking for the skin comes before the Default check on purpose: the basic bomb's skin
        // then exists by name even though it replaces nothing. The reference is needed so that the
        // entries below land in the builder itself.
        Json& skin = s.Skin(look.animSkin);
        if (std::string(look.skin) == "Default") {
            continue;  // the setup pose is the basic bomb
        }
        skin["body"] = fmt::format("Items/Bomb/{}/body", look.skin);
        skin["decor"] = fmt::format("Items/Bomb/{}/decor", look.skin);
        if (std::string(look.skin) == "Blue") {
            // The spark slot changes its picture during an animation, so a single replacement
            // would not do. Each warm frame is mapped to its icy twin, and the animations need to
            // name only the warm ones.
            skin["spark"] = Json{{"Items/Bomb/spark_0", "Items/Bomb/Blue/spark_0"},
                                 {"Items/Bomb/spark_1", "Items/Bomb/Blue/spark_1"},
                                 {"Items/Bomb/spark_2", "Items/Bomb/Blue/spark_2"}};
        }
    }
    // Both animations flip through this list, at 0.1 s a frame when calm and 0.05 s in the hurry.
    // Their scale, move and tint keys end on the values they start with, such as a spark scale of
    // 1.3 at both 0 and 0.3 s, so the loops close without a jump. A change to a first key needs
    // the same change in the last.
    const std::vector<std::string> spark = {"Items/Bomb/spark_0", "Items/Bomb/spark_1", "Items/Bomb/spark_2"};
    // The fresh bomb breathes slowly and its spark flickers.
    s.Animation("Bomb", 0.8)
        .Scale("body", {{0, 1, 1}, {0.4, 1.07, 0.95}, {0.8, 1, 1}})
        .Translate("body", {{0, 0, 0}, {0.4, 0, -0.015}, {0.8, 0, 0}})
        .Scale("shadow", {{0, 1, 1}, {0.4, 1.08, 1}, {0.8, 1, 1}})
        .Rotate("fuse", Wave1(0.8, 4))
        .Scale("spark", {{0, 1, 1},
                         {0.1, 1.25, 1.25},
                         {0.2, 0.9, 0.9},
                         {0.3, 1.2, 1.2},
                         {0.4, 1, 1},
                         {0.5, 1.3, 1.3},
                         {0.6, 0.9, 0.9},
                         {0.7, 1.15, 1.15},
                         {0.8, 1, 1}})
        .Attach("spark", Flip(0.8, 0.1, spark))
        .Show("glow", std::nullopt);
    // The last moments: a quick, strong pulse under a flashing red glow.
    s.Animation("Bomb Hurry", 0.3)
        .Scale("body", {{0, 1, 1}, {0.15, 1.14, 0.9}, {0.3, 1, 1}})
        .Scale("shadow", {{0, 1, 1}, {0.15, 1.15, 1}, {0.3, 1, 1}})
        .Rotate("fuse", Wave1(0.3, 8))
        .Scale("spark",
               {{0, 1.3, 1.3}, {0.075, 0.9, 0.9}, {0.15, 1.4, 1.4}, {0.225, 0.9, 0.9}, {0.3, 1.3, 1.3}})
        .Attach("spark", Flip(0.3, 0.05, spark))
        .Show("glow", "Items/Bomb/hurry_glow")
        .Tint("glow", {{0, 1, 1, 1, 0.05}, {0.15, 1, 1, 1, 0.7}, {0.3, 1, 1, 1, 0.05}});
    // This has to stay last. The writer saves the text and keeps its own copy at this moment, so
    // bones, skins or animations added to s afterwards would reach neither.
    w.Skeleton("bomb.json", s);
}

}  // namespace art
