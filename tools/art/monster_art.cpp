// The fourteen monsters, in one skeleton file Animations/monsters.json with a skin named after each and
// six animations per monster: "<Skin> move side|up|down" (looping; side faces left) and
// "<Skin> die side|up|down" (once). Each has its own silhouette and colour: a waddling mushroom, a
// buzzing bee, hopping jellies, a spinning coin, a chomping pacman, a flapping bat, flickering fire
// spirits, a walking bomb, a snowball, a penguin, a robot on treads and a squid. They share the eyes,
// the shadow and the death puff ("Monsters/puff_0".."puff_5", a frame animation).
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/art/art_parts.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

// Works on a document handed over by the caller, who must not use it again. The note it leaves
// points to this source, so a copy of this helper in another file needs its own file name in the
// text.
void Put(ArtWriter& w, const std::string& name, SvgDocument doc, std::string_view what) {
    doc.SetNote(fmt::format("{}. Made by tools/art (monster_art.cpp): change it there.", what));
    w.Sprite(name, std::move(doc));
}

// The values are used as indexes, into kFacing and into each Parts array, and are passed to
// Rig::move as a plain int. Reordering them means reordering those arrays in every monster.
enum View { kSide = 0, kUp = 1, kDown = 2 };
const char* const kFacing[3] = {"side", "up", "down"};

using Parts = std::array<std::optional<std::string>, 3>;  ///< what a slot shows facing side, up, down

// One monster's skeleton under construction plus what its animations need to know.
struct Rig {
    // Serves as the skin name, the start of the animation names, the sprite folder and the name
    // under which the rig is merged. Changing it renames all of these at once.
    std::string name;
    SkeletonBuilder s;
    /// Slots whose picture depends on the facing.
    std::map<std::string, Parts> views;
    /// The eyes slot and what it shows when dead; empty name: the monster has no eyes slot.
    std::string eyes = "eyes";
    // Shown by Finish when dying sideways or towards the player; from behind no dead eyes are
    // shown. Robot replaces it with its broken visor.
    std::string deadEyes = "Monsters/eyes_dead";
    /// How far the eyes move towards the left when facing side.
    double sideEyeShift = -0.07;
    // Length of one move cycle. The key times in each move function are written out with the same
    // number, so the two must be changed together or the loop will no longer end where it began.
    double period = 0.6;
    /// The motion of the move animation for a facing (0 side, 1 up, 2 down).
    std::function<void(AnimationBuilder&, int)> move;
};

// Builds a sprite name in the monster's own folder: for the rig Bee and the part wing it gives
// Monsters/Bee/wing. The drawing and the slot both go through it, so they cannot drift apart in
// the folder name.
std::string M(const Rig& rig, std::string_view part) {
    return fmt::format("Monsters/{}/{}", rig.name, part);
}

// The last step for every monster: it needs the bones, slots, views and move function already set.
// It builds three facings times move and die, named like "Bee die up", then merges the rig into
// the common skeleton. The move function runs only inside this call, so it may capture the local
// rig by reference.
void Finish(SkeletonBuilder& all, Rig& rig) {
    rig.s.Skin(rig.name);
    for (int view = 0; view < 3; ++view) {
        for (bool dying : {false, true}) {
            const double duration = dying ? 0.5 : rig.period;
            AnimationBuilder a = rig.s.Animation(
                fmt::format("{} {} {}", rig.name, dying ? "die" : "move", kFacing[view]), duration);
            // Slots listed in views get their picture for this facing before anything else, in the
            // dying animations as well. The eye rules and the move function come afterwards and
            // can then set the same slot themselves.
            for (const auto& [slot, parts] : rig.views) {
                a.Show(slot, parts[static_cast<std::size_t>(view)]);
            }
            // The usual case, a monster with no eye pictures of its own: none from behind, side
            // eyes or front eyes otherwise. When dying, the two visible cases are replaced by the
            // dead eyes, and from behind they stay hidden.
            if (!rig.eyes.empty() && !rig.views.contains(rig.eyes)) {
                const std::optional<std::string> open =
                    view == kUp ? std::nullopt
                                : std::optional<std::string>(view == kSide ? "Monsters/eyes_side"
                                                                           : "Monsters/eyes_front");
                a.Show(rig.eyes, dying && view != kUp ? std::optional<std::string>(rig.deadEyes) : open);
            } else if (!rig.eyes.empty() && dying && view != kUp) {
                // For monsters with their own entry for the eyes, such as Robot, Bomb and Pacman.
                // The loop above has already chosen the living picture, so this has to follow it
                // to put the dead one in its place.
                a.Show(rig.eyes, rig.deadEyes);
            }
            // Applies to dying as well as moving, so the eyes do not jump sideways at the moment
            // of death.
            if (view == kSide && !rig.eyes.empty()) {
                a.Translate(rig.eyes, Hold2(rig.sideEyeShift, 0));
            }
            if (!dying) {
                // The living motion comes wholly from the monster. The continue matters: without
                // it the squash and fade below would be added to the walk.
                rig.move(a, view);
                continue;
            }
            // Dying: a jolt, then squashed flat into the floor while fading out.
            a.Scale("root",
                    {{0, 1, 1}, {0.08, 0.85, 1.2}, {0.18, 1.3, 0.7}, {0.45, 1.6, 0.12}, {0.5, 1.6, 0.1}});
            // Scaling works about the root, which sits well above the floor, so a flattened body
            // alone would hang in the air. A foot at -0.38 squashed to a tenth lies at -0.038; the
            // drop of 0.3 brings it to about -0.34, near the shadow at -0.42.
            a.Translate("root", {{0, 0, 0}, {0.08, 0, 0.06}, {0.18, 0, -0.12}, {0.5, 0, -0.3}});
            // Goes through every slot of the rig, including the shadow, which hangs from another
            // bone and takes no part in the squash. A slot left out here would stay visible after
            // the rest had faded.
            for (const std::string& slot : rig.s.SlotNames()) {
                a.Tint(slot,
                       {{0, 1, 1, 1, 1}, {0.08, 1, 0.55, 0.55, 1}, {0.2, 1, 1, 1, 1}, {0.5, 1, 1, 1, 0}});
            }
        }
    }
    // Must follow the loop, so that the six animations go into the common skeleton along with the
    // bones and slots.
    all.Merge(rig.s, rig.name);
}

// The common frame of every monster: a shadow on the floor and a root that everything hangs from.
void Base(Rig& rig, double shadowScale = 1.0) {
    rig.s.Bone("ground", "", 0, -0.42, 0, shadowScale, shadowScale);
    // The root is not a child of the ground, nor the other way round. A hop or the death squash
    // can move the body while the shadow stays on the floor, and a move function can shrink the
    // shadow on its own.
    rig.s.Bone("root", "");
    rig.s.Slot("shadow", "ground", "Monsters/shadow");
}

// --- shared parts -------------------------------------------------------------------------------------

