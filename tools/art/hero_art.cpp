// The hero: one skeleton, seven skins (one per hero skin, in the order of the skin catalogue). Each skin
// has its own head, hair or hat, body, hands and feet in three views: "front" (facing down), "side"
// (facing left; the game mirrors it for right) and "back" (facing up). The eyes are shared. Animation
// names are the ones the hero renderer asks for: idle/walk/blink/red x side/up/down, "hurt",
// "jumping", "die".
#include <string>
#include <vector>

#include "tools/art/art_parts.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

// The sprites of this file go through here, so they carry a note naming the source to edit. The
// document is taken by value because the note changes it before it is moved into the writer.
void Put(ArtWriter& w, const std::string& name, SvgDocument doc, std::string_view what) {
    doc.SetNote(fmt::format("{}. Made by tools/art (hero_art.cpp): change it there.", what));
    w.Sprite(name, std::move(doc));
}

enum class View { Front, Side, Back };
// These words end the sprite names. The drawing functions, Part and the skin swaps in DrawHero
// build names from them, so all of them must keep using this one function.
const char* ViewName(View v) {
    return v == View::Front ? "front" : v == View::Side ? "side" : "back";
}

// The hat decides more than the head: Body picks the dress cut, the belt and the chest detail by
// it too. A new entry needs a case in DrawHat and one in the front view switch of Body.
enum class Hat { Bandana, Helmet, Bow, Hood, Witch, Tiara, Bear };

struct HeroLook {
    const char* name;  ///< CharacterSkin name: the skin and sprite folder
    Color skin;
    // Main colour of whatever covers the head: hair for most looks, but steel for Helmet, cloth
    // for Hood and the beanie and ears for Bear. Head also paints the back of the head with it.
    Color hair;
    Color body;
    // Second colour, shared by hat and clothes: bandana, plume, bow, witch's cone or tiara on the
    // head, and trims, sash or chest detail on the body.
    Color accent;
    Color hands;
    Color feet;
    Hat hat;
};

// The hat sprite is 48 x 32 units; the head circle sits at (24, 28.8) in it with radius 17.
constexpr double kHx = 24;
// Derived from the skeleton: the sprite's middle is at y 16, and the hat bone sits 0.2 tiles above
// the head bone, which is 12.8 units at 64 units a tile, so the head's centre falls at 16 + 12.8 =
// 28.8. Moving the hat bone in DrawHero means changing this value as well.
constexpr double kHy = 28.8;
// Same radius as the circle in Head. The caps add 1.5 to it, so the two sprites have to be resized
// together.
constexpr double kHr = 17;

// The arc runs from x 5.5 to 42.5, a chord of 37, which is exactly twice its radius of 18.5. It is
// therefore a half circle, and the sweep flag 1 takes it over the top. The lower edge arches up
// from y 23.8 towards a control point at 16.8, which leaves the forehead open.
std::string CapFront() {
    return fmt::format("M{} {} A{} {} 0 0 1 {} {} L{} {} Q{} {} {} {} Z", Num(kHx - kHr - 1.5), Num(kHy + 3),
                       Num(kHr + 1.5), Num(kHr + 1.5), Num(kHx + kHr + 1.5), Num(kHy + 3), Num(kHx + kHr - 3),
                       Num(kHy - 5), Num(kHx), Num(kHy - 12), Num(kHx - kHr + 3), Num(kHy - 5));
}

// The face looks towards smaller x, so the cap stops high at the forehead (9, 24.8) and comes down
// to y 32.8 at the back of the head on the right. Two curves then lead back to the start and leave
// the face free.
std::string CapSide() {
    return fmt::format("M{} {} Q{} {} {} {} A{} {} 0 0 1 {} {} Q{} {} {} {} Q{} {} {} {} Z",
                       Num(kHx - kHr + 2), Num(kHy - 4), Num(kHx - kHr - 1), Num(kHy - 10), Num(kHx - 8),
                       Num(kHy - kHr - 1), Num(kHr + 1.5), Num(kHr + 1.5), Num(kHx + kHr + 1.5), Num(kHy + 4),
                       Num(kHx + 8), Num(kHy + 3), Num(kHx + 5), Num(kHy - 4), Num(kHx - 4), Num(kHy - 9),
                       Num(kHx - kHr + 2), Num(kHy - 4));
}

// The lower edge bulges downwards instead of arching up, because there is no face to leave open
// from behind. Head paints matching hair under it in the back view.
std::string CapBack() {
    return fmt::format("M{} {} A{} {} 0 0 1 {} {} Q{} {} {} {} Z", Num(kHx - kHr - 1.5), Num(kHy + 8),
                       Num(kHr + 1.5), Num(kHr + 1.5), Num(kHx + kHr + 1.5), Num(kHy + 8), Num(kHx),
                       Num(kHy + 14), Num(kHx - kHr - 1.5), Num(kHy + 8));
}

std::string Cap(View v) {
    return v == View::Front ? CapFront() : v == View::Side ? CapSide() : CapBack();
}

// SVG paints in document order, so callers first add what must stick out from behind the hair
// (spikes, bunches, long strands) and add bands, hats and bows after this call.
void HairCap(SvgDocument& d, View v, const Color& hair) {
    d.Add(Path(Cap(v), d.Vertical(hair.Light(0.2), hair.Dark(0.1)), hair));
    d.Add(Shine(kHx - 6, kHy - kHr + 4, 6, 2.5, -15, 0.35));
}