void SharedParts(ArtWriter& w) {
    const Color ink = Hex("#1f2430");
    // Draws one eye on a canvas 28 units wide and 14 high, hence the fixed centre at y 7. The
    // shift moves the iris and its highlight but not the white, so its sign sets the gaze:
    // negative looks left.
    const auto eye = [&](SvgDocument& d, double x, double rx, double shift, const Color& iris) {
        d.Add(Ellipse(x, 7, rx, 5.6, "#ffffff", ink, 1.5));
        d.Add(Ellipse(x + shift, 7.6, rx * 0.55, 3.6, iris.Str(), ink, 0));
        d.Add(Circle(x + shift - 0.8, 6, 1.2, "#ffffff", ink, 0));
    };
    SvgDocument front(0.4375, 0.21875);
    // The two shifts are opposite, so both irises sit slightly towards the nose and the eyes meet
    // the player's.
    eye(front, 8.5, 5, 0.3, ink);
    eye(front, 19.5, 5, -0.3, ink);
    Put(w, "Monsters/eyes_front", std::move(front), "Monster eyes looking at the player");
    SvgDocument side(0.4375, 0.21875);
    // Both shifts are negative here, which turns the gaze left. The left eye is also narrower than
    // the right, 3.8 against 4.6, as on a head turned that way.
    eye(side, 7, 3.8, -1.2, ink);
    eye(side, 17, 4.6, -1.5, ink);
    Put(w, "Monsters/eyes_side", std::move(side), "Monster eyes looking left");
    // The same size as the living eyes, so Finish can swap the picture in the slot without moving
    // the bone.
    SvgDocument dead(0.4375, 0.21875);
    dead.Add(Line("M4 3 L12 11 M12 3 L4 11 M16 3 L24 11 M24 3 L16 11", ink, 2.2));
    Put(w, "Monsters/eyes_dead", std::move(dead), "Monster eyes knocked out");
    const Color red = Hex("#ff3b2f");
    SvgDocument angry(0.4375, 0.21875);
    eye(angry, 8.5, 5, 0.5, red);
    eye(angry, 19.5, 5, -0.5, red);
    angry.Add(Path("M3 1 L13 5 L13 2 L4 -1 Z M25 1 L15 5 L15 2 L24 -1 Z", ink.Str(), ink, 0));
    // The brows slope down from y 2 at the outside to 5.5 near the nose. They have to follow the
    // eyes, whose whites reach up to about 1.4, or they would be hidden behind them.
    angry.Add(Line("M3 2 L13 5.5 M25 2 L15 5.5", ink, 2.4));
    Put(w, "Monsters/eyes_angry_front", std::move(angry), "Angry monster eyes looking at the player");
    SvgDocument angrySide(0.4375, 0.21875);
    // The positions match those of the ordinary side eyes; only the iris colour and the brows
    // differ.
    eye(angrySide, 7, 3.8, -1.2, red);
    eye(angrySide, 17, 4.6, -1.5, red);
    angrySide.Add(Line("M2 2 L10 5 M13 2.5 L22 5.5", ink, 2.4));
    Put(w, "Monsters/eyes_angry_side", std::move(angrySide), "Angry monster eyes looking left");
    SvgDocument shadow(0.625, 0.15625);
    shadow.Add(Shadow(20, 5, 18, 4.2, 0.3));
    Put(w, "Monsters/shadow", std::move(shadow), "A monster's shadow on the floor");

    // The death puff: a burst of cloud that swells and thins away in six frames.
    for (int frame = 0; frame < 6; ++frame) {
        SvgDocument d(1, 1);
        // Runs from 0 in the first frame to exactly 1 in the sixth. If the number of frames
        // changes, the 5 here must be one less than it.
        const double t = frame / 5.0;
        const double spread = 6 + 20 * t;
        // The sine swells the clouds in the middle of the puff while the last term wears them
        // down. The radius starts at 9, peaks near 11.8 in frame 2 and ends at 4.
        const double r = 9 + 5 * std::sin(t * 3.14159) - 5 * t;
        const double opacity = 1.0 - 0.8 * t;
        d.Add(fmt::format("<g opacity=\"{}\">", Num(opacity)));
        for (int i = 0; i < 6; ++i) {
            // Six clouds stand 60 degrees apart and the ring turns by 12 degrees a frame. The
            // factor 0.8 on the height below flattens the ring a little.
            const double a = (i * 60.0 + frame * 12.0) * 3.14159265 / 180.0;
            const double x = 32 + spread * std::cos(a);
            const double y = 34 + spread * 0.8 * std::sin(a);
            d.Add(Circle(x, y, r, d.Radial(Hex("#ffffff"), Hex("#c9d3e0")), Hex("#aab4c4"), 1.6));
        }
        // A white flash in the first three frames only, with radius 10, 7 and 4. Letting it run on
        // would give a radius of 1 and then a negative one.
        if (frame < 3) {
            d.Add(Circle(32, 34, 10 - frame * 3, "#ffffff", Hex("#ffffff"), 0));
        }
        // The sparks fly along the diagonals, 8 units outside the clouds. In the last frame they
        // are 34 units out, which puts the lower right one at about (56,58), still inside the
        // 64-unit picture.
        for (int i = 0; i < 4; ++i) {
            const double a = (i * 90.0 + 45.0) * 3.14159265 / 180.0;
            d.Add(Path(StarPath(32 + (spread + 8) * std::cos(a), 34 + (spread + 8) * std::sin(a), 4 - 2 * t,
                                1.4, -90, 4),
                       "#ffe066", Hex("#ffe066"), 0));
        }
        d.Add("</g>");
        Put(w, fmt::format("Monsters/puff_{}", frame), std::move(d),
            fmt::format("Death puff, frame {} of 6", frame));
    }
}

// --- the monsters -----------------------------------------------------------------------------------

void Mushroom(ArtWriter& w, SkeletonBuilder& all) {
    Rig r{"MushRoom"};
    const Color cap = Hex("#e8463a");
    const Color stem = Hex("#f5e6c8");
    {
        SvgDocument d(0.875, 0.5);
        d.Add(Path("M3 26 Q2 4 28 3 Q54 4 53 26 Q40 31 28 30 Q16 31 3 26 Z",
                   d.Vertical(cap.Light(0.2), cap.Dark(0.15)), cap));
        // The tuple holds x, y and radius of a spot. Only the first one needs its type written;
        // the others take it from there.
        for (auto [x, y, rr] :
             {std::tuple{16.0, 14.0, 4.5}, {34.0, 9.0, 3.5}, {42.0, 19.0, 4.0}, {26.0, 22.0, 2.8}}) {
            d.Add(Circle(x, y, rr, "#fff8ee", cap, 1.2));
        }
        d.Add(Shine(20, 8, 8, 2.5, -10, 0.4));
        Put(w, M(r, "cap"), std::move(d), "MushRoom's cap");
    }
    {
        SvgDocument d(0.5, 0.4375);
        d.Add(Path("M6 4 H26 Q29 14 27 24 Q16 28 5 24 Q3 14 6 4 Z",
                   d.Vertical(stem.Light(0.1), stem.Dark(0.12)), stem));
        d.Add(Line("M12 21 Q16 24 20 21", stem.Outline(), 1.5));
        Put(w, M(r, "stem"), std::move(d), "MushRoom's stem");
    }
    {
        SvgDocument d(0.1875, 0.125);
        d.Add(Ellipse(6, 4.5, 5, 3, Hex("#8d5a3b").Str(), Hex("#8d5a3b"), 1.4));
        Put(w, M(r, "foot"), std::move(d), "MushRoom's foot");
    }
    Base(r);
    // The feet hang from the root and not from the body, so they stay on the ground while the body
    // rocks above them.
    r.s.Bone("foot_l", "root", -0.11, -0.38).Bone("foot_r", "root", 0.11, -0.38);
    // Eyes and cap are children of the body and lean with it. Their offsets are measured from the
    // body's bone, not from the floor.
    r.s.Bone("body", "root", 0, -0.2).Bone("eyes", "body", 0, -0.02).Bone("cap", "body", 0, 0.27);
    r.s.Slot("foot_l", "foot_l", M(r, "foot")).Slot("foot_r", "foot_r", M(r, "foot"));
    r.s.Slot("body", "body", M(r, "stem"))
        .Slot("eyes", "eyes", "Monsters/eyes_front")
        .Slot("cap", "cap", M(r, "cap"));
    r.period = 0.6;
    r.move = [](AnimationBuilder& a, int) {
        a.Rotate("body", Wave1(0.6, 7));
        a.Translate("cap", WaveY(0.6, 0.02, 0.25));
        // The cap turns against the body, taking back part of its lean (-4 against 7), so it seems
        // to wobble loosely on the stem.
        a.Rotate("cap", Wave1(0.6, -4));
        // The left foot lifts in the first half of the cycle and the right one in the second, each
        // flat while the other is up. Both start and end at zero, so the loop closes without a
        // jerk.
        a.Translate("foot_l", {{0, 0, 0}, {0.15, 0, 0.05}, {0.3, 0, 0}, {0.6, 0, 0}});
        a.Translate("foot_r", {{0, 0, 0}, {0.3, 0, 0}, {0.45, 0, 0.05}, {0.6, 0, 0}});
    };
    Finish(all, r);
}

void Bee(ArtWriter& w, SkeletonBuilder& all) {
    Rig r{"Bee"};
    const Color yellow = Hex("#ffcc1f");
    {
        SvgDocument d(0.625, 0.5625);
        d.Add(Line("M14 10 Q10 2 6 3 M26 10 Q30 2 34 3", Hex("#2b2b3a"), 2));
        d.Add(Circle(6, 3, 2.4, "#2b2b3a", Hex("#2b2b3a"), 0));
        d.Add(Circle(34, 3, 2.4, "#2b2b3a", Hex("#2b2b3a"), 0));
        d.Add(Path("M20 35 L17 29 H23 Z", "#2b2b3a", Hex("#2b2b3a"), 1));
        // The clip shape is referred to by id, and the id comes from the document so that it
        // cannot clash with others in the same picture.
        const std::string clip = d.NewId("clip");
        d.AddDef(
            fmt::format(R"(<clipPath id="{}"><ellipse cx="20" cy="20" rx="17" ry="14"/></clipPath>)", clip));
        // The body is filled first, then the stripes are cut to the same ellipse, and the outline
        // is drawn last. In any other order the ends of the stripes would lie over the outline.
        d.Add(Ellipse(20, 20, 17, 14, d.Radial(yellow.Light(0.35), yellow.Dark(0.12)), yellow, 0));
        d.Add(fmt::format("<g clip-path=\"url(#{})\" fill=\"#2b2b3a\">", clip));
        d.Add(R"(<rect x="0" y="22" width="40" height="4"/><rect x="0" y="29" width="40" height="4"/>)");
        d.Add("</g>");
        d.Add(Ellipse(20, 20, 17, 14, "none", yellow));
        d.Add(Shine(13, 11, 5, 2.5, -25, 0.5));
        Put(w, M(r, "body"), std::move(d), "Bee's striped body");
    }
    {
        SvgDocument d(0.375, 0.25);
        d.Add(Ellipse(12, 8, 10.5, 6.5, d.Vertical(Hex("#ffffff"), Hex("#cfeeff")), Hex("#8fb8d8"), 1.6));
        d.Add(Line("M4 8 Q12 6 20 8", Hex("#8fb8d8"), 1, 0.8));
        Put(w, M(r, "wing"), std::move(d), "Bee's wing");
    }
    Base(r, 0.8);
    r.s.Bone("body", "root", 0, 0.02).Bone("eyes", "body", 0, 0.02);
    // One wing picture serves both sides: the right bone mirrors it with a horizontal scale of -1,
    // and its resting angle has the opposite sign for the same reason.
    r.s.Bone("wing_l", "body", -0.2, 0.17, 20).Bone("wing_r", "body", 0.2, 0.17, -20, -1, 1);
    r.s.Slot("wing_l", "wing_l", M(r, "wing")).Slot("wing_r", "wing_r", M(r, "wing"));
    r.s.Slot("body", "body", M(r, "body")).Slot("eyes", "eyes", "Monsters/eyes_front");
    r.period = 0.48;
    r.move = [](AnimationBuilder& a, int view) {
        a.Translate("body", WaveY(0.48, 0.045));
        // The shadow shrinks in the first quarter of the cycle and widens in the third, which
        // makes the bobbing read as height above the floor.
        a.Scale("ground", {{0, 1, 1}, {0.12, 0.9, 0.9}, {0.36, 1.05, 1.05}, {0.48, 1, 1}});
        // Four quick beats of the wings per cycle.
        std::vector<Key1> left, right;
        // Nine keys, 0.06 apart, cover 0 to 0.48, the whole period. The first and the last have
        // even numbers and so are both at rest, which lets the loop close.
        for (int i = 0; i <= 8; ++i) {
            const double t = 0.06 * i;
            left.push_back({t, i % 2 == 0 ? 0.0 : 35.0});
            right.push_back({t, i % 2 == 0 ? 0.0 : -35.0});
        }
        a.Rotate("wing_l", left).Rotate("wing_r", right);
        // Seen from the side, both wings are drawn in towards the middle of the back, from -0.2 to
        // -0.04 and from 0.2 to 0.12. The single rotation key below holds a steady tilt for the
        // whole cycle.
        if (view == kSide) {
            a.Translate("wing_l", Hold2(0.16, 0.02)).Translate("wing_r", Hold2(-0.08, 0.03));
            a.Rotate("body", {{0, -8}});
        }
    };
    Finish(all, r);
}