// Draws in the 48 x 32 units that HatSprite opens. Each case adds its shapes from back to front,
// so reordering the calls changes what covers what. In the side view the hero looks left: parts
// that trail behind him have larger x values.
void DrawHat(SvgDocument& d, const HeroLook& look, View v) {
    const Color& hair = look.hair;
    const Color& accent = look.accent;
    switch (look.hat) {
        case Hat::Bandana: {
            // Spiky dark hair under a red bandana whose tails fly out behind.
            std::string spikes =
                v == View::Side ? "M10 20 L4 8 L14 14 L16 2 L22 12 L30 2 L32 13 L42 6 L40 16 L47 16 L40 22 Z"
                                : "M8 20 L6 6 L14 13 L18 1 L24 11 L30 1 L34 13 L42 6 L40 20 Z";
            // The spikes go in before the cap, which hides their lower part and leaves the tips
            // showing around it.
            d.Add(Path(spikes, d.Vertical(hair.Light(0.25), hair), hair));
            HairCap(d, v, hair);
            const std::string band = v == View::Back ? "M6 24 Q24 30 42 24 L42 19 Q24 25 6 19 Z"
                                                     : "M7 21 Q24 15 41 21 L41 16 Q24 10 7 16 Z";
            // From behind, the band sags (its middle is pulled towards y 30), while from the front
            // and side it arches up over the forehead.
            d.Add(Path(band, d.Vertical(accent.Light(0.2), accent), accent, 2));
            // The tails hang from the back of the head: at x 40 in the side view, in the middle
            // when seen from behind, and out of sight from the front.
            if (v != View::Front) {
                const double x = v == View::Side ? 40 : 24;
                d.Add(Path(fmt::format("M{0} 20 Q{1} 18 {2} 28 L{3} 30 Q{4} 22 {0} 22 Z", Num(x), Num(x + 4),
                                       Num(x + 6), Num(x + 3), Num(x + 1)),
                           accent.Str(), accent, 1.6));
                d.Add(Path(fmt::format("M{0} 21 Q{1} 24 {2} 31 L{3} 31 Q{4} 26 {0} 23 Z", Num(x), Num(x - 1),
                                       Num(x - 1), Num(x - 4), Num(x - 3)),
                           accent.Dark(0.1).Str(), accent, 1.6));
                // The knot comes last. It spans y 18.4 to 23.6 and so covers the ends of both
                // tails, which start between y 20 and 23.
                d.Add(Circle(x, 21, 2.6, accent.Str(), accent, 1.4));
            }
            break;
        }
        case Hat::Helmet: {
            const Color steel = hair;
            const std::string dome = v == View::Back ? CapBack() : v == View::Side ? CapSide() : CapFront();
            // The dome reuses the hair caps, so it fits the head circle in the same way. An
            // off-centre radial gradient, from light to dark steel, makes it look round and
            // metallic, unlike the vertical gradient used for hair.
            d.Add(Path(dome, d.Radial(steel.Light(0.45), steel.Dark(0.15), 0.35, 0.2, 0.9), steel));
            d.Add(Line(v == View::Side ? "M9 18 Q24 10 42 26" : "M8 20 Q24 12 40 20", steel.Dark(0.35), 2));
            if (v != View::Back) {
                d.Add(Line(v == View::Side ? "M16 8 V16" : "M24 9 V16", steel.Dark(0.35), 2));
            }
            // The plume.
            d.Add(Path(v == View::Side ? "M22 12 Q30 -2 44 4 Q36 6 32 14 Z" : "M20 11 Q24 -3 28 11 Z",
                       d.Vertical(accent.Light(0.25), accent), accent, 1.8));
            d.Add(Shine(17, 12, 5, 2, -20, 0.5));
            break;
        }
        case Hat::Bow: {
            // Golden hair with two bunches and a big bow on top.
            for (double side : {-1.0, 1.0}) {
                // In the side view both passes would put a bunch at the same x, 38, so one is
                // skipped. From the front and back they stand at 24 - 19 = 5 and 24 + 19 = 43.
                if (v == View::Side && side < 0) {
                    continue;
                }
                const double x = v == View::Side ? kHx + 14 : kHx + side * 19;
                d.Add(Ellipse(x, 25, 6, 8, d.Vertical(hair.Light(0.2), hair.Dark(0.1)), hair));
            }
            HairCap(d, v, hair);
            if (v == View::Front) {
                d.Add(Line("M14 20 Q18 15 22 18 M26 18 Q30 14 34 19", hair.Dark(0.25), 1.4, 0.8));
            }
            const double bx = v == View::Side ? 28 : 24;
            // The two wings mirror each other around bx. With bx 24, this one starts at (24, 9)
            // and reaches x 12, and the next reaches x 36. The round knot is added after both and
            // hides the point where they meet.
            d.Add(Path(fmt::format("M{0} 9 L{1} 2 Q{2} 1 {2} 6 L{2} 12 Q{2} 16 {1} 15 Z", Num(bx),
                                   Num(bx - 10), Num(bx - 12)),
                       accent.Str(), accent, 1.8));
            d.Add(Path(fmt::format("M{0} 9 L{1} 2 Q{2} 1 {2} 6 L{2} 12 Q{2} 16 {1} 15 Z", Num(bx),
                                   Num(bx + 10), Num(bx + 12)),
                       accent.Str(), accent, 1.8));
            d.Add(Circle(bx, 9, 3.2, accent.Light(0.25).Str(), accent, 1.6));
            break;
        }
        case Hat::Hood: {
            // A hood that frames the face, with a leaf on top.
            const std::string hood =
                v == View::Front ? "M4 32 Q2 8 24 6 Q46 8 44 32 L39 32 Q40 20 33 17 Q24 13 15 17 Q8 20 9 32 Z"
                : v == View::Side ? "M10 22 Q10 6 26 5 Q46 6 46 26 L46 32 L34 32 Q36 22 26 17 Q18 14 12 22 Z"
                                  : "M4 32 Q2 6 24 5 Q46 6 44 32 Q24 38 4 32 Z";
            // The front and side outlines turn back along an inner edge, which leaves the face
            // open. The back outline is one closed shape covering the whole head.
            d.Add(Path(hood, d.Vertical(hair.Light(0.2), hair.Dark(0.1)), hair));
            if (v == View::Front) {
                d.Add(Path("M9 30 Q10 20 16 17 Q24 13 32 17 Q38 20 39 30", "none", hair.Dark(0.3), 1.6));
            }
            // The leaf keeps its own fixed greens, so recolouring the look does not change it.
            d.Add(Path(v == View::Side ? "M34 7 Q42 -2 46 4 Q42 10 34 7 Z" : "M24 6 Q30 -3 36 2 Q32 8 24 6 Z",
                       "#8bd448", Hex("#5a9a2a"), 1.6));
            d.Add(Shine(16, 10, 6, 2.4, -20, 0.35));
            break;
        }
        case Hat::Witch: {
            HairCap(d, v, hair);
            const std::string cone = v == View::Side ? "M8 21 Q20 17 42 21 L30 8 Q24 0 18 -1 Q22 6 20 17 Z"
                                                     : "M6 21 Q24 15 42 21 L30 8 Q26 -2 20 -4 Q24 6 18 15 Z";
            d.Add(Path(cone, d.Vertical(accent.Light(0.25), accent.Dark(0.1)), accent));
            // The brim is laid over the cone's lower edge and hides where the two meet. The ribbon
            // and the star follow on top, and the star is left out from behind.
            d.Add(Path(
                v == View::Side ? "M2 23 Q24 14 46 23 Q24 28 2 23 Z" : "M1 23 Q24 14 47 23 Q24 29 1 23 Z",
                accent.Dark(0.15).Str(), accent, 2));
            d.Add(Line(v == View::Side ? "M12 19 Q24 15 38 19" : "M10 19 Q24 14 38 19", Hex("#ffc928"), 2.2));
            if (v != View::Back) {
                d.Add(Path(StarPath(v == View::Side ? 22 : 25, 11, 4, 1.7), "#ffe066", Hex("#c99a00"), 1));
            }
            break;
        }
        case Hat::Tiara: {
            // Long red hair and a golden tiara with a gem.
            if (v != View::Front) {
                // Long hair goes in before HairCap so that the cap overlaps its upper edge. From
                // the front it is two strands beside the face instead of one mass, since that
                // would cover the face.
                d.Add(Path(v == View::Side ? "M26 14 Q46 14 46 32 L30 32 Z"
                                           : "M5 20 Q4 32 8 32 L40 32 Q44 32 43 20 Z",
                           hair.Dark(0.1).Str(), hair));
            } else {
                for (double side : {-1.0, 1.0}) {
                    // One outline serves both strands because every x is an offset multiplied by
                    // side. On the left the strand starts at 24 - 15 = 9, swings out towards 3 and
                    // ends at 4 to 10; on the right the same offsets are added.
                    d.Add(Path(fmt::format("M{} 18 Q{} 26 {} 32 L{} 32 Q{} 24 {} 18 Z", Num(kHx + side * 15),
                                           Num(kHx + side * 21), Num(kHx + side * 20), Num(kHx + side * 14),
                                           Num(kHx + side * 16), Num(kHx + side * 13)),
                               hair.Dark(0.05).Str(), hair, 1.8));
                }
            }
            HairCap(d, v, hair);
            if (v != View::Back) {
                const Color gold = accent;
                const double x = v == View::Side ? 20 : 24;
                // Three points at x - 8, x and x + 8, the middle one taller (y 4 against 8).
                // Argument {3} is x itself and is used again as the control point of the curved
                // lower edge, which keeps the tiara symmetric.
                d.Add(
                    Path(fmt::format("M{0} 16 L{1} 8 L{2} 13 L{3} 4 L{4} 13 L{5} 8 L{6} 16 Q{3} 13 {0} 16 Z",
                                     Num(x - 11), Num(x - 8), Num(x - 4), Num(x), Num(x + 4), Num(x + 8),
                                     Num(x + 11)),
                         d.Vertical(gold.Light(0.3), gold), gold, 1.6));
                d.Add(Circle(x, 11, 2.2, "#3fd0ff", Hex("#1a7fb0"), 1));
            }
            break;
        }
        case Hat::Bear: {
            // A bear beanie with round ears.
            for (double side : {-1.0, 1.0}) {
                // As with the bunches, one ear is enough in the side view, at x 32. From the front
                // and back they sit at 11 and 37.
                if (v == View::Side && side < 0) {
                    continue;
                }
                const double x = v == View::Side ? kHx + 8 : kHx + side * 13;
                d.Add(Circle(x, 8, 6, hair.Str(), hair));
                d.Add(Circle(x, 8, 3, accent.Str(), hair, 0));
            }
            const std::string beanie = v == View::Front  ? "M6 24 Q4 6 24 6 Q44 6 42 24 Q24 19 6 24 Z"
                                       : v == View::Side ? "M8 23 Q7 6 25 6 Q44 6 43 26 Q26 19 8 23 Z"
                                                         : "M6 27 Q4 6 24 6 Q44 6 42 27 Q24 22 6 27 Z";
            // Drawn after the ears so that it covers their lower part and they seem to grow out of
            // the beanie. The turned-up edge is then laid over its lower rim.
            d.Add(Path(beanie, d.Vertical(hair.Light(0.2), hair.Dark(0.1)), hair));
            d.Add(Path(v == View::Front ? "M5 25 Q24 17 43 25 L43 20 Q24 13 5 20 Z"
                                        : "M7 24 Q24 17 44 26 L44 21 Q24 12 7 19 Z",
                       hair.Light(0.3).Str(), hair, 1.6));
            d.Add(Shine(16, 11, 5, 2, -20, 0.35));
            break;
        }
    }
}