// Draws either jelly. The cube flag picks the outline, the highlights and the way of moving; name
// and colour tell the skins apart. Eyes and bones are the same for both.
void Jelly(ArtWriter& w, SkeletonBuilder& all, const std::string& name, const Color& c, bool cube) {
    Rig r{name};
    {
        SvgDocument d(0.75, 0.625);
        d.SetPivot(24, 38);  // the jelly rests on the floor: it squashes about its base
        const std::string shape = cube ? "M6 38 Q3 38 3 34 V12 Q3 5 10 5 H38 Q45 5 45 12 V30 Q47 34 44 38 Z"
                                       : "M3 38 Q1 30 4 22 Q10 4 24 4 Q38 4 44 22 Q47 30 45 38 Z";
        d.Add(Faded(Path(shape, d.Vertical(c.Light(0.3), c.Dark(0.1)), c), 0.93));
        if (cube) {
            d.Add(Path("M38 38 Q38 30 42 30 Q46 30 45 38 Z", c.Dark(0.1).Str(), c, 1.4));
            d.Add(Faded(Path("M10 8 H34 Q30 12 10 12 Z", "#ffffff", c, 0), 0.45));
            d.Add(Circle(36, 14, 2.2, c.Light(0.5).Str(), c, 0));
        } else {
            d.Add(Faded(Path("M10 20 Q14 10 22 8 Q16 14 14 22 Z", "#ffffff", c, 0), 0.55));
            d.Add(Circle(36, 26, 2.5, c.Light(0.5).Str(), c, 0));
            d.Add(Circle(30, 32, 1.6, c.Light(0.5).Str(), c, 0));
        }
        d.Add(Line("M19 30 Q24 33 29 30", c.Outline(), 1.6));
        Put(w, M(r, "body"), std::move(d), fmt::format("{}'s body", name));
    }
    Base(r);
    // The body's bone lies at the height of the shadow, and the picture's pivot is at its lower
    // edge. That way every squash spreads along the floor, and the eyes, 0.34 higher, move down
    // with it.
    r.s.Bone("body", "root", 0, -0.42).Bone("eyes", "body", 0, 0.34);
    r.s.Slot("body", "body", M(r, "body")).Slot("eyes", "eyes", "Monsters/eyes_front");
    if (cube) {
        r.period = 0.5;
        r.move = [](AnimationBuilder& a, int) {
            // The cube never leaves the floor: it only squashes and sways, so unlike the other
            // jelly it leaves the shadow alone.
            a.Scale("body", Squash(0.5, 0.07));
            a.Translate("eyes", WaveY(0.5, -0.02));
            a.Rotate("body", Wave1(0.5, 3, 0.25));
        };
    } else {
        r.period = 0.6;
        r.move = [](AnimationBuilder& a, int view) {
            // A hop: squash, spring up stretched, land.
            a.Scale("body", {{0, 1.15, 0.85},
                             {0.12, 0.9, 1.12},
                             {0.3, 1, 1},
                             {0.45, 0.95, 1.05},
                             {0.54, 1.15, 0.85},
                             {0.6, 1.15, 0.85}});
            // The height peaks at 0.3, when the scale is back to normal, and is zero again at
            // 0.54, when the squash of landing begins. The jelly then rests until 0.6 in the same
            // pose as at 0, so hops follow one another smoothly.
            a.Translate(
                "body",
                {{0, 0, 0}, {0.12, 0, 0.04}, {0.3, 0, 0.12}, {0.48, 0, 0.02}, {0.54, 0, 0}, {0.6, 0, 0}});
            a.Scale("ground", {{0, 1, 1}, {0.3, 0.8, 0.8}, {0.54, 1, 1}, {0.6, 1, 1}});
            // Only the side view tilts, since from the front or back the same turn would look like
            // falling sideways.
            if (view == kSide) {
                a.Rotate("body", {{0, 0}, {0.3, 6}, {0.6, 0}});
            }
        };
    }
    Finish(all, r);
}

void Coin(ArtWriter& w, SkeletonBuilder& all) {
    Rig r{"Coin"};
    const Color gold = Hex("#ffc928");
    {
        SvgDocument d(0.625, 0.625);
        d.Add(Circle(20, 20, 18, d.Vertical(gold.Light(0.35), gold.Dark(0.2)), gold));
        d.Add(Circle(20, 20, 13.5, "none", gold.Dark(0.3), 1.8));
        d.Add(Path(StarPath(20, 26, 5, 2.2), gold.Light(0.3).Str(), gold.Dark(0.35), 1.2));
        d.Add(Shine(12, 10, 5, 2.5, -35, 0.6));
        Put(w, M(r, "coin"), std::move(d), "Coin's face");
    }
    Base(r, 0.8);
    // The eyes are a child of the body, so they narrow with it as the coin spins and never stick
    // out past its edge.
    r.s.Bone("body", "root", 0, 0.02).Bone("eyes", "body", 0, 0.04);
    r.s.Slot("body", "body", M(r, "coin")).Slot("eyes", "eyes", "Monsters/eyes_front");
    r.period = 0.8;
    r.move = [](AnimationBuilder& a, int view) {
        a.Translate("body", WaveY(0.8, 0.05));
        a.Scale("ground", {{0, 1, 1}, {0.2, 0.85, 0.85}, {0.6, 1.05, 1.05}, {0.8, 1, 1}});
        if (view == kSide) {
            // The side view does not spin: both keys hold the width at 0.7, a coin seen at a
            // slant. Front and back views go through two narrow moments in each cycle instead.
            a.Scale("body", {{0, 0.7, 1}, {0.8, 0.7, 1}});
        } else {
            // Spinning on its axis: narrow to the edge and back.
            a.Scale("body", {{0, 1, 1}, {0.2, 0.25, 1}, {0.4, 1, 1}, {0.6, 0.25, 1}, {0.8, 1, 1}});
        }
    };
    Finish(all, r);
}

void Pacman(ArtWriter& w, SkeletonBuilder& all) {
    Rig r{"Pacman"};
    const Color c = Hex("#ff6b35");
    const Color ink = Hex("#1f2430");
    // Takes the document as an argument because a fill belongs to the picture it is made for; each
    // sprite asks for its own.
    const auto ball = [&](SvgDocument& d) { return d.Radial(c.Light(0.35), c.Dark(0.15)); };
    // Pacman's living eyes are part of his pictures, brows included, and are not the shared eye
    // sprites. The eyes slot is therefore kept empty until he dies.
    const auto eye = [&](SvgDocument& d, double x, double y) {
        d.Add(Circle(x, y, 4.6, "#ffffff", ink, 1.4));
        d.Add(Circle(x - 1, y + 0.5, 2.4, ink.Str(), ink, 0));
        d.Add(Line(fmt::format("M{} {} L{} {}", Num(x - 5), Num(y - 7), Num(x + 5), Num(y - 4)), ink, 2.2));
    };
    // Each pass makes one side and one front picture, first with the mouth open, then closed.
    // Apart from the mouth, the two states share the eyes, highlight and size, so only the jaw
    // seems to move.
    for (bool open : {true, false}) {
        SvgDocument side(0.75, 0.75);
        if (open) {
            // The arc takes the long way round from the upper lip to the lower, and the line to
            // the middle cuts out the wedge of the mouth on the left. With the large-arc flag at 0
            // only a thin sliver would remain.
            side.Add(Path("M6 14 A20 20 0 1 1 6 34 L24 24 Z", ball(side), c));
            side.Add(Path("M9 16 L14 19 L12 14 Z M9 32 L14 29 L12 34 Z", "#ffffff", ink, 1));
            side.Add(Path("M14 27 L24 24 L14 24 Q12 26 14 27 Z", "#ff8fa0", ink, 1));
        } else {
            side.Add(Circle(24, 24, 20, ball(side), c));
            side.Add(Line("M4 24 L22 24", ink, 2));
        }
        eye(side, 20, 13);
        side.Add(Shine(30, 10, 5, 2.5, 20, 0.45));
        Put(w, M(r, open ? "side_open" : "side_closed"), std::move(side), "Pacman chomping, facing left");
        SvgDocument front(0.75, 0.75);
        front.Add(Circle(24, 24, 20, ball(front), c));
        if (open) {
            front.Add(Path("M10 26 Q24 46 38 26 Z", "#5a1020", ink, 1.8));
            front.Add(Path("M14 26 L17 31 L20 26 Z M28 26 L31 31 L34 26 Z", "#ffffff", ink, 1));
            front.Add(Ellipse(24, 37, 6, 3, "#ff8fa0", ink, 0));
        } else {
            front.Add(Path("M11 27 Q24 36 37 27", "none", ink, 0));
            front.Add(Line("M11 27 Q24 36 37 27", ink, 2.2));
            front.Add(Path("M16 29 L18 32 L20 30.5 Z M28 30.5 L30 32 L32 29 Z", "#ffffff", ink, 0.8));
        }
        eye(front, 16, 15);
        eye(front, 32, 15);
        front.Add(Shine(15, 8, 5, 2, -25, 0.45));
        Put(w, M(r, open ? "front_open" : "front_closed"), std::move(front),
            "Pacman chomping, facing the player");
    }
    {
        SvgDocument d(0.75, 0.75);
        d.Add(Circle(24, 24, 20, d.Radial(c.Light(0.3), c.Dark(0.2)), c));
        d.Add(Line("M14 10 Q24 6 34 10", c.Dark(0.3), 1.6, 0.7));
        d.Add(Shine(18, 10, 6, 2.5, -15, 0.4));
        Put(w, M(r, "back"), std::move(d), "Pacman from behind");
    }
    Base(r, 0.9);
    r.s.Bone("body", "root", 0, 0).Bone("eyes", "body", 0, 0.1);
    r.s.Slot("body", "body", M(r, "front_open")).Slot("eyes", "eyes", std::nullopt);
    r.eyes = "eyes";
    // An entry with three empty views stops Finish from adding the shared eyes over the painted
    // ones. It also leads to the branch that shows the crossed eyes on the dying side and front
    // views.
    r.views["eyes"] = {std::nullopt, std::nullopt, std::nullopt};
    r.period = 0.6;
    // The rig is captured by reference to build the sprite names. That holds because Finish runs
    // this function before r goes out of scope; it must not be kept for later.
    r.move = [&r](AnimationBuilder& a, int view) {
        const std::vector<std::string> side = {M(r, "side_open"), M(r, "side_closed")};
        const std::vector<std::string> front = {M(r, "front_open"), M(r, "front_closed")};
        // From behind there is no mouth to show, so one picture stays for the whole cycle. The
        // other facings swap open and closed every 0.15, which makes two bites in 0.6, in time
        // with the two small hops below.
        if (view == kUp) {
            a.Show("body", M(r, "back"));
        } else {
            a.Attach("body", Flip(0.6, 0.15, view == kSide ? side : front));
        }
        a.Translate("body", {{0, 0, 0}, {0.15, 0, 0.04}, {0.3, 0, 0}, {0.45, 0, 0.04}, {0.6, 0, 0}});
        a.Scale(
            "body",
            {{0, 1.04, 0.96}, {0.15, 0.97, 1.03}, {0.3, 1.04, 0.96}, {0.45, 0.97, 1.03}, {0.6, 1.04, 0.96}});
    };
    // Dying shows the closed face whichever way it looked.
    r.views["body"] = {M(r, "side_closed"), M(r, "back"), M(r, "front_closed")};
    // Finish also sets these body pictures for the moving animations, but before it calls the move
    // function, which then chooses the body's picture itself.
    Finish(all, r);
}

void Bat(ArtWriter& w, SkeletonBuilder& all) {
    Rig r{"Bat"};
    const Color c = Hex("#7b4fc9");
    {
        SvgDocument d(0.5, 0.4375);
        d.Add(Path("M6 10 L5 1 L12 6 Z M26 10 L27 1 L20 6 Z", c.Dark(0.1).Str(), c, 1.8));
        d.Add(Ellipse(16, 15, 12, 11, d.Radial(c.Light(0.35), c.Dark(0.15)), c));
        d.Add(Ellipse(16, 19, 7, 6, c.Light(0.3).Str(), c, 0));
        d.Add(Path("M12 22 L13.5 26 L15 22 Z M17 22 L18.5 26 L20 22 Z", "#ffffff", Hex("#1f2430"), 0.8));
        d.Add(Shine(11, 8, 4, 2, -25, 0.45));
        Put(w, M(r, "body"), std::move(d), "Bat's body");
    }
    {
        SvgDocument d(0.4375, 0.375);
        d.SetPivot(26, 8);  // hinged at the shoulder
        d.Add(Path("M27 8 Q14 0 2 6 Q4 12 2 18 Q8 14 11 20 Q14 14 18 18 Q20 12 27 14 Z",
                   d.Vertical(c.Dark(0.05), c.Dark(0.35)), c.Dark(0.1)));
        d.Add(Line("M26 9 L6 8 M24 10 L12 17", c.Dark(0.45), 1.2, 0.8));
        Put(w, M(r, "wing"), std::move(d), "Bat's wing");
    }
    Base(r, 0.8);
    // The wings are children of the body, so they rise and sink with it and only their flapping
    // has to be animated.
    r.s.Bone("body", "root", 0, 0.04).Bone("eyes", "body", 0, 0.02);
    r.s.Bone("wing_l", "body", -0.12, 0.06).Bone("wing_r", "body", 0.12, 0.06, 0, -1, 1);
    r.s.Slot("wing_l", "wing_l", M(r, "wing")).Slot("wing_r", "wing_r", M(r, "wing"));
    r.s.Slot("body", "body", M(r, "body")).Slot("eyes", "eyes", "Monsters/eyes_front");
    r.period = 0.4;
    r.sideEyeShift = -0.05;
    r.move = [](AnimationBuilder& a, int) {
        // The wings need opposite angles because the right one is a mirror image; equal angles
        // would tip both the same way instead of flapping. First and last keys agree, so the beat
        // repeats without a jump.
        a.Rotate("wing_l", {{0, -30}, {0.2, 30}, {0.4, -30}});
        a.Rotate("wing_r", {{0, 30}, {0.2, -30}, {0.4, 30}});
        a.Translate("body", {{0, 0, 0.05}, {0.2, 0, -0.03}, {0.4, 0, 0.05}});
        // The shadow is smallest when the body is highest, at the start and end of the cycle, and
        // full size at 0.2, when the body is lowest.
        a.Scale("ground", {{0, 0.85, 0.85}, {0.2, 1, 1}, {0.4, 0.85, 0.85}});
    };
    Finish(all, r);
}

// Draws one of the fire spirits from three colours, outside to core. With twin set the outer flame
// is split into two tongues; the inner layers, the mouth and the motion stay the same.
void FireSpirit(ArtWriter& w, SkeletonBuilder& all, const std::string& name, const Color& outer,
                const Color& mid, const Color& core, bool twin) {
    Rig r{name};
    for (int frame = 0; frame < 2; ++frame) {
        SvgDocument d(0.625, 0.75);
        // The pivot is at the foot of the flame, so the stretching in the move function makes it
        // grow upwards from the floor and not in both directions.
        d.SetPivot(20, 44);
        const double lean = frame == 0 ? -3 : 3;
        if (twin) {
            // The right tongue is shorter and goes in first, so the taller left one overlaps it.
            // Their leans differ by 4 units, which keeps the tips apart in both frames.
            d.Add(Path(FlamePath(27, 44, 18, 38, lean + 2), d.Vertical(outer.Light(0.2), outer), outer));
            d.Add(Path(FlamePath(17, 44, 26, 46, lean - 2), d.Vertical(outer.Light(0.2), outer), outer));
        } else {
            d.Add(Path(FlamePath(20, 45, 34, 44, lean), d.Vertical(outer.Light(0.2), outer), outer));
        }
        // The middle layer leans against the outer one, at half strength, and the core leans with
        // it again. In frame 0 the values are -3, 1.5 and -0.9, so the flame looks twisted instead
        // of tilted as a block.
        d.Add(Path(FlamePath(20, 44, 24, 30, -lean * 0.5), d.Vertical(mid.Light(0.2), mid), mid, 0));
        d.Add(Path(FlamePath(20, 43, 12, 15, lean * 0.3), core.Str(), core, 0));
        d.Add(Line("M15 38 Q20 41 25 38", outer.Outline(), 1.6));
        Put(w, M(r, fmt::format("flame_{}", frame)), std::move(d),
            fmt::format("{} flickering, frame {}", name, frame));
    }
    Base(r, 0.85);
    r.s.Bone("body", "root", 0, -0.4).Bone("eyes", "body", 0, 0.3);
    r.s.Slot("body", "body", M(r, "flame_0")).Slot("eyes", "eyes", "Monsters/eyes_front");
    r.period = 0.48;
    r.move = [&r](AnimationBuilder& a, int) {
        // The two frames change every 0.12, four steps in the period of 0.48, so the cycle ends
        // after a whole number of pairs. The rig is captured by reference and is used only while
        // Finish runs.
        a.Attach("body", Flip(0.48, 0.12, {M(r, "flame_0"), M(r, "flame_1")}));
        a.Scale("body",
                {{0, 1, 1}, {0.12, 0.94, 1.08}, {0.24, 1.04, 0.96}, {0.36, 0.95, 1.06}, {0.48, 1, 1}});
        a.Translate("body", WaveY(0.48, 0.02));
        a.Translate("eyes", WaveY(0.48, 0.015, 0.25));
    };
    Finish(all, r);
}