// The canvas is 40 x 40 units with the head circle in its middle, so the head bone holds the
// centre of that circle. The hat and eye offsets in the skeleton are measured from there.
void Head(ArtWriter& w, const HeroLook& look, View v) {
    SvgDocument d(0.625, 0.625);
    const Color& skin = look.skin;
    const std::string fill = d.Radial(skin.Light(0.2), skin.Dark(0.08), 0.4, 0.35, 0.75);
    if (v == View::Front) {
        // The ears span 7 units, from x 0 to 7 and from 33 to 40. The head circle covers x 3 to 37
        // and is added after them, so just their outer parts show.
        d.Add(Circle(3.5, 22, 3.5, skin.Str(), skin, 2));
        d.Add(Circle(36.5, 22, 3.5, skin.Str(), skin, 2));
    }
    d.Add(Circle(20, 20, 17, fill, skin));
    if (v == View::Front) {
        d.Add(Faded(Ellipse(10, 26, 3.5, 2, "#ff8a8a", skin, 0), 0.55));
        d.Add(Faded(Ellipse(30, 26, 3.5, 2, "#ff8a8a", skin, 0), 0.55));
        d.Add(Line("M16.5 30 Q20 33 23.5 30", skin.Outline(), 1.6));
    } else if (v == View::Side) {
        d.Add(Path("M5 19 Q1 22 4.5 25", skin.Str(), skin, 1.6));
        // The side view's ear lies on the head, so unlike the front ears it is added after the
        // circle.
        d.Add(Path("M29 19 Q33 19 33 23.5 Q33 27 29.5 27", skin.Dark(0.06).Str(), skin, 1.6));
        d.Add(Faded(Ellipse(10, 27, 3, 1.8, "#ff8a8a", skin, 0), 0.55));
        d.Add(Line("M6 30 Q8.5 32 11 30.5", skin.Outline(), 1.5));
    } else {
        // From behind the head is mostly hair (or helmet, hood, beanie), with the nape showing below.
        const Color& hair = look.hair;
        d.Add(Circle(3.5, 22, 3.5, skin.Str(), skin, 2));
        d.Add(Circle(36.5, 22, 3.5, skin.Str(), skin, 2));
        // The ears above were added on top of the first circle. Drawing the circle again hides
        // their inner parts, as in the front view.
        d.Add(Circle(20, 20, 17, fill, skin));
        const std::string clip = d.NewId("clip");
        d.AddDef(fmt::format(R"(<clipPath id="{}"><circle cx="20" cy="20" r="17"/></clipPath>)", clip));
        // The hair is a block as wide as the canvas with a wavy lower edge, cut to the head circle
        // by the clip path. The raw string needs the ~ delimiter because the text itself contains
        // a closing bracket followed by a quote, which would end a plain raw string early.
        d.Add(fmt::format(
            R"~(<path clip-path="url(#{})" d="M0 0 H40 V31 Q30 27 20 34 Q10 27 0 31 Z" fill="{}"/>)~", clip,
            d.Vertical(hair.Light(0.1), hair.Dark(0.12))));
        d.Add(Line("M12 31 Q16 29 20 34 Q24 29 28 31", hair.Outline(), 1.4, 0.8));
        // The hair reaches the rim and covers the inner half of the head's outline, so the circle
        // is stroked once more without a fill.
        d.Add(Circle(20, 20, 17, "none", skin));
    }
    Put(w, fmt::format("Hero/{}/head_{}", look.name, ViewName(v)), std::move(d),
        fmt::format("Head of hero {}, {} view", look.name, ViewName(v)));
}

void HatSprite(ArtWriter& w, const HeroLook& look, View v) {
    SvgDocument d(0.75, 0.5);
    DrawHat(d, look, v);
    Put(w, fmt::format("Hero/{}/hat_{}", look.name, ViewName(v)), std::move(d),
        fmt::format("Hair or hat of hero {}, {} view", look.name, ViewName(v)));
}

void Body(ArtWriter& w, const HeroLook& look, View v) {
    // 24 x 20 units: shoulders at the top, the hem at the bottom.
    SvgDocument d(0.375, 0.3125);
    const Color& c = look.body;
    const Color& a = look.accent;
    // These three wear a dress: the hem runs from x 0 to 24 in the front and back views, against 2
    // to 22 for the others. The belt ends below depend on it too.
    const bool dress = look.hat == Hat::Bow || look.hat == Hat::Tiara || look.hat == Hat::Witch;
    const std::string shape = v == View::Side ? (dress ? "M7 2 H17 Q20 3 21 8 L23 19 H3 L5 8 Q6 3 7 2 Z"
                                                       : "M7 2 H17 Q20 3 20 8 L21 19 H5 L5 8 Q5 3 7 2 Z")
                                              : (dress ? "M6 2 H18 Q21 3 21 8 L24 19 H0 L3 8 Q3 3 6 2 Z"
                                                       : "M6 2 H18 Q21 3 21 8 L22 19 H2 L3 8 Q3 3 6 2 Z");
    d.Add(Path(shape, d.Vertical(c.Light(0.2), c.Dark(0.12)), c));
    // The belt.
    const double left = v == View::Side ? 4.5 : dress ? 2.5 : 3;
    const double right = v == View::Side ? 20.5 : dress ? 21.5 : 21;
    // Bow and Tiara get a thin sash in the accent colour. Witch wears a dress but keeps a real
    // belt with a buckle, in her accent colour instead of brown.
    if (look.hat != Hat::Bow && look.hat != Hat::Tiara) {
        d.Add(Rect(left, 11, right - left, 3.4, 1, look.hat == Hat::Witch ? a.Str() : "#3b2b24", c, 1.2));
        if (v != View::Back) {
            // From the front the buckle sits near the middle of the 24 units; in the side view it
            // moves towards the side the hero faces. From behind it is hidden.
            d.Add(Rect(v == View::Side ? 7 : 10, 10.4, 4.4, 4.6, 1, "#ffc928", Hex("#b08400"), 1.1));
        }
    } else {
        d.Add(Line(fmt::format("M{} 12 H{}", Num(left + 1), Num(right - 1)), a, 2.4));
    }
    // Chest details belong to the front alone; the side and back views share the plain body shape
    // and belt.
    if (v == View::Front) {
        switch (look.hat) {
            case Hat::Bandana:
                d.Add(Path("M8 2 L12 7 L16 2 Z", "#ffffff", c, 1.2));
                break;
            case Hat::Helmet:
                d.Add(Rect(9, 3, 6, 16, 1, a.Str(), a, 1.2));
                d.Add(Path(StarPath(12, 7, 2.4, 1), "#ffffff", a, 0));
                break;
            case Hat::Bow:
                d.Add(Path("M7 2 Q12 7 17 2 Z", "#ffffff", c, 1.2));
                break;
            case Hat::Hood:
                d.Add(Line("M5 3 L19 16", Hex("#7a4e2d"), 2.4));
                break;
            case Hat::Witch:
                d.Add(Line("M12 3 V19", a, 1.6));
                d.Add(Path(StarPath(12, 6, 2.4, 1), "#ffe066", a, 0));
                break;
            case Hat::Tiara:
                d.Add(Line("M7 2.5 Q12 8 17 2.5", a, 1.8));
                break;
            case Hat::Bear:
                d.Add(Path("M4 2 H20 V7 Q12 5 4 7 Z", a.Str(), a, 1.2));
                d.Add(Circle(7.5, 9, 1.4, "#ffc928", a, 0.8));
                d.Add(Circle(16.5, 9, 1.4, "#ffc928", a, 0.8));
                break;
        }
    }
    // A faint light strip across the shoulders, added last so that it also lightens the chest
    // details.
    d.Add(Faded(Rect(5, 2.5, 14, 2, 1, "#ffffff", c, 0), 0.3));
    Put(w, fmt::format("Hero/{}/body_{}", look.name, ViewName(v)), std::move(d),
        fmt::format("Body of hero {}, {} view", look.name, ViewName(v)));
}

// One hand and one shoe per hero serve all three views and both sides: the skeleton hangs the same
// sprite on the left and right bones.
void Limbs(ArtWriter& w, const HeroLook& look) {
    SvgDocument hand(0.15625, 0.15625);
    hand.Add(Circle(5, 5, 3.6, hand.Radial(look.hands.Light(0.25), look.hands), look.hands, 1.6));
    Put(w, fmt::format("Hero/{}/hand", look.name), std::move(hand),
        fmt::format("Hand of hero {}", look.name));
    SvgDocument foot(0.21875, 0.140625);
    foot.Add(Path("M1.5 7.5 Q1 2 6 1.5 H8 Q13 2 12.5 7.5 Z",
                  foot.Vertical(look.feet.Light(0.25), look.feet.Dark(0.1)), look.feet, 1.5));
    Put(w, fmt::format("Hero/{}/foot", look.name), std::move(foot),
        fmt::format("Shoe of hero {}", look.name));
}

// All the eye sprites share a canvas of 24 x 12 units, so an animation can swap one for another
// without the eyes changing place or size.
void SharedParts(ArtWriter& w) {
    const Color ink = Hex("#1f2430");
    // A negative pupilShift moves the pupil and its glint left. The front eyes use 0.4 and -0.4,
    // which puts the pupils at 7.4 and 16.6, slightly towards each other; the side eyes shift both
    // to the left.
    const auto eye = [&](SvgDocument& d, double x, double rx, double pupilShift) {
        d.Add(Ellipse(x, 6, rx, 4.6, "#ffffff", ink, 1.4));
        d.Add(Ellipse(x + pupilShift, 6.6, rx * 0.62, 3.2, ink.Str(), ink, 0));
        d.Add(Circle(x + pupilShift - 0.8, 5, 1.1, "#ffffff", ink, 0));
    };
    SvgDocument front(0.375, 0.1875);
    eye(front, 7, 3.4, 0.4);
    eye(front, 17, 3.4, -0.4);
    Put(w, "Hero/eyes_front", std::move(front), "The hero's eyes looking at the player");
    SvgDocument side(0.375, 0.1875);
    eye(side, 6, 2.6, -0.8);
    // The eye further from the nose is wider, 3.2 against 2.6, which suggests the turned head.
    eye(side, 14, 3.2, -1.0);
    Put(w, "Hero/eyes_side", std::move(side), "The hero's eyes looking left");
    SvgDocument closed(0.375, 0.1875);
    closed.Add(Line("M3 4 L8 6.5 L3 9 M21 4 L16 6.5 L21 9", ink, 1.8));
    Put(w, "Hero/eyes_closed", std::move(closed), "The hero's eyes squeezed shut");
    SvgDocument blink(0.375, 0.1875);
    blink.Add(Line("M3.5 7 Q7 9 10.5 7 M13.5 7 Q17 9 20.5 7", ink, 1.8));
    Put(w, "Hero/eyes_blink", std::move(blink), "The hero's eyes mid-blink");
    SvgDocument dead(0.375, 0.1875);
    dead.Add(Line("M4 3.5 L10 9.5 M10 3.5 L4 9.5 M14 3.5 L20 9.5 M20 3.5 L14 9.5", ink, 1.8));
    Put(w, "Hero/eyes_dead", std::move(dead), "The hero's eyes knocked out");
    SvgDocument shadow(0.5, 0.125);
    shadow.Add(Shadow(16, 4, 14, 3.4, 0.3));
    Put(w, "Hero/shadow", std::move(shadow), "The hero's shadow on the floor");
}

// --- the skeleton ------------------------------------------------------------------------------------

const char* const kSlots[] = {"shadow", "foot_l", "foot_r", "hand_back", "body",
                              "head",   "eyes",   "hat",    "hand_front"};

// Names Zoro's sprite whichever hero is shown: animations are written once with his names, and the
// skin swaps in DrawHero use these exact strings as keys. A name built in another way would find
// no swap.
std::string Part(std::string_view part, View v) {
    return fmt::format("Hero/Zoro/{}_{}", part, ViewName(v));
}

// Shows the parts of one view for the whole animation (the default skin's names; skins swap them).
void ShowView(AnimationBuilder& a, View v, std::optional<std::string> eyes = std::nullopt) {
    a.Show("body", Part("body", v)).Show("head", Part("head", v)).Show("hat", Part("hat", v));
    if (eyes) {
        a.Show("eyes", *eyes);
    } else {
        // From behind the slot gets no sprite. A caller that passes eyes overrides this choice for
        // any view.
        a.Show("eyes", v == View::Back ? std::nullopt
                                       : std::optional<std::string>(v == View::Side ? "Hero/eyes_side"
                                                                                    : "Hero/eyes_front"));
    }
}

// Where the side view puts the hands and feet: under the body instead of at its sides.
constexpr double kHandX = 0.21;
// DrawHero uses these constants as the resting offsets of the bones too. Animation keys are added
// to those offsets: foot_l rests at -0.085, so a shift of +0.085 brings it to the middle, and
// foot_r needs the opposite sign.
constexpr double kFootX = 0.085;

// Keys lie on quarters of the period, and the two feet do the same thing half a period apart. Each
// track ends on the values it began with, so the loop has no jump; a changed first key needs the
// same change in the last.
void Walk(AnimationBuilder& a, View v, double period) {
    const double q = period / 4;
    if (v == View::Side) {
        // Feet step forward and back under the body, hands swing against them.
        a.Translate("foot_l", {{0, kFootX - 0.09, 0},
                               {q, kFootX, 0.05},
                               {2 * q, kFootX + 0.09, 0},
                               {3 * q, kFootX, 0},
                               {period, kFootX - 0.09, 0}});
        // The bone rests at +0.085, so the first key, -0.085 + 0.09, places the foot at x 0.09.
        // Meanwhile foot_l is at -0.09. This foot lifts at the third quarter, the other at the
        // first.
        a.Translate("foot_r", {{0, -kFootX + 0.09, 0},
                               {q, -kFootX, 0},
                               {2 * q, -kFootX - 0.09, 0},
                               {3 * q, -kFootX, 0.05},
                               {period, -kFootX + 0.09, 0}});
        a.Translate("hand_l",
                    {{0, kHandX + 0.08, 0}, {2 * q, kHandX - 0.1, 0.02}, {period, kHandX + 0.08, 0}});
        a.Translate("hand_r",
                    {{0, -kHandX - 0.1, 0.02}, {2 * q, -kHandX + 0.08, 0}, {period, -kHandX - 0.1, 0.02}});
        // Idle holds the eyes at the same shift. If the two differed, the eyes would jump when the
        // hero starts or stops walking.
        a.Translate("eyes", Hold2(-0.085, 0));
        a.Rotate("body", Wave1(period, 2, 0.25, -4));
    } else {
        // From the front and back a step shows as a lift without sideways movement, again with the
        // feet half a period apart.
        a.Translate("foot_l", {{0, 0, 0}, {q, 0, 0.06}, {2 * q, 0, 0}, {period, 0, 0}});
        a.Translate("foot_r", {{0, 0, 0}, {2 * q, 0, 0}, {3 * q, 0, 0.06}, {period, 0, 0}});
        a.Translate("hand_l", WaveY(period, 0.035, 0.0, 0));
        a.Translate("hand_r", WaveY(period, 0.035, 0.5, 0));
        a.Rotate("body", Wave1(period, 3));
    }
    // The body rises once for each lifted foot: in a walk of 0.5 s, at 0.125 and 0.375 s. The head
    // and hands hang on the body bone and rise with it, while the feet hang on the root and stay
    // down.
    a.Translate("body", {{0, 0, 0}, {q, 0, 0.025}, {2 * q, 0, 0}, {3 * q, 0, 0.025}, {period, 0, 0}});
    a.Rotate("head", Wave1(period, 2.5, 0.1));
}

void Idle(AnimationBuilder& a, View v, double period) {
    a.Scale("body", {{0, 1, 1}, {period / 2, 1.02, 1.05}, {period, 1, 1}});
    a.Translate("head", WaveY(period, 0.012, 0.25));
    a.Translate("hand_l", WaveY(period, 0.012, 0.25, v == View::Side ? kHandX : 0));
    // The hands keep the sideways shift of the side view while they bob. Without it they would
    // spread back to their front view places at the body's sides.
    a.Translate("hand_r", WaveY(period, 0.012, 0.25, v == View::Side ? -kHandX : 0));
    if (v == View::Side) {
        a.Translate("foot_l", Hold2(kFootX - 0.03, 0));
        a.Translate("foot_r", Hold2(-kFootX + 0.03, 0));
        a.Translate("eyes", Hold2(-0.085, 0));
    }
    if (v != View::Back) {
        const std::string open = v == View::Side ? "Hero/eyes_side" : "Hero/eyes_front";
        // With a period of 1.6 s the eyes close at 1.376 s and open again at 1.488 s, a blink of
        // about a tenth of a second. The back view is left out because this track would give it
        // eyes.
        a.Attach("eyes", {{0, open}, {period * 0.86, "Hero/eyes_blink"}, {period * 0.93, open}});
    }
}

// A tint on every part but the shadow, for the whole animation.
void TintAll(AnimationBuilder& a, const std::vector<ColorKey>& keys) {
    for (const char* slot : kSlots) {
        // The shadow is skipped because it fades differently from the hero; animations that need
        // it give it keys of its own. The std::string is needed to compare the text, since two
        // char pointers would be compared by address.
        if (std::string(slot) != "shadow") {
            a.Tint(slot, keys);
        }
    }
}

}  // namespace