void BombMonster(ArtWriter& w, SkeletonBuilder& all) {
    Rig r{"Bomb"};
    // Red, with a yellow warning band: at a glance it must not pass for a planted bomb, which is
    // dark blue-grey.
    const Color c = Hex("#8e1f2a");
    {
        SvgDocument d(0.6875, 0.6875);
        d.Add(Circle(22, 23, 19, d.Radial(Hex("#f0606a"), c.Dark(0.2), 0.36, 0.3, 0.78), c.Dark(0.4)));
        d.Add(Line("M8 30 Q22 40 36 30", Hex("#ffd23f"), 3.2, 0.95));
        d.Add(Shine(14, 14, 5, 3, -35, 0.45));
        Put(w, M(r, "body"), std::move(d), "The walking bomb's body");
    }
    {
        SvgDocument d(0.1875, 0.125);
        d.Add(Ellipse(6, 4.5, 5.2, 3.2, "#1f2430", Hex("#1f2430"), 1.2));
        Put(w, M(r, "foot"), std::move(d), "The walking bomb's foot");
    }
    Base(r);
    r.s.Bone("foot_l", "root", -0.12, -0.37).Bone("foot_r", "root", 0.12, -0.37);
    r.s.Bone("body", "root", 0, -0.06).Bone("eyes", "body", 0, 0.02);
    // The spark hangs from the fuse and the fuse from the body, so the rocking body carries both
    // and the spark stays at the tip.
    r.s.Bone("fuse", "body", 0.2, 0.26).Bone("spark", "fuse", 0.1, 0.1);
    r.s.Slot("foot_l", "foot_l", M(r, "foot")).Slot("foot_r", "foot_r", M(r, "foot"));
    r.s.Slot("body", "body", M(r, "body")).Slot("eyes", "eyes", "Monsters/eyes_angry_front");
    // Both pictures come from the Items/Bomb sprites and not from this monster's folder, so a new
    // look or name for them there affects the walking bomb as well.
    r.s.Slot("fuse", "fuse", "Items/Bomb/fuse").Slot("spark", "spark", "Items/Bomb/spark_0");
    // The angry eyes have to be given here, as Finish would otherwise put in the plain ones. The
    // empty middle entry hides them from behind.
    r.views["eyes"] = {"Monsters/eyes_angry_side", std::nullopt, "Monsters/eyes_angry_front"};
    r.period = 0.48;
    r.move = [](AnimationBuilder& a, int) {
        a.Rotate("body", Wave1(0.48, 6));
        // The body rises twice in a cycle, at 0.12 and 0.36, the same moments at which the left
        // and then the right foot are lifted below. Shift these times together.
        a.Translate("body", {{0, 0, 0}, {0.12, 0, 0.03}, {0.24, 0, 0}, {0.36, 0, 0.03}, {0.48, 0, 0}});
        a.Translate("foot_l", {{0, 0, 0}, {0.12, 0, 0.05}, {0.24, 0, 0}, {0.48, 0, 0}});
        a.Translate("foot_r", {{0, 0, 0}, {0.24, 0, 0}, {0.36, 0, 0.05}, {0.48, 0, 0}});
        // Three pictures of 0.08 each last 0.24, so the spark runs through them exactly twice in a
        // period and does not skip at the loop.
        a.Attach("spark",
                 Flip(0.48, 0.08, {"Items/Bomb/spark_0", "Items/Bomb/spark_1", "Items/Bomb/spark_2"}));
    };
    Finish(all, r);
}

void Snow(ArtWriter& w, SkeletonBuilder& all) {
    Rig r{"Snow"};
    const Color snow = Hex("#f4f8ff");
    const Color blue = Hex("#3f8fe0");
    {
        SvgDocument d(0.6875, 0.6875);
        d.Add(Circle(22, 23, 19, d.Radial(Hex("#ffffff"), Hex("#b9d3ee"), 0.4, 0.3, 0.8), Hex("#9cb8d8")));
        d.Add(Ellipse(12, 30, 3.5, 2, "#ffb3c0", snow, 0));
        d.Add(Ellipse(32, 30, 3.5, 2, "#ffb3c0", snow, 0));
        d.Add(Path("M22 27 L31 29 L22 31 Z", "#ff8f1f", Hex("#ff8f1f"), 1.2));
        Put(w, M(r, "body"), std::move(d), "Snow's snowball body");
    }
    {
        SvgDocument d(0.5, 0.3125);
        d.Add(Path("M4 18 Q4 4 16 4 Q28 4 28 18 Z", d.Vertical(blue.Light(0.2), blue.Dark(0.1)), blue));
        d.Add(Rect(2, 14, 28, 6, 3, blue.Light(0.4).Str(), blue, 1.8));
        d.Add(Circle(16, 4, 3.6, "#ffffff", blue, 1.6));
        Put(w, M(r, "hat"), std::move(d), "Snow's woolly hat");
    }
    {
        SvgDocument d(0.3125, 0.1875);
        // The pivot is where the twig starts, at its right end, so the arm swings from the
        // shoulder and not about its middle.
        d.SetPivot(19, 6);
        d.Add(Line("M19 6 L3 6 M9 6 L4 1 M11 6 L6 11", Hex("#7a4e2d"), 2.4));
        Put(w, M(r, "arm"), std::move(d), "Snow's twig arm");
    }
    Base(r);
    r.s.Bone("body", "root", 0, -0.06).Bone("eyes", "body", 0, 0.06).Bone("hat", "body", 0, 0.29);
    // The arms share one picture, mirrored on the right, and sit at the edges of the snowball.
    // Their slots come before the body's in the list below.
    r.s.Bone("arm_l", "body", -0.27, -0.02).Bone("arm_r", "body", 0.27, -0.02, 0, -1, 1);
    r.s.Slot("arm_l", "arm_l", M(r, "arm")).Slot("arm_r", "arm_r", M(r, "arm"));
    r.s.Slot("body", "body", M(r, "body"))
        .Slot("eyes", "eyes", "Monsters/eyes_front")
        .Slot("hat", "hat", M(r, "hat"));
    r.period = 0.7;
    r.move = [](AnimationBuilder& a, int) {
        a.Rotate("body", Wave1(0.7, 6));
        // The two hops fall at a quarter and three quarters of the period (0.175 and 0.525 of
        // 0.7), with the body back on the ground in between.
        a.Translate("body", {{0, 0, 0}, {0.175, 0, 0.03}, {0.35, 0, 0}, {0.525, 0, 0.03}, {0.7, 0, 0}});
        a.Rotate("arm_l", Wave1(0.7, 20));
        a.Rotate("arm_r", Wave1(0.7, 20, 0.5));
        a.Rotate("hat", Wave1(0.7, -5, 0.1));
    };
    Finish(all, r);
}

void Penguin(ArtWriter& w, SkeletonBuilder& all) {
    Rig r{"Penguin"};
    const Color black = Hex("#26304a");
    const Color beak = Hex("#ff9f1c");
    // One body picture for each facing. The face is part of it: a centred belly and beak from the
    // front, both moved left from the side, and only a line of light on the back.
    for (int view = 0; view < 3; ++view) {
        SvgDocument d(0.625, 0.6875);
        d.Add(Ellipse(20, 23, 17, 20, d.Radial(black.Light(0.3), black.Dark(0.2)), black));
        if (view == kDown) {
            d.Add(Ellipse(20, 28, 11, 14, d.Vertical(Hex("#ffffff"), Hex("#dde6f0")), Hex("#c0ccd8"), 1.2));
            d.Add(Path("M15 19 L20 25 L25 19 Z", beak.Str(), beak, 1.4));
        } else if (view == kSide) {
            d.Add(Ellipse(15, 28, 9, 13, d.Vertical(Hex("#ffffff"), Hex("#dde6f0")), Hex("#c0ccd8"), 1.2));
            // The beak's tip reaches x -1, beyond the body, whose left edge is at 3; this is what
            // makes the side view read as a profile.
            d.Add(Path("M6 18 L-1 21 L6 23 Z", beak.Str(), beak, 1.4));
        } else {
            d.Add(Line("M10 10 Q20 5 30 10", black.Light(0.4), 1.6, 0.6));
        }
        d.Add(Shine(13, 9, 5, 2.5, -25, 0.4));
        // These part names are used again in the views below, in the order side, up, down. A name
        // changed in one place only would leave that facing without its picture.
        const char* part = view == kSide ? "body_side" : view == kUp ? "body_back" : "body_front";
        Put(w, M(r, part), std::move(d), fmt::format("Penguin's body, {}", kFacing[view]));
    }
    {
        SvgDocument d(0.1875, 0.3125);
        d.SetPivot(6, 2);
        d.Add(Path("M3 2 Q10 1 10 8 L8 19 Q2 14 2 6 Z", black.Dark(0.1).Str(), black, 1.6));
        Put(w, M(r, "flipper"), std::move(d), "Penguin's flipper");
    }
    {
        SvgDocument d(0.1875, 0.125);
        d.Add(Path("M1 6 Q6 0 11 6 Q6 8 1 6 Z", beak.Str(), beak, 1.4));
        Put(w, M(r, "foot"), std::move(d), "Penguin's foot");
    }
    Base(r);
    r.s.Bone("foot_l", "root", -0.1, -0.38).Bone("foot_r", "root", 0.1, -0.38);
    r.s.Bone("body", "root", 0, -0.05).Bone("eyes", "body", 0, 0.14);
    r.s.Bone("flip_l", "body", -0.25, 0.06).Bone("flip_r", "body", 0.25, 0.06, 0, -1, 1);
    r.s.Slot("foot_l", "foot_l", M(r, "foot")).Slot("foot_r", "foot_r", M(r, "foot"));
    // The right flipper is added before the body and the left one after it, so the two lie on
    // different sides of the body in the slot order. Putting these lines together would change
    // that.
    r.s.Slot("flip_r", "flip_r", M(r, "flipper"));
    r.s.Slot("body", "body", M(r, "body_front")).Slot("eyes", "eyes", "Monsters/eyes_front");
    r.s.Slot("flip_l", "flip_l", M(r, "flipper"));
    r.views["body"] = {M(r, "body_side"), M(r, "body_back"), M(r, "body_front")};
    r.period = 0.5;
    r.sideEyeShift = -0.09;
    r.move = [](AnimationBuilder& a, int view) {
        // The body waddles while the feet stay with the root, lifted in turn at a quarter and
        // three quarters of the cycle.
        a.Rotate("body", Wave1(0.5, 9));
        a.Rotate("flip_l", Wave1(0.5, 25, 0.25, -10));
        a.Rotate("flip_r", Wave1(0.5, 25, 0.75, -10));
        a.Translate("foot_l", {{0, 0, 0}, {0.125, 0, 0.04}, {0.25, 0, 0}, {0.5, 0, 0}});
        a.Translate("foot_r", {{0, 0, 0}, {0.25, 0, 0}, {0.375, 0, 0.04}, {0.5, 0, 0}});
        // From the side both flippers move in from the edges to near the middle of the body, from
        // -0.25 to -0.05 and from 0.25 to 0.07, as they would be seen in profile.
        if (view == kSide) {
            a.Translate("flip_l", Hold2(0.2, 0)).Translate("flip_r", Hold2(-0.18, 0));
        }
    };
    Finish(all, r);
}