// Writes the sprites of every look, then the shared ones, then a single skeleton which all skins
// use. The skeleton and its animations name Zoro's sprites, so that look has to stay in the table
// even though the others can be swapped in.
void DrawHero(ArtWriter& w) {
    // Values follow the field order: skin, hair, body, accent, hands, feet. All six have the same
    // type, so two swapped colours still compile and show up just in the pictures.
    const HeroLook looks[] = {
        {"Zoro", Hex("#f6c9a0"), Hex("#2b2b3a"), Hex("#2f6fe0"), Hex("#e53935"), Hex("#ffffff"),
         Hex("#e53935"), Hat::Bandana},
        {"Helmer", Hex("#e8b48a"), Hex("#aab6c6"), Hex("#8d9bb0"), Hex("#d63a3a"), Hex("#7d8796"),
         Hex("#6d4a30"), Hat::Helmet},
        {"Serena", Hex("#ffd8b8"), Hex("#ffd54f"), Hex("#ff6fa8"), Hex("#e53950"), Hex("#ffd8b8"),
         Hex("#ffffff"), Hat::Bow},
        {"Artemis", Hex("#c98b5a"), Hex("#3f9a4a"), Hex("#4f9f3a"), Hex("#8bd448"), Hex("#7a4e2d"),
         Hex("#7a4e2d"), Hat::Hood},
        {"Louisa", Hex("#ffe0c8"), Hex("#c9a7ff"), Hex("#7e4bd6"), Hex("#5b2aa8"), Hex("#ffe0c8"),
         Hex("#2b2b3a"), Hat::Witch},
        {"Oriana", Hex("#8d5a3b"), Hex("#e0452b"), Hex("#ff9f1c"), Hex("#ffc928"), Hex("#8d5a3b"),
         Hex("#ffc928"), Hat::Tiara},
        {"Barnaby", Hex("#f0c08a"), Hex("#8b5a2b"), Hex("#7a4f2a"), Hex("#ffd23f"), Hex("#f0c08a"),
         Hex("#3b2b24"), Hat::Bear},
    };
    for (const HeroLook& look : looks) {
        for (View v : {View::Front, View::Side, View::Back}) {
            Head(w, look, v);
            HatSprite(w, look, v);
            Body(w, look, v);
        }
        Limbs(w, look);
    }
    SharedParts(w);

    // Bones in tiles from the hero's tile centre, y up: feet at the bottom of the tile, the head's top
    // near the top. The shadow has a root bone of its own so that a jump leaves it on the floor.
    SkeletonBuilder s;
    s.Bone("ground", "", 0, -0.44);
    s.Bone("root", "");
    s.Bone("foot_l", "root", -kFootX, -0.4);
    s.Bone("foot_r", "root", kFootX, -0.4);
    s.Bone("body", "root", 0, -0.25);
    s.Bone("hand_l", "body", -kHandX, -0.01);
    s.Bone("hand_r", "body", kHandX, -0.01);
    // Offsets are relative to the parent: the head ends up at -0.25 + 0.35 = 0.1 above the tile's
    // centre and the hat at 0.3. Moving the body takes the head, eyes, hat and hands along.
    s.Bone("head", "body", 0, 0.35);
    s.Bone("eyes", "head", 0, -0.035);
    s.Bone("hat", "head", 0, 0.2);
    s.Slot("shadow", "ground", "Hero/shadow");
    s.Slot("foot_l", "foot_l", "Hero/Zoro/foot");
    s.Slot("foot_r", "foot_r", "Hero/Zoro/foot");
    // Slot and bone names differ for the hands: hand_back hangs on hand_r and hand_front on
    // hand_l. Movement keys use the bone names, while tints and skins use the slot names, which
    // must match kSlots for TintAll to reach them.
    s.Slot("hand_back", "hand_r", "Hero/Zoro/hand");
    s.Slot("body", "body", Part("body", View::Front));
    s.Slot("head", "head", Part("head", View::Front));
    s.Slot("eyes", "eyes", "Hero/eyes_front");
    s.Slot("hat", "hat", Part("hat", View::Front));
    s.Slot("hand_front", "hand_l", "Hero/Zoro/hand");
    for (const HeroLook& look : looks) {
        // Requested before the check for Zoro, so his skin is registered too, although it stays
        // empty. The reference matters: the swaps below are written straight into the skeleton.
        Json& skin = s.Skin(look.name);
        if (std::string(look.name) == "Zoro") {
            continue;  // the setup pose wears Zoro
        }
        for (const char* part : {"body", "head", "hat"}) {
            Json swaps = Json::object();
            for (View v : {View::Front, View::Side, View::Back}) {
                // Maps the default sprite to this hero's, for example Hero/Zoro/head_side to
                // Hero/Serena/head_side. Three entries per slot are needed because the animations
                // change these sprites with the view.
                swaps[Part(part, v)] = fmt::format("Hero/{}/{}_{}", look.name, part, ViewName(v));
            }
            skin[part] = swaps;
        }
        for (const char* slot : {"hand_back", "hand_front"}) {
            // Hands and feet have one sprite for all views, so a plain name replaces it without a
            // map.
            skin[slot] = fmt::format("Hero/{}/hand", look.name);
        }
        for (const char* slot : {"foot_l", "foot_r"}) {
            skin[slot] = fmt::format("Hero/{}/foot", look.name);
        }
    }

    const struct {
        View view;
        const char* suffix;
    } facings[] = {{View::Side, "side"}, {View::Back, "up"}, {View::Front, "down"}};
    // Used both as the length of the animation and as the period of its movement, so the walk,
    // blink and red clips each hold exactly one full cycle and loop cleanly.
    const double walk = 0.5;
    for (const auto& f : facings) {
        AnimationBuilder idle = s.Animation(fmt::format("idle {}", f.suffix), 1.6);
        ShowView(idle, f.view);
        Idle(idle, f.view, 1.6);

        AnimationBuilder walking = s.Animation(fmt::format("walk {}", f.suffix), walk);
        ShowView(walking, f.view);
        Walk(walking, f.view, walk);

        // Invincible: the walk, flashing see-through.
        AnimationBuilder blink = s.Animation(fmt::format("blink {}", f.suffix), walk);
        ShowView(blink, f.view);
        Walk(blink, f.view, walk);
        // A colour key is a time followed by red, green, blue and alpha. The hero flashes between
        // full and 0.25 alpha, and the shadow below drops just to 0.4 with the same timing.
        TintAll(blink, Flash(walk, walk / 4, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 0.25}));
        blink.Tint("shadow", Flash(walk, walk / 4, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 0.4}));

        // Cursed: the walk under a pulsing red tint.
        AnimationBuilder red = s.Animation(fmt::format("red {}", f.suffix), walk);
        ShowView(red, f.view);
        Walk(red, f.view, walk);
        // Red stays at 1 while green and blue sink from about half to a quarter at mid-walk and
        // return, so the tint deepens once per cycle. Alpha stays at 1 and the shadow keeps its
        // colour.
        TintAll(red, {{0, 1, 0.55, 0.5, 1}, {walk / 2, 1, 0.25, 0.22, 1}, {walk, 1, 0.55, 0.5, 1}});
    }

    // Stunned: a shake with squeezed eyes and hands thrown up, played once.
    AnimationBuilder hurt = s.Animation("hurt", 0.6);
    ShowView(hurt, View::Front, "Hero/eyes_closed");
    // The swings shrink from 12 degrees to 4 and end at 0, so the shake dies out and the head is
    // straight when the clip ends.
    hurt.Rotate("head", {{0, 0}, {0.1, 12}, {0.2, -12}, {0.3, 10}, {0.4, -8}, {0.5, 4}, {0.6, 0}});
    hurt.Scale("body", {{0, 1, 1}, {0.1, 1.12, 0.86}, {0.3, 0.96, 1.04}, {0.6, 1, 1}});
    // The hands are up by 0.1 s and stay there until 0.45 s; the two equal keys hold them in
    // place.
    hurt.Translate("hand_l", {{0, 0, 0}, {0.1, -0.03, 0.14}, {0.45, -0.03, 0.14}, {0.6, 0, 0}});
    hurt.Translate("hand_r", {{0, 0, 0}, {0.1, 0.03, 0.14}, {0.45, 0.03, 0.14}, {0.6, 0, 0}});
    // Two red flashes, at 0.05 and 0.3 s. The last key is plain white at 0.45 s, so the hero ends
    // the clip in his own colours.
    TintAll(hurt, {{0, 1, 1, 1, 1},
                   {0.05, 1, 0.45, 0.45, 1},
                   {0.2, 1, 1, 1, 1},
                   {0.3, 1, 0.45, 0.45, 1},
                   {0.45, 1, 1, 1, 1}});

    // Jumping (looping): up and down over a shrinking shadow, feet tucked at the top.
    AnimationBuilder jump = s.Animation("jumping", 0.6);
    ShowView(jump, View::Front);
    // Moves every part except the shadow, whose bone is not a child of root. The highest point,
    // 0.3 s, is also when the shadow is smallest and faintest, so these tracks must be retimed
    // together.
    jump.Translate("root", {{0, 0, 0}, {0.15, 0, 0.26}, {0.3, 0, 0.34}, {0.45, 0, 0.26}, {0.6, 0, 0}});
    jump.Scale("ground", {{0, 1, 1}, {0.3, 0.6, 0.6}, {0.6, 1, 1}});
    jump.Tint("shadow", {{0, 1, 1, 1, 1}, {0.3, 1, 1, 1, 0.55}, {0.6, 1, 1, 1, 1}});
    // Starts and ends squashed, 1.1 wide and 0.9 high, as on landing. Both ends match, so the
    // looping jump passes from landing to take-off without a jerk.
    jump.Scale("body", {{0, 1.1, 0.9}, {0.1, 0.94, 1.08}, {0.3, 1, 1}, {0.5, 0.96, 1.05}, {0.6, 1.1, 0.9}});
    // Added to the movement of the root: at the top the feet are 0.34 + 0.07 = 0.41 tiles above
    // their resting place, which pulls them closer to the body.
    jump.Translate("foot_l", {{0, 0, 0}, {0.3, 0.02, 0.07}, {0.6, 0, 0}});
    jump.Translate("foot_r", {{0, 0, 0}, {0.3, -0.02, 0.07}, {0.6, 0, 0}});
    jump.Translate("hand_l", {{0, 0, 0}, {0.3, -0.04, 0.16}, {0.6, 0, 0}});
    jump.Translate("hand_r", {{0, 0, 0}, {0.3, 0.04, 0.16}, {0.6, 0, 0}});

    // Death: knocked out, spinning up and away while fading, played once.
    AnimationBuilder die = s.Animation("die", 1.2);
    ShowView(die, View::Front, "Hero/eyes_dead");
    die.Rotate("head", {{0, 0}, {0.15, 15}, {0.3, -15}, {0.45, 0}});
    // The head wobbles until 0.45 s, and the spin, rise and shrinking of the root all begin there.
    // The turn covers 630 degrees, 180 in each 0.2 s and then 90 in the last 0.15 s, so it slows a
    // little at the end.
    die.Rotate("root", {{0, 0}, {0.45, 0}, {0.65, 180}, {0.85, 360}, {1.05, 540}, {1.2, 630}});
    die.Translate("root", {{0, 0, 0}, {0.45, 0, 0}, {1.2, 0, 0.3}});
    die.Scale("root", {{0, 1, 1}, {0.45, 1, 1}, {1.2, 0.2, 0.2}});
    TintAll(die, {{0, 1, 1, 1, 1}, {0.6, 1, 1, 1, 1}, {1.2, 1, 1, 1, 0}});
    // The shadow does not hang on the root and would stay on the floor at full size, so it fades
    // on its own and is gone by 0.8 s, before the hero vanishes at 1.2 s.
    die.Tint("shadow", {{0, 1, 1, 1, 1}, {0.45, 1, 1, 1, 1}, {0.8, 1, 1, 1, 0}});
    // Comes last, once s holds all bones, slots, skins and animations. The sprites it names have
    // been written by the calls above.
    w.Skeleton("hero.json", s);
}

}  // namespace art