void Robot(ArtWriter& w, SkeletonBuilder& all) {
    Rig r{"Robot"};
    const Color steel = Hex("#9aa7bb");
    const Color ink = Hex("#1f2430");
    {
        SvgDocument d(0.625, 0.5625);
        d.Add(Rect(3, 3, 34, 30, 6, d.Vertical(steel.Light(0.3), steel.Dark(0.15)), steel));
        d.Add(Rect(9, 22, 22, 7, 2, steel.Dark(0.25).Str(), steel, 1.4));
        for (double x : {13.0, 20.0, 27.0}) {
            // Comparing doubles for equality is sound here, because x is taken straight from the
            // list and never calculated; only the middle lamp turns red.
            d.Add(Circle(x, 25.5, 1.6, x == 20.0 ? "#ff5252" : "#6dff9e", steel, 0));
        }
        for (auto [x, y] : {std::pair{7.0, 7.0}, {33.0, 7.0}}) {
            d.Add(Circle(x, y, 1.4, steel.Dark(0.4).Str(), steel, 0));
        }
        d.Add(Faded(Rect(6, 5, 28, 3, 1.5, "#ffffff", steel, 0), 0.4));
        Put(w, M(r, "body"), std::move(d), "Robot's body");
    }
    // No visor is drawn for the back, which matches the empty middle entry in the views below.
    for (int view : {kSide, kDown}) {
        SvgDocument d(0.4375, 0.1875);
        d.Add(Rect(1, 1, 26, 10, 4, "#1b2a3a", ink, 1.4));
        // Only the two lights move left in the side view, by 4 units; the dark visor around them
        // is the same in both pictures.
        const double shift = view == kSide ? -4 : 0;
        d.Add(Rect(6 + shift, 4, 5, 4, 1.5, "#5ce1ff", Hex("#5ce1ff"), 0));
        d.Add(Rect(17 + shift, 4, 5, 4, 1.5, "#5ce1ff", Hex("#5ce1ff"), 0));
        Put(w, M(r, view == kSide ? "visor_side" : "visor_front"), std::move(d), "Robot's visor");
    }
    {
        // Has the size and frame of the living visors, so it can take their place in the same slot
        // when the robot dies.
        SvgDocument d(0.4375, 0.1875);
        d.Add(Rect(1, 1, 26, 10, 4, "#1b2a3a", ink, 1.4));
        d.Add(Line("M7 3.5 L11 8.5 M11 3.5 L7 8.5 M17 3.5 L21 8.5 M21 3.5 L17 8.5", Hex("#ff5252"), 1.6));
        Put(w, M(r, "visor_dead"), std::move(d), "Robot's visor, broken");
    }
    {
        SvgDocument d(0.125, 0.25);
        // The pivot is at the foot of the rod, so the antenna sways from where it meets the body.
        d.SetPivot(4, 15);
        d.Add(Line("M4 15 V6", Hex("#5a6272"), 2));
        d.Add(Circle(4, 4.5, 3.2, "#ff5252", Hex("#b71c1c"), 1.2));
        Put(w, M(r, "antenna"), std::move(d), "Robot's antenna");
    }
    {
        SvgDocument d(0.6875, 0.1875);
        d.Add(Rect(2, 1, 40, 10, 5, "#3a4152", ink, 1.6));
        for (double x : {9.0, 17.0, 25.0, 33.0}) {
            d.Add(Circle(x, 6, 2.6, "#6f7a8e", ink, 1));
        }
        Put(w, M(r, "tread"), std::move(d), "Robot's treads");
    }
    Base(r);
    r.s.Bone("tread", "root", 0, -0.36).Bone("body", "root", 0, -0.08).Bone("eyes", "body", 0, 0.08);
    r.s.Bone("antenna", "body", 0.12, 0.28);
    r.s.Slot("tread", "tread", M(r, "tread")).Slot("antenna", "antenna", M(r, "antenna"));
    // The visor sits in the slot called eyes on purpose of the shared rules: Finish then handles
    // its facings, its small shift to the side and its death picture like any other eyes.
    r.s.Slot("body", "body", M(r, "body")).Slot("eyes", "eyes", M(r, "visor_front"));
    r.views["eyes"] = {M(r, "visor_side"), std::nullopt, M(r, "visor_front")};
    r.deadEyes = M(r, "visor_dead");
    r.sideEyeShift = -0.03;
    r.period = 0.4;
    r.move = [](AnimationBuilder& a, int) {
        // The body shakes by a small amount twice per cycle, and the antenna rides along as its
        // child; the treads hang from the root and do not rise.
        a.Translate("body", {{0, 0, 0}, {0.1, 0, 0.015}, {0.2, 0, 0}, {0.3, 0, 0.015}, {0.4, 0, 0}});
        a.Rotate("antenna", Wave1(0.4, 12));
        // The antenna's light turns redder towards the middle of the cycle and back, so it seems
        // to blink once per period.
        a.Tint("antenna", {{0, 1, 1, 1, 1}, {0.2, 1, 0.6, 0.6, 1, true}, {0.4, 1, 1, 1, 1}});
        a.Scale("tread", {{0, 1, 1}, {0.2, 1.03, 0.95}, {0.4, 1, 1}});
    };
    Finish(all, r);
}

void Squid(ArtWriter& w, SkeletonBuilder& all) {
    Rig r{"Squid"};
    const Color c = Hex("#ff6fa8");
    {
        SvgDocument d(0.5625, 0.5625);
        d.Add(Path("M18 2 Q30 10 31 26 Q31 34 18 34 Q5 34 5 26 Q6 10 18 2 Z",
                   d.Radial(c.Light(0.35), c.Dark(0.15)), c));
        d.Add(Path("M6 18 L1 24 L6 26 Z M30 18 L35 24 L30 26 Z", c.Dark(0.1).Str(), c, 1.6));
        for (auto [x, y] : {std::pair{13.0, 12.0}, {22.0, 15.0}, {17.0, 8.0}}) {
            d.Add(Circle(x, y, 1.6, c.Light(0.45).Str(), c, 0));
        }
        d.Add(Shine(13, 9, 3.5, 2, -35, 0.45));
        Put(w, M(r, "head"), std::move(d), "Squid's head");
    }
    {
        SvgDocument d(0.125, 0.3125);
        // The pivot is at the top of the tentacle, where it joins the head, so the free lower end
        // is what swings.
        d.SetPivot(4, 1);
        d.Add(Path("M1.5 1 H6.5 Q8 8 5 12 Q3 16 5 19 Q1 17 2 12 Q3 7 1.5 1 Z", c.Dark(0.05).Str(), c, 1.4));
        Put(w, M(r, "tentacle"), std::move(d), "Squid's tentacle");
    }
    Base(r, 0.85);
    r.s.Bone("body", "root", 0, 0.08).Bone("eyes", "body", 0, -0.06);
    const double xs[4] = {-0.15, -0.05, 0.05, 0.15};
    // The names tentacle_0 to tentacle_3 are built in three places: here, for the slots and in the
    // move function. The count and the table of positions must agree in all of them.
    for (int i = 0; i < 4; ++i) {
        r.s.Bone(fmt::format("tentacle_{}", i), "body", xs[i], -0.2);
    }
    for (int i = 0; i < 4; ++i) {
        r.s.Slot(fmt::format("tentacle_{}", i), fmt::format("tentacle_{}", i), M(r, "tentacle"));
    }
    r.s.Slot("body", "body", M(r, "head")).Slot("eyes", "eyes", "Monsters/eyes_front");
    r.period = 0.6;
    r.sideEyeShift = -0.05;
    r.move = [](AnimationBuilder& a, int view) {
        a.Translate("body", {{0, 0, 0.04}, {0.3, 0, -0.02}, {0.6, 0, 0.04}});
        a.Scale("body", {{0, 0.95, 1.06}, {0.3, 1.05, 0.95}, {0.6, 0.95, 1.06}});
        for (int i = 0; i < 4; ++i) {
            // Each tentacle runs a step of 0.2 behind the one before, so a ripple passes along the
            // row. From the front their middle angles are -9, -3, 3 and 9, which fans them out
            // evenly; from the side all four rest at -15, as if trailing.
            a.Rotate(fmt::format("tentacle_{}", i),
                     Wave1(0.6, 14, i * 0.2, view == kSide ? -15 : (i - 1.5) * 6));
        }
    };
    Finish(all, r);
}

}  // namespace

void DrawMonsters(ArtWriter& w) {
    // Draws the sprites that the monsters name in their slots, above all the shadow and the eyes.
    // The puff frames are made here too, though no monster's skeleton uses them.
    SharedParts(w);
    // One file for all fourteen: each monster's bones and slots are named "<Skin>/..." and its
    // animations show only its own parts, so the skin chosen is the animations played.
    SkeletonBuilder all;
    // Each call draws its own sprites, builds a rig and merges it into the shared builder through
    // Finish. A new monster needs a call here and a rig name that no other uses.
    Mushroom(w, all);
    Bee(w, all);
    Jelly(w, all, "GreenJelly", Hex("#5ccf5a"), false);
    Coin(w, all);
    Pacman(w, all);
    Bat(w, all);
    FireSpirit(w, all, "YellowFire", Hex("#ff9a1f"), Hex("#ffd028"), Hex("#fff6c0"), false);
    BombMonster(w, all);
    Snow(w, all);
    // The same function as the yellow spirit, told apart by its colours and by the split outer
    // flame.
    FireSpirit(w, all, "BlueFire", Hex("#2f6fe0"), Hex("#4fc3ff"), Hex("#e0f7ff"), true);
    Penguin(w, all);
    Robot(w, all);
    Jelly(w, all, "OrangeJelly", Hex("#ff9a3c"), true);
    Squid(w, all);
    // Written once, after the last merge, since a monster added later would not be in the file. By
    // then it holds six animations for each of the fourteen, 84 in all.
    w.Skeleton("monsters.json", all);
}

}  // namespace art
