// The four bosses (BossForest, BossFire, BossIce, BossGalaxy), in one skeleton file
// Animations/bosses.json with a skin named after each and the animations "<Skin> move" (looping), "<Skin>
// hit",
// "<Skin> attack", "<Skin> attack 2", "<Skin> spawn" and "<Skin> die" (once each). A boss is about two
// tiles wide and two high, centred on its position. Each also has an avatar for the boss panel
// ("Bosses/<Skin>/avatar").
#include <functional>
#include <string>
#include <vector>

#include "tools/art/art_parts.h"
#include "tools/art/composer.h"
#include "tools/art/shapes.h"

namespace art {
namespace {

// Takes the document by value so that the note can be set on it before it is moved into the
// writer. Callers hand over their document with std::move and must not use it afterwards.
void Put(ArtWriter& w, const std::string& name, SvgDocument doc, std::string_view what) {
    doc.SetNote(fmt::format("{}. Made by tools/art (boss_art.cpp): change it there.", what));
    w.Sprite(name, std::move(doc));
}

// Builds the sprite path shared by drawing and rigging: B("BossFire", "fist") gives
// "Bosses/BossFire/fist". Slots and attachment keys find a sprite by this text, so a part renamed
// where it is drawn must be renamed in the rig too.
std::string B(std::string_view boss, std::string_view part) {
    return fmt::format("Bosses/{}/{}", boss, part);
}

// The boss's faces: calm while moving, angry when attacking or summoning, hurt when hit, dead.
enum Face { kCalm, kAngry, kHurt, kDead };
// Indexed by Face, so the order must match the enum: kHurt is 2 and picks "face_hurt". DrawFace
// and FaceKeys both read it, which keeps the drawn names and the animated names the same.
const char* const kFaceNames[4] = {"face", "face_angry", "face_hurt", "face_dead"};

// How one boss's four faces differ from another's. The bosses fill it by position, so swapping the
// two bools or the two colours would still compile and quietly change the faces.
struct FaceStyle {
    Color eye;  ///< the iris (or the glow of glowing eyes)
    Color mouth;
    bool glowing;  ///< glowing eyes without whites (the golem, the treant)
    // Read for the angry face alone, so fangs show in the two attacks and the summoning but not
    // while moving.
    bool fangs;
};

// A face sprite of 48 x 32 units: two eyes and a mouth.
void DrawFace(ArtWriter& w, std::string_view boss, const FaceStyle& style, Face face) {
    // Sizes are given in tiles and drawn at 64 units to the tile: 0.75 by 0.5 becomes the 48 x 32
    // canvas. The same ratio holds for the other sprites here, so a part's drawn size can be
    // compared directly with bone offsets.
    SvgDocument d(0.75, 0.5);
    const Color ink = Hex("#1f2430");
    for (double side : {-1.0, 1.0}) {
        // The eyes mirror each other around the middle of the canvas: side -1 gives x = 13 and
        // side 1 gives x = 35.
        const double x = 24 + side * 11;
        // A dead eye is a cross. The continue skips the eyeball and the brow, which would
        // otherwise be drawn over it.
        if (face == kDead) {
            d.Add(
                Line(fmt::format("M{} 6 L{} 16 M{} 6 L{} 16", Num(x - 5), Num(x + 5), Num(x + 5), Num(x - 5)),
                     ink, 2.6));
            continue;
        }
        // A hurt eye is a squeezed chevron with its tip pointing outward. On the left, x = 13
        // gives the points 18, 10, 18, which reads as "<"; the right eye mirrors it.
        if (face == kHurt) {
            d.Add(Line(
                fmt::format("M{} 7 L{} 11 L{} 15", Num(x - side * 5), Num(x + side * 3), Num(x - side * 5)),
                ink, 2.6));
            continue;
        }
        // Glowing eyes are built from a faint wide halo, a solid core and a small highlight, in
        // that order, since later shapes cover earlier ones. They have no dark outline, unlike the
        // white eyes below.
        if (style.glowing) {
            d.Add(Faded(Ellipse(x, 11, 7, 6, style.eye.Light(0.3).Str(), style.eye, 0), 0.4));
            d.Add(Ellipse(x, 11, 5, 4, style.eye.Str(), style.eye.Dark(0.3), 1.4));
            d.Add(Circle(x - 1, 10, 1.6, "#ffffff", style.eye, 0));
        } else {
            d.Add(Ellipse(x, 11, 6, 6.5, "#ffffff", ink, 1.6));
            // The iris sits half a unit toward the nose, so that both eyes seem to look at the
            // same spot.
            d.Add(Ellipse(x - side * 0.5, 12, 3.4, 4, style.eye.Str(), ink, 0));
            d.Add(Circle(x - 1, 10.5, 1.3, "#ffffff", ink, 0));
        }
        if (face == kAngry) {
            d.Add(Line(fmt::format("M{} 1 L{} 5", Num(x - side * 7), Num(x + side * 5)), ink, 3));
        } else {
            d.Add(Line(fmt::format("M{} 3 Q{} 1 {} 3", Num(x - 6), Num(x), Num(x + 6)), ink, 2));
        }
    }
    switch (face) {
        case kCalm:
            d.Add(Path("M16 23 Q24 29 32 23 Q24 26 16 23 Z", style.mouth.Str(), ink, 1.8));
            break;
        case kAngry:
            d.Add(Path("M13 21 Q24 33 35 21 Q24 24 13 21 Z", style.mouth.Str(), ink, 1.8));
            // Drawn after the mouth so that the teeth lie on top of it.
            if (style.fangs) {
                d.Add(Path("M17 22.5 L19 27 L21 23 Z M27 23 L29 27 L31 22.5 Z", "#ffffff", ink, 1));
            }
            break;
        case kHurt:
            d.Add(Ellipse(24, 25, 5, 4, style.mouth.Str(), ink, 1.8));
            break;
        case kDead:
            d.Add(Line("M16 26 Q20 22 24 26 Q28 30 32 26", ink, 2.2));
            break;
    }
    Put(w, B(boss, kFaceNames[face]), std::move(d), fmt::format("{} face: {}", boss, kFaceNames[face]));
}

// Draws the full set for a boss. Finish refers to each of the four faces for each boss, so leaving
// one out here would leave an animation pointing at a sprite that was not made.
void Faces(ArtWriter& w, std::string_view boss, const FaceStyle& style) {
    for (Face f : {kCalm, kAngry, kHurt, kDead}) {
        DrawFace(w, boss, style, f);
    }
}

// A canvas of 112 x 24 units with the ellipse centred at (56, 12). The shadow is a sprite of its
// own so that it can hang from a separate bone and stay on the floor while the boss moves.
void ShadowSprite(ArtWriter& w, std::string_view boss) {
    SvgDocument d(1.75, 0.375);
    d.Add(Shadow(56, 12, 52, 10, 0.3));
    Put(w, B(boss, "shadow"), std::move(d), fmt::format("{}'s shadow", boss));
}

// --- the animations every boss shares in shape --------------------------------------------------------

struct BossRig {
    std::string name;
    SkeletonBuilder s;
    // Filled by the Slot helper below. A slot added straight through s.Slot would miss the hit
    // flash, the summoning glow and the fade at death.
    std::vector<std::string> tinted;  ///< every slot but the shadow
    // The callbacks add bone and attachment keys to an animation that Finish has already created
    // and given its face, so they need not set the face themselves.
    std::function<void(AnimationBuilder&)> move;
    std::function<void(AnimationBuilder&)> attack;
    std::function<void(AnimationBuilder&)> attack2;
    std::function<void(AnimationBuilder&)> spawn;
    // Length of the looping move in seconds. The keys written by the move callback must end at
    // this time, so change both together.
    double movePeriod = 0.8;
};

// Fixes one expression for the whole animation. It relies on each rig having a slot called "face".
void FaceKeys(AnimationBuilder& a, const BossRig& r, Face face) {
    a.Show("face", B(r.name, kFaceNames[face]));
}

// Turns a filled rig into the six named animations and adds the result to the shared skeleton. Hit
// and die are built here alone because they touch just the root, the face and the tints, which the
// bosses have in common; the other four run the rig's callbacks. Call it once per boss, after the
// slots and callbacks are set.
void Finish(SkeletonBuilder& all, BossRig& r) {
    r.s.Skin(r.name);
    {
        AnimationBuilder a = r.s.Animation(r.name + " move", r.movePeriod);
        FaceKeys(a, r, kCalm);
        r.move(a);
    }
    {
        // Hit: a recoil and a red flash, then back.
        AnimationBuilder a = r.s.Animation(r.name + " hit", 0.5);
        FaceKeys(a, r, kHurt);
        // The bounce fades out: up 0.08, down 0.04, up 0.02, then rest. The scale and the rotation
        // turn at the same 0.06 and 0.14 marks, so the three read as one jolt.
        a.Translate("root", {{0, 0, 0}, {0.06, 0, 0.08}, {0.14, 0, -0.04}, {0.25, 0, 0.02}, {0.5, 0, 0}});
        a.Scale("root", {{0, 1, 1}, {0.06, 1.1, 0.9}, {0.14, 0.94, 1.06}, {0.3, 1, 1}});
        a.Rotate("root", {{0, 0}, {0.06, 5}, {0.14, -5}, {0.22, 3}, {0.3, 0}});
        for (const std::string& slot : r.tinted) {
            // Each key is a time followed by red, green, blue and alpha. Lowering green and blue
            // to 0.3 leaves red, once at 0.04 and again at 0.24, and the last key restores the
            // normal colours.
            a.Tint(slot, {{0, 1, 1, 1, 1},
                          {0.04, 1, 0.3, 0.3, 1},
                          {0.16, 1, 1, 1, 1},
                          {0.24, 1, 0.3, 0.3, 1},
                          {0.36, 1, 1, 1, 1}});
        }
    }
    {
        // The attack callbacks lay out their keys for this 1.2 s, as attack 2 does below. A new
        // length here means retiming them for all four bosses.
        AnimationBuilder a = r.s.Animation(r.name + " attack", 1.2);
        FaceKeys(a, r, kAngry);
        r.attack(a);
    }
    {
        AnimationBuilder a = r.s.Animation(r.name + " attack 2", 1.2);
        FaceKeys(a, r, kAngry);
        r.attack2(a);
    }
    {
        // Long enough for every boss's summon delay (up to 1.3 s) to run out while it plays.
        AnimationBuilder a = r.s.Animation(r.name + " spawn", 1.6);
        FaceKeys(a, r, kAngry);
        r.spawn(a);
    }
    {
        // Death: a shudder with flashes, then it sinks, shrinks and fades.
        AnimationBuilder a = r.s.Animation(r.name + " die", 1.8);
        FaceKeys(a, r, kDead);
        std::vector<Key1> shake;
        for (int i = 0; i <= 10; ++i) {
            // Keys every 0.08 s swing between 6 and -6 degrees. The eleventh, at 0.8 s, is 0, so
            // the body is upright exactly when the sinking starts.
            shake.push_back({i * 0.08, i == 10 ? 0.0 : (i % 2 == 0 ? 6.0 : -6.0)});
        }
        a.Rotate("root", shake);
        // Until 0.8 s the body barely changes; from there to 1.8 s it shrinks to 0.3 by 0.2 while
        // the root drops half a tile.
        a.Scale("root", {{0, 1, 1}, {0.8, 1.05, 0.95}, {1.8, 0.3, 0.2}});
        a.Translate("root", {{0, 0, 0}, {0.8, 0, 0}, {1.8, 0, -0.5}});
        for (const std::string& slot : r.tinted) {
            // Two flashes, then a fade. The key at 0.8 holds full alpha; without it the fade would
            // already begin at 0.55, during the shudder.
            a.Tint(slot, {{0, 1, 1, 1, 1},
                          {0.1, 1, 0.35, 0.35, 1},
                          {0.25, 1, 1, 1, 1},
                          {0.4, 1, 0.35, 0.35, 1},
                          {0.55, 1, 1, 1, 1},
                          {0.8, 1, 1, 1, 1},
                          {1.8, 1, 1, 1, 0}});
        }
        // The shadow is not in the tinted list, so it needs its own fade, without the red flashes.
        // Otherwise it would stay on the floor after the boss has gone.
        a.Tint("shadow", {{0, 1, 1, 1, 1}, {0.8, 1, 1, 1, 1}, {1.8, 1, 1, 1, 0}});
    }
    // Merging under the boss's name keeps apart the bones and slots that the rigs call the same,
    // such as "root", "body" and "face".
    all.Merge(r.s, r.name);
}

// Adds the slot and records it for tinting unless it is the shadow. Call it from back to front:
// the shadow first, then the parts that are covered, then those in front. An empty optional makes
// a slot that starts without a sprite.
void Slot(BossRig& r, const std::string& slot, const std::string& bone, std::optional<std::string> sprite) {
    r.s.Slot(slot, bone, std::move(sprite));
    if (slot != "shadow") {
        r.tinted.push_back(slot);
    }
}

// A glow tint for summoning: the parts brighten to a colour and back, twice.
void Glow(AnimationBuilder& a, const BossRig& r, double g, double b) {
    for (const std::string& slot : r.tinted) {
        // Red stays at 1 while green and blue move to g and b, so g = 0.75 and b = 0.45 turns the
        // parts orange. The peaks at 0.4 and 1.2 s match the raised poses in the spawn callbacks,
        // and the last key falls on the end of the 1.6 s animation.
        a.Tint(slot,
               {{0, 1, 1, 1, 1}, {0.4, 1, g, b, 1}, {0.8, 1, 1, 1, 1}, {1.2, 1, g, b, 1}, {1.6, 1, 1, 1, 1}});
    }
}

// --- Forest: the mushroom king, a treant crowned with a red cap ------------------------------------

void Forest(ArtWriter& w, SkeletonBuilder& all) {
    const std::string n = "BossForest";
    const Color bark = Hex("#8a5a33");
    const Color cap = Hex("#e0403a");
    const Color leaf = Hex("#5fb34a");
    {
        SvgDocument d(1.25, 1.125);
        // The bark is laid down first, then the grain, the knot and the leaves over it. The canvas
        // is 80 x 72 units.
        d.Add(Path("M14 70 Q10 40 16 14 Q40 4 64 14 Q70 40 66 70 Q40 74 14 70 Z",
                   d.Vertical(bark.Light(0.15), bark.Dark(0.2)), bark));
        d.Add(Line("M24 20 Q22 40 26 62 M40 16 Q42 40 38 66 M56 22 Q58 44 54 64", bark.Dark(0.35), 1.8, 0.7));
        d.Add(Ellipse(52, 52, 5, 7, bark.Dark(0.4).Str(), bark, 1.4));
        d.Add(Path("M10 66 Q4 62 6 56 Q14 60 16 66 Z M70 66 Q76 62 74 56 Q66 60 64 66 Z", leaf.Str(), leaf,
                   1.6));
        Put(w, B(n, "body"), std::move(d), "BossForest's trunk");
    }
    {
        SvgDocument d(2, 0.875);
        d.Add(Path("M6 46 Q0 10 64 4 Q128 10 122 46 Q96 56 64 54 Q32 56 6 46 Z",
                   d.Vertical(cap.Light(0.25), cap.Dark(0.15)), cap));
        // The first entry alone names the tuple type and the others are converted to it, so its
        // numbers must be written as doubles. Each entry is the x, y and radius of a spot on the
        // cap.
        for (auto [x, y, rr] : {std::tuple{28.0, 28.0, 8.0},
                                {56.0, 16.0, 6.0},
                                {82.0, 30.0, 8.0},
                                {104.0, 22.0, 5.0},
                                {16.0, 40.0, 4.0},
                                {60.0, 38.0, 5.0}}) {
            d.Add(Circle(x, y, rr, "#fff8ee", cap, 1.6));
        }
        d.Add(Shine(40, 12, 18, 4, -8, 0.4));
        Put(w, B(n, "cap"), std::move(d), "BossForest's cap");
    }
    {
        const Color gold = Hex("#ffc928");
        SvgDocument d(0.625, 0.375);
        d.Add(Path("M3 22 L5 6 L12 14 L20 2 L28 14 L35 6 L37 22 Z",
                   d.Vertical(gold.Light(0.3), gold.Dark(0.1)), gold, 2));
        // Each jewel's colour is kept as text because the fill takes the string as it is, while
        // the outline needs it parsed by Hex.
        for (auto [x, c] : {std::pair{12.0, "#e53935"}, {20.0, "#3fd0ff"}, {28.0, "#6dff9e"}}) {
            d.Add(Circle(x, 17, 2.4, c, Hex(c), 1));
        }
        Put(w, B(n, "crown"), std::move(d), "BossForest's crown");
    }
    {
        SvgDocument d(0.75, 0.5);
        // The arm is drawn reaching left from this point. The pivot is what lands on the arm bone,
        // so rotation keys swing the branch from the shoulder rather than around its middle.
        d.SetPivot(44, 12);  // the shoulder
        d.Add(
            Path("M46 10 Q30 8 14 16 L6 10 L8 18 L2 22 L10 24 L16 22 Q30 16 46 18 Z", bark.Str(), bark, 2.2));
        for (auto [x, y] : {std::pair{8.0, 10.0}, {4.0, 24.0}, {22.0, 10.0}}) {
            d.Add(Circle(x, y, 5, d.Radial(leaf.Light(0.3), leaf), leaf, 1.6));
        }
        Put(w, B(n, "arm"), std::move(d), "BossForest's branch arm");
    }
    {
        SvgDocument d(0.5, 0.25);
        d.Add(Path("M4 14 Q8 2 16 4 Q24 2 28 14 Q22 10 16 14 Q10 10 4 14 Z", bark.Dark(0.1).Str(), bark, 2));
        Put(w, B(n, "foot"), std::move(d), "BossForest's roots");
    }
    // Iris, mouth, glowing, fangs: amber eyes without whites, and no fangs.
    Faces(w, n, {Hex("#ffe066"), Hex("#5a2a14"), true, false});
    ShadowSprite(w, n);

    // Sets the name and leaves the other members at their defaults. The spawn callback below
    // refers back to this variable, so it must stay in place until Finish has run.
    BossRig r{n};
    // The ground bone does not have root as its parent, so recoil, jumps and squashes keyed on
    // root leave the shadow lying still.
    r.s.Bone("ground", "", 0, -0.92).Bone("root", "");
    r.s.Bone("foot_l", "root", -0.32, -0.82).Bone("foot_r", "root", 0.32, -0.82);
    // Offsets are relative to the parent bone. The crown, for example, ends up at -0.3 + 0.55 +
    // 0.42 = 0.67 above the boss's centre, and moving the body carries the face, arms, cap and
    // crown along.
    r.s.Bone("body", "root", 0, -0.3).Bone("face", "body", 0, -0.13);
    // The right arm reuses the left arm's sprite: the -1 mirrors it horizontally.
    r.s.Bone("arm_l", "body", -0.55, 0.02).Bone("arm_r", "body", 0.55, 0.02, 0, -1, 1);
    r.s.Bone("cap", "body", 0, 0.55).Bone("crown", "cap", 0, 0.42);
    Slot(r, "shadow", "ground", B(n, "shadow"));
    Slot(r, "foot_l", "foot_l", B(n, "foot"));
    Slot(r, "foot_r", "foot_r", B(n, "foot"));
    // One arm goes before the body and the other after it, so the trunk stands between them.
    Slot(r, "arm_r", "arm_r", B(n, "arm"));
    Slot(r, "body", "body", B(n, "body"));
    Slot(r, "face", "face", B(n, "face"));
    Slot(r, "arm_l", "arm_l", B(n, "arm"));
    Slot(r, "cap", "cap", B(n, "cap"));
    Slot(r, "crown", "crown", B(n, "crown"));
    r.movePeriod = 1.0;
    r.move = [](AnimationBuilder& a) {
        // The cap and the crown sway with their own amplitudes and offsets of 0.1 and 0.2, so they
        // wobble loosely instead of moving as one block with the trunk.
        a.Rotate("body", Wave1(1.0, 4));
        // The body rises twice per loop, at 0.25 and 0.75, just as the left and then the right
        // foot lifts. The last key repeats the first so that the loop closes without a jump.
        a.Translate("body", {{0, 0, 0}, {0.25, 0, 0.04}, {0.5, 0, 0}, {0.75, 0, 0.04}, {1.0, 0, 0}});
        a.Rotate("cap", Wave1(1.0, -3, 0.1));
        a.Rotate("crown", Wave1(1.0, 6, 0.2));
        a.Rotate("arm_l", Wave1(1.0, 12));
        a.Rotate("arm_r", Wave1(1.0, 12, 0.5));
        a.Translate("foot_l", {{0, 0, 0}, {0.25, 0, 0.06}, {0.5, 0, 0}, {1.0, 0, 0}});
        a.Translate("foot_r", {{0, 0, 0}, {0.5, 0, 0}, {0.75, 0, 0.06}, {1.0, 0, 0}});
    };
    // Attack: both branches raised high, then slammed down.
    r.attack = [](AnimationBuilder& a) {
        // A slow wind-up to 0.55, then the blow within 0.15 s. The root's dip and its squash to
        // 1.12 by 0.88 also fall at 0.7, which gives the slam its weight; retime the three
        // together.
        a.Rotate("arm_l", {{0, 0}, {0.4, -70}, {0.55, -75}, {0.7, 40}, {1.0, 30}, {1.2, 0}});
        a.Rotate("arm_r", {{0, 0}, {0.4, -70}, {0.55, -75}, {0.7, 40}, {1.0, 30}, {1.2, 0}});
        a.Translate("root",
                    {{0, 0, 0}, {0.4, 0, 0.1}, {0.55, 0, 0.14}, {0.7, 0, -0.06}, {0.85, 0, 0}, {1.2, 0, 0}});
        a.Scale("root", {{0, 1, 1}, {0.55, 0.95, 1.06}, {0.7, 1.12, 0.88}, {0.9, 1, 1}});
    };
    // Attack 2: a spinning whirl of branches.
    r.attack2 = [](AnimationBuilder& a) {
        a.Rotate("arm_l", {{0, 0}, {0.2, 60}, {1.0, 60}, {1.2, 0}});
        a.Rotate("arm_r", {{0, 0}, {0.2, 60}, {1.0, 60}, {1.2, 0}});
        // The spin is faked by running the horizontal scale from 1 to -1 and back, which shows the
        // flat figure edge-on and then mirrored. It does this three times while the arms are held
        // out from 0.2 to 1.0, and must end on 1 so that the boss is not left mirrored.
        a.Scale("root", {{0, 1, 1},
                         {0.2, 1, 1},
                         {0.35, -1, 1},
                         {0.5, 1, 1},
                         {0.65, -1, 1},
                         {0.8, 1, 1},
                         {0.95, -1, 1},
                         {1.1, 1, 1}});
        // Four waves of 0.3 s fill the 1.2 s of the attack.
        a.Rotate("crown", Wave1(0.3, 15, 0, 0, 4));
    };
    // Captures the rig by reference because Glow needs its list of tinted slots. That is sound
    // because Finish calls this while r is still alive; storing the callback for later would leave
    // the reference dangling.
    r.spawn = [&r](AnimationBuilder& a) {
        a.Rotate("arm_l", {{0, 0}, {0.4, -80}, {1.2, -80}, {1.6, 0}});
        a.Rotate("arm_r", {{0, 0}, {0.4, -80}, {1.2, -80}, {1.6, 0}});
        a.Scale("cap", {{0, 1, 1}, {0.4, 1.1, 1.1}, {0.8, 1, 1}, {1.2, 1.1, 1.1}, {1.6, 1, 1}});
        Glow(a, r, 1, 0.6);
    };
    Finish(all, r);
}

// --- Fire: the magma golem --------------------------------------------------------------------------

void Fire(ArtWriter& w, SkeletonBuilder& all) {
    const std::string n = "BossFire";
    const Color rock = Hex("#4a3b3f");
    const Color lava = Hex("#ff7a1a");
    // Draws one path three times, from a wide faint glow through the lava line to a thin pale
    // core. The order matters, since the widest stroke would cover the others if drawn last.
    const auto cracks = [&](SvgDocument& d, const std::string& path) {
        d.Add(Line(path, lava, 6, 0.3));
        d.Add(Line(path, lava, 2.6));
        d.Add(Line(path, Hex("#ffe08a"), 1));
    };
    {
        SvgDocument d(1.375, 1.0);
        // PolyPath takes a flat list of x and y in turn, so the count must stay even: these 18
        // numbers are nine corners.
        d.Add(Path(PolyPath({12, 18, 26, 4, 62, 4, 78, 16, 84, 40, 72, 60, 44, 64, 16, 60, 4, 40}),
                   d.Vertical(rock.Light(0.2), rock.Dark(0.25)), rock));
        d.Add(Path(PolyPath({26, 10, 60, 10, 70, 22, 18, 22}), rock.Light(0.18).Str(), rock, 0));
        cracks(d, "M22 30 L34 36 L30 46 L40 54 M34 36 L48 32 L56 42 L66 38 M48 32 L50 22");
        Put(w, B(n, "body"), std::move(d), "BossFire's rock body with lava cracks");
    }
    {
        SvgDocument d(0.75, 0.625);
        d.Add(Path(PolyPath({6, 14, 16, 3, 34, 2, 44, 12, 44, 30, 34, 38, 14, 38, 4, 28}),
                   d.Vertical(rock.Light(0.25), rock.Dark(0.15)), rock));
        cracks(d, "M10 10 L16 16 M38 8 L34 16");
        Put(w, B(n, "head"), std::move(d), "BossFire's head");
    }
    // Two frames of the same flame. The outer flame leans by -3 and then 3 while the inner one
    // leans the other way, so that swapping them looks like flicker.
    for (int frame = 0; frame < 2; ++frame) {
        SvgDocument d(0.625, 0.5);
        // Near the foot of the flame, so that scaling the crest makes it grow up from the head
        // instead of spreading in both directions.
        d.SetPivot(20, 30);
        const double lean = frame == 0 ? -3 : 3;
        d.Add(Path(FlamePath(20, 31, 30, 30, lean), d.Vertical(Hex("#ffb347"), Hex("#ff5a00")),
                   Hex("#ff5a00")));
        d.Add(Path(FlamePath(20, 30, 16, 18, -lean), Hex("#ffe08a").Str(), Hex("#ff5a00"), 0));
        Put(w, B(n, fmt::format("crest_{}", frame)), std::move(d),
            fmt::format("BossFire's flame crest, frame {}", frame));
    }
    {
        SvgDocument d(0.5, 0.5);
        d.Add(Path(PolyPath({4, 10, 12, 3, 24, 3, 30, 12, 29, 26, 20, 30, 8, 29, 2, 20}),
                   d.Vertical(rock.Light(0.25), rock.Dark(0.2)), rock));
        cracks(d, "M8 12 H26 M10 20 H24");
        Put(w, B(n, "fist"), std::move(d), "BossFire's fist");
    }
    {
        SvgDocument d(0.375, 0.3125);
        d.Add(Path(PolyPath({2, 4, 22, 4, 23, 16, 14, 19, 2, 17}),
                   d.Vertical(rock.Light(0.1), rock.Dark(0.25)), rock));
        Put(w, B(n, "leg"), std::move(d), "BossFire's leg");
    }
    Faces(w, n, {Hex("#ffb300"), Hex("#ff5a00"), true, true});
    ShadowSprite(w, n);

    BossRig r{n};
    r.s.Bone("ground", "", 0, -0.92).Bone("root", "");
    r.s.Bone("leg_l", "root", -0.3, -0.78).Bone("leg_r", "root", 0.3, -0.78);
    // The head hangs from the body, and the face and crest hang from the head, so leaning the body
    // takes them all with it.
    r.s.Bone("body", "root", 0, -0.22).Bone("head", "body", 0, 0.62).Bone("face", "head", 0, -0.04);
    r.s.Bone("crest", "head", 0, 0.3);
    // The golem has no arms: the fists float beside the body and follow it as its children.
    r.s.Bone("fist_l", "body", -0.72, -0.05).Bone("fist_r", "body", 0.72, -0.05, 0, -1, 1);
    Slot(r, "shadow", "ground", B(n, "shadow"));
    Slot(r, "leg_l", "leg_l", B(n, "leg"));
    Slot(r, "leg_r", "leg_r", B(n, "leg"));
    // Comes before the body and head so that the head hides the foot of the flame. It starts on
    // frame 0 and the animations below swap the frames.
    Slot(r, "crest", "crest", B(n, "crest_0"));
    Slot(r, "body", "body", B(n, "body"));
    Slot(r, "head", "head", B(n, "head"));
    Slot(r, "face", "face", B(n, "face"));
    Slot(r, "fist_l", "fist_l", B(n, "fist"));
    Slot(r, "fist_r", "fist_r", B(n, "fist"));
    const std::vector<std::string> crest = {B(n, "crest_0"), B(n, "crest_1")};
    r.movePeriod = 0.8;
    r.move = [crest](AnimationBuilder& a) {
        // Here the body dips at 0.2 and 0.6 while a leg is lifted, where the treant rises, which
        // gives a heavier tread.
        a.Translate("body", {{0, 0, 0}, {0.2, 0, -0.04}, {0.4, 0, 0}, {0.6, 0, -0.04}, {0.8, 0, 0}});
        a.Rotate("body", Wave1(0.8, 3));
        a.Translate("fist_l", WaveY(0.8, 0.05));
        a.Translate("fist_r", WaveY(0.8, 0.05, 0.5));
        a.Translate("leg_l", {{0, 0, 0}, {0.2, 0, 0.06}, {0.4, 0, 0}, {0.8, 0, 0}});
        a.Translate("leg_r", {{0, 0, 0}, {0.4, 0, 0}, {0.6, 0, 0.06}, {0.8, 0, 0}});
        // A change every 0.1 s over 0.8 s is eight steps. An even number lets the loop run from
        // the second frame back into the first; the attacks use 0.06 for a wilder fire.
        a.Attach("crest", Flip(0.8, 0.1, crest));
        a.Scale("crest", {{0, 1, 1}, {0.2, 1.1, 1.15}, {0.4, 0.95, 0.9}, {0.6, 1.1, 1.15}, {0.8, 1, 1}});
    };
    // Attack: a heavy punch with each fist in turn.
    r.attack = [crest](AnimationBuilder& a) {
        // Offsets add to the bone's place beside the body. The left fist draws in by 0.15, then
        // shoots out to -0.72 - 0.45 = -1.17 at 0.35 s. The right fist does the same with opposite
        // x signs, and its key at 0.55 keeps it still until the left one is back.
        a.Translate("fist_l", {{0, 0, 0}, {0.2, 0.15, 0.1}, {0.35, -0.45, -0.05}, {0.55, 0, 0}, {1.2, 0, 0}});
        a.Translate(
            "fist_r",
            {{0, 0, 0}, {0.55, 0, 0}, {0.75, -0.15, 0.1}, {0.9, 0.45, -0.05}, {1.1, 0, 0}, {1.2, 0, 0}});
        // The body leans into each punch: 8 degrees at 0.35 with the left fist, -8 at 0.9 with the
        // right.
        a.Rotate("body", {{0, 0}, {0.35, 8}, {0.55, 0}, {0.9, -8}, {1.1, 0}});
        a.Attach("crest", Flip(1.2, 0.06, crest));
        a.Scale("crest", {{0, 1, 1}, {0.3, 1.5, 1.6}, {0.9, 1.5, 1.6}, {1.2, 1, 1}});
    };
    // Attack 2: a ground pound with both fists.
    r.attack2 = [crest](AnimationBuilder& a) {
        // Both fists rise by 0.75 and move inward, then drop between 0.4 and 0.6. Leaving the
        // root's squash aside, the fist's centre is then at -0.05 - 0.22 - 0.05 - 0.35 = -0.67,
        // and half its height of 0.5 brings it down to the ground bone's -0.92.
        a.Translate("fist_l",
                    {{0, 0, 0}, {0.4, 0.25, 0.75}, {0.6, 0.25, -0.35}, {0.9, 0.2, -0.3}, {1.2, 0, 0}});
        a.Translate("fist_r",
                    {{0, 0, 0}, {0.4, -0.25, 0.75}, {0.6, -0.25, -0.35}, {0.9, -0.2, -0.3}, {1.2, 0, 0}});
        a.Translate("root", {{0, 0, 0}, {0.4, 0, 0.12}, {0.6, 0, -0.05}, {0.8, 0, 0}});
        a.Scale("root", {{0, 1, 1}, {0.4, 0.95, 1.05}, {0.6, 1.1, 0.9}, {0.8, 1, 1}});
        a.Attach("crest", Flip(1.2, 0.06, crest));
    };
    r.spawn = [&r, crest](AnimationBuilder& a) {
        a.Translate("fist_l", {{0, 0, 0}, {0.4, 0.2, 0.7}, {1.2, 0.2, 0.7}, {1.6, 0, 0}});
        // The fists stay overhead from 0.4 to 1.2, the same span in which the crest is held at
        // nearly double size.
        a.Translate("fist_r", {{0, 0, 0}, {0.4, -0.2, 0.7}, {1.2, -0.2, 0.7}, {1.6, 0, 0}});
        a.Attach("crest", Flip(1.6, 0.08, crest));
        a.Scale("crest", {{0, 1, 1}, {0.4, 1.8, 1.9}, {1.2, 1.8, 1.9}, {1.6, 1, 1}});
        Glow(a, r, 0.75, 0.45);
    };
    Finish(all, r);
}

// --- Ice: the yeti with crystal horns ---------------------------------------------------------------

// Radii alternating long and short around a blob: a furry outline.
std::vector<double> Tufts(int count, double outer, double inner) {
    std::vector<double> radii(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < radii.size(); ++i) {
        // The count should be even, as the 18 and 14 used here are. With an odd count the last and
        // the first radius would both be long and meet in one broad tuft where the outline closes.
        radii[i] = i % 2 == 0 ? outer : inner;
    }
    return radii;
}

// Follows the same course as the other bosses: sprites first, then faces and shadow, then bones,
// slots and motions, with Finish at the end. The arms, horns and feet are each drawn once and used
// on both sides.
void Ice(ArtWriter& w, SkeletonBuilder& all) {
    const std::string n = "BossIce";
    const Color fur = Hex("#eef4fb");
    const Color face = Hex("#7fa8d8");
    const Color ice = Hex("#8fe3ff");
    {
        SvgDocument d(1.375, 1.125);
        // Read from right to left: move the blob's centre (44, 38) to the origin, stretch it, move
        // it back. It therefore widens in place, from a radius of 36 to about 41 across, and still
        // fits the 88 units of the canvas. The group must be closed below, before the belly is
        // drawn.
        d.Add("<g transform=\"translate(44 38) scale(1.15 0.95) translate(-44 -38)\">");
        d.Add(Path(BlobPath(44, 38, Tufts(18, 36, 33), 0),
                   d.Radial(Hex("#ffffff"), fur.Dark(0.12), 0.4, 0.3, 0.8), Hex("#9cb8d8")));
        d.Add("</g>");
        d.Add(Ellipse(44, 44, 20, 18, d.Vertical(face.Light(0.45), face.Light(0.2)), face, 1.6));
        Put(w, B(n, "body"), std::move(d), "BossIce's furry body");
    }
    {
        SvgDocument d(0.875, 0.75);
        d.Add(Path(BlobPath(28, 26, Tufts(14, 24, 21.5), 0),
                   d.Radial(Hex("#ffffff"), fur.Dark(0.1), 0.4, 0.3, 0.8), Hex("#9cb8d8")));
        d.Add(Path("M10 28 Q10 14 28 14 Q46 14 46 28 Q46 42 28 43 Q10 42 10 28 Z",
                   d.Vertical(face.Light(0.2), face), face, 1.8));
        Put(w, B(n, "head"), std::move(d), "BossIce's head");
    }
    {
        SvgDocument d(0.375, 0.5);
        // At the base of the crystal, so that it tilts and grows from where it meets the head.
        d.SetPivot(12, 30);
        d.Add(Path("M6 30 L4 14 L12 2 L20 14 L18 30 Z", d.Vertical(ice.Light(0.5), ice.Dark(0.1)), ice));
        d.Add(Line("M12 4 V28", Hex("#ffffff"), 1.4, 0.8));
        Put(w, B(n, "horn"), std::move(d), "BossIce's crystal horn");
    }
    {
        SvgDocument d(0.5, 0.625);
        // Near the top of the arm, which hangs down from here; the claws at the far end make the
        // widest sweep.
        d.SetPivot(16, 6);
        d.Add(Path("M3 10 Q3 0 16 0 Q29 0 29 10 Q30 22 25 33 Q16 38 7 33 Q2 22 3 10 Z",
                   d.Vertical(fur, fur.Dark(0.15)), Hex("#9cb8d8")));
        d.Add(Line("M8 14 l3 3 M22 12 l-3 3 M10 24 l3 3 M21 23 l-3 3", Hex("#b8cce4"), 1.4));
        d.Add(Path("M8 33 L10 39 L13 35 L16 40 L19 35 L22 39 L24 33 Z", "#e8f6ff", face, 1.4));
        Put(w, B(n, "arm"), std::move(d), "BossIce's arm");
    }
    {
        SvgDocument d(0.4375, 0.25);
        d.Add(Path("M2 13 Q2 3 14 3 Q26 3 26 13 Z", d.Vertical(fur, fur.Dark(0.15)), Hex("#9cb8d8")));
        d.Add(Line("M9 13 V9 M14 13 V8 M19 13 V9", face, 1.4));
        Put(w, B(n, "foot"), std::move(d), "BossIce's foot");
    }
    // Not glowing, so these eyes have whites and a dark outline. The fangs come out with the angry
    // face.
    Faces(w, n, {Hex("#2f6fe0"), Hex("#3a1e40"), false, true});
    ShadowSprite(w, n);

    BossRig r{n};
    r.s.Bone("ground", "", 0, -0.92).Bone("root", "");
    r.s.Bone("foot_l", "root", -0.34, -0.82).Bone("foot_r", "root", 0.34, -0.82);
    r.s.Bone("body", "root", 0, -0.3).Bone("head", "body", 0, 0.72).Bone("face", "head", 0, -0.04);
    // The horns lean by 25 and -25 degrees, and the right one is also mirrored, so the pair is
    // symmetrical from a single sprite. The arms below are set the same way with 12 degrees.
    r.s.Bone("horn_l", "head", -0.3, 0.22, 25).Bone("horn_r", "head", 0.3, 0.22, -25, -1, 1);
    r.s.Bone("arm_l", "body", -0.6, 0.24, -12).Bone("arm_r", "body", 0.6, 0.24, 12, -1, 1);
    Slot(r, "shadow", "ground", B(n, "shadow"));
    Slot(r, "foot_l", "foot_l", B(n, "foot"));
    Slot(r, "foot_r", "foot_r", B(n, "foot"));
    Slot(r, "arm_l", "arm_l", B(n, "arm"));
    Slot(r, "arm_r", "arm_r", B(n, "arm"));
    Slot(r, "body", "body", B(n, "body"));
    // Placed between body and head, so the head covers the base of the horns.
    Slot(r, "horn_l", "horn_l", B(n, "horn"));
    Slot(r, "horn_r", "horn_r", B(n, "horn"));
    Slot(r, "head", "head", B(n, "head"));
    Slot(r, "face", "face", B(n, "face"));
    r.movePeriod = 0.8;
    r.move = [](AnimationBuilder& a) {
        a.Translate("body", {{0, 0, 0}, {0.2, 0, 0.05}, {0.4, 0, 0}, {0.6, 0, 0.05}, {0.8, 0, 0}});
        a.Rotate("body", Wave1(0.8, 4));
        a.Rotate("head", Wave1(0.8, -3, 0.1));
        a.Rotate("arm_l", Wave1(0.8, 18));
        a.Rotate("arm_r", Wave1(0.8, 18, 0.5));
        a.Translate("foot_l", {{0, 0, 0}, {0.2, 0, 0.07}, {0.4, 0, 0}, {0.8, 0, 0}});
        a.Translate("foot_r", {{0, 0, 0}, {0.4, 0, 0}, {0.6, 0, 0.07}, {0.8, 0, 0}});
    };
    // Attack: a roar with the arms thrown wide, shaking.
    r.attack = [](AnimationBuilder& a) {
        a.Rotate("arm_l", {{0, 0}, {0.3, -100}, {1.0, -100}, {1.2, 0}});
        a.Rotate("arm_r", {{0, 0}, {0.3, -100}, {1.0, -100}, {1.2, 0}});
        a.Scale("head", {{0, 1, 1}, {0.3, 1.15, 1.15}, {1.0, 1.15, 1.15}, {1.2, 1, 1}});
        // The shaking stays inside the roar: it starts from 0 at 0.3, when the arms are out,
        // alternates 3 and -3 every 0.1 s, and is back at 0 by 1.0, when the arms begin to drop.
        a.Rotate("root",
                 {{0, 0}, {0.3, 0}, {0.4, 3}, {0.5, -3}, {0.6, 3}, {0.7, -3}, {0.8, 3}, {0.9, -3}, {1.0, 0}});
    };
    // Attack 2: a double swipe of the claws.
    r.attack2 = [](AnimationBuilder& a) {
        a.Rotate("arm_l", {{0, 0}, {0.2, -120}, {0.4, 40}, {0.6, 0}, {1.2, 0}});
        // The zero at 0.6 keeps the right arm waiting until the left has finished. Without it the
        // arm would drift toward -120 from the start. The body leans with each strike, at 0.4 and
        // at 1.0.
        a.Rotate("arm_r", {{0, 0}, {0.6, 0}, {0.8, -120}, {1.0, 40}, {1.2, 0}});
        a.Rotate("body", {{0, 0}, {0.4, 8}, {0.6, 0}, {1.0, -8}, {1.2, 0}});
    };
    r.spawn = [&r](AnimationBuilder& a) {
        a.Rotate("arm_l", {{0, 0}, {0.4, -150}, {1.2, -150}, {1.6, 0}});
        a.Rotate("arm_r", {{0, 0}, {0.4, -150}, {1.2, -150}, {1.6, 0}});
        // Held large from 0.4 to 1.2, together with the raised arms.
        a.Scale("horn_l", {{0, 1, 1}, {0.4, 1.3, 1.3}, {1.2, 1.3, 1.3}, {1.6, 1, 1}});
        a.Scale("horn_r", {{0, 1, 1}, {0.4, 1.3, 1.3}, {1.2, 1.3, 1.3}, {1.6, 1, 1}});
        Glow(a, r, 1, 1);
        for (const std::string& slot : r.tinted) {
            a.Tint(slot, {{0, 1, 1, 1, 1},
                          {0.4, 0.6, 0.85, 1, 1},
                          {0.8, 1, 1, 1, 1},
                          {1.2, 0.6, 0.85, 1, 1},
                          {1.6, 1, 1, 1, 1}});
        }
    };
    Finish(all, r);
}

// --- Galaxy: an octopus from space in a flying saucer ---------------------------------------------------

void Galaxy(ArtWriter& w, SkeletonBuilder& all) {
    const std::string n = "BossGalaxy";
    const Color metal = Hex("#a7b3c8");
    const Color octo = Hex("#a95ee0");
    for (int frame = 0; frame < 2; ++frame) {
        SvgDocument d(2, 0.625);
        d.Add(Ellipse(64, 22, 60, 15, d.Vertical(metal.Light(0.35), metal.Dark(0.25)), metal));
        d.Add(Ellipse(64, 16, 42, 7, metal.Light(0.45).Str(), metal, 1.4));
        d.Add(Ellipse(64, 31, 36, 5, metal.Dark(0.35).Str(), metal, 1.4));
        for (int i = 0; i < 7; ++i) {
            const double x = 16 + i * 16;
            // Neighbouring lamps alternate: frame 0 lights numbers 0, 2, 4 and 6, frame 1 lights
            // 1, 3 and 5. Swapping the frames makes the lights seem to run around the rim.
            const bool on = (i + frame) % 2 == 0;
            // The lamps follow the curve of the hull: y is 25 in the middle and 25 - 48 * 0.05 =
            // 22.6 at either end, which is slightly higher, as y grows downward.
            d.Add(Circle(x, 25 - std::abs(x - 64) * 0.05, 3.6, on ? "#ffe066" : "#5ce1ff", Hex("#2a3446"),
                         1.2));
            if (on) {
                d.Add(Faded(Circle(x, 25 - std::abs(x - 64) * 0.05, 6, "#ffe066", Hex("#ffe066"), 0), 0.35));
            }
        }
        Put(w, B(n, fmt::format("saucer_{}", frame)), std::move(d),
            fmt::format("BossGalaxy's saucer, lights {}", frame));
    }
    {
        SvgDocument d(0.75, 0.625);
        d.Add(Path("M4 40 Q2 6 24 4 Q46 6 44 40 Z", d.Radial(octo.Light(0.35), octo.Dark(0.15)), octo));
        for (auto [x, y] : {std::pair{14.0, 12.0}, {32.0, 10.0}, {24.0, 6.0}}) {
            d.Add(Circle(x, y, 2, octo.Light(0.45).Str(), octo, 0));
        }
        Put(w, B(n, "octopus"), std::move(d), "BossGalaxy's pilot, an octopus");
    }
    {
        SvgDocument d(1.0, 0.75);
        d.Add(Path("M4 46 Q4 2 32 2 Q60 2 60 46 Z",
                   d.Radial(Hex("#e8fbff"), Hex("#6fd0ff"), 0.4, 0.3, 0.8, 0.15, 0.3), Hex("#6fd0ff"), 0));
        d.Add(Path("M4 46 Q4 2 32 2 Q60 2 60 46", "none", Hex("#6fd0ff"), 0));
        // The glass above is a closed shape without an outline; this stroke follows it but stays
        // open at the bottom, so no line is drawn where the dome meets the saucer.
        d.Add(Line("M4 46 Q4 2 32 2 Q60 2 60 46", Hex("#bfefff"), 2.2));
        d.Add(Line("M14 30 Q14 12 28 9", Hex("#ffffff"), 3.5, 0.7));
        Put(w, B(n, "dome"), std::move(d), "BossGalaxy's glass dome");
    }
    {
        SvgDocument d(0.1875, 0.5);
        // At the root of the tentacle, so that it swings from the hull.
        d.SetPivot(6, 2);
        d.Add(Path("M2 2 H10 Q12 12 8 20 Q5 26 8 30 Q2 28 3 20 Q5 12 2 2 Z", d.Vertical(octo, octo.Dark(0.2)),
                   octo, 1.6));
        Put(w, B(n, "tentacle"), std::move(d), "BossGalaxy's tentacle");
    }
    {
        SvgDocument d(1.25, 1.25);
        // The middle of the top edge. Scaling the beam therefore makes it open downward from the
        // saucer, with its source staying in place.
        d.SetPivot(40, 0);
        d.Add(Path("M28 0 H52 L78 80 H2 Z", d.Vertical(Hex("#fff8c0"), Hex("#b6ff7a")), Hex("#b6ff7a"), 0));
        d.Add(Line("M40 4 V76 M30 10 L16 74 M50 10 L64 74", Hex("#ffffff"), 2, 0.5));
        Put(w, B(n, "beam"), std::move(d), "BossGalaxy's tractor beam");
    }
    Faces(w, n, {Hex("#2fd06a"), Hex("#3a1e40"), false, false});
    ShadowSprite(w, n);

    BossRig r{n};
    r.s.Bone("ground", "", 0, -0.92).Bone("root", "");
    // Beam, octopus, dome and tentacles descend from the saucer, so keys on that one bone fly the
    // whole craft while the shadow stays on the floor.
    r.s.Bone("saucer", "root", 0, -0.2).Bone("beam", "saucer", 0, -0.15);
    r.s.Bone("octopus", "saucer", 0, 0.42).Bone("face", "octopus", 0, -0.02).Bone("dome", "saucer", 0, 0.42);
    const double xs[4] = {-0.45, -0.15, 0.15, 0.45};
    for (int i = 0; i < 4; ++i) {
        r.s.Bone(fmt::format("tentacle_{}", i), "saucer", xs[i], -0.18);
    }
    Slot(r, "shadow", "ground", B(n, "shadow"));
    // Starts without a sprite; the attack and the summoning attach the beam for a limited time. It
    // is still recorded as a tinted slot.
    Slot(r, "beam", "beam", std::nullopt);
    for (int i = 0; i < 4; ++i) {
        Slot(r, fmt::format("tentacle_{}", i), fmt::format("tentacle_{}", i), B(n, "tentacle"));
    }
    Slot(r, "octopus", "octopus", B(n, "octopus"));
    Slot(r, "face", "face", B(n, "face"));
    Slot(r, "dome", "dome", B(n, "dome"));
    // Last, so the hull covers the roots of the tentacles and the lower edge of the octopus and
    // the dome.
    Slot(r, "saucer", "saucer", B(n, "saucer_0"));
    const std::vector<std::string> lights = {B(n, "saucer_0"), B(n, "saucer_1")};
    const auto tentacles = [](AnimationBuilder& a, double period, double amplitude) {
        for (int i = 0; i < 4; ++i) {
            // Each tentacle is offset a quarter of a cycle from the one before (0, 0.25, 0.5,
            // 0.75), which sends a ripple along the row. A shorter period and a larger amplitude
            // make it more frantic, as in the attacks.
            a.Rotate(fmt::format("tentacle_{}", i), Wave1(period, amplitude, i * 0.25));
        }
    };
    r.movePeriod = 1.2;
    r.move = [lights, tentacles](AnimationBuilder& a) {
        a.Translate("saucer", WaveY(1.2, 0.08));
        a.Rotate("saucer", Wave1(1.2, 3, 0.25));
        // Scales the shadow through its bone against the hover: smallest at 0.3, a quarter into
        // the 1.2 s bob, and largest at 0.9. This is what makes the craft look as if it changes
        // height.
        a.Scale("ground", {{0, 1, 1}, {0.3, 0.9, 0.9}, {0.9, 1.05, 1.05}, {1.2, 1, 1}});
        a.Translate("octopus", WaveY(0.6, 0.015));
        a.Attach("saucer", Flip(1.2, 0.3, lights));
        a.Show("beam", std::nullopt);
        tentacles(a, 1.2, 14);
    };
    // Attack: the tractor beam sweeps down on the floor.
    r.attack = [lights, tentacles](AnimationBuilder& a) {
        // The beam exists from 0.25 to 1.05. The scale and tint keys below and the saucer's raised
        // position keep to the same window, so shift them together.
        a.Attach("beam", {{0, std::nullopt}, {0.25, B("BossGalaxy", "beam")}, {1.05, std::nullopt}});
        a.Scale("beam", {{0.25, 0.3, 0.6}, {0.45, 1, 1}, {0.85, 1.1, 1}, {1.05, 0.3, 1}});
        a.Tint("beam", {{0.25, 1, 1, 1, 0.4},
                        {0.45, 1, 1, 1, 0.85},
                        {0.65, 1, 1, 1, 0.6},
                        {0.85, 1, 1, 1, 0.85},
                        {1.05, 1, 1, 1, 0.2}});
        a.Translate("saucer", {{0, 0, 0}, {0.25, 0, 0.15}, {1.05, 0, 0.15}, {1.2, 0, 0}});
        a.Attach("saucer", Flip(1.2, 0.1, lights));
        tentacles(a, 0.4, 25);
    };
    // Attack 2: a dive and a spin.
    r.attack2 = [lights, tentacles](AnimationBuilder& a) {
        // Climbs by 0.35, then falls to -0.15 at 0.6. The squash follows at 0.7, just after the
        // lowest point, like an impact.
        a.Translate("saucer", {{0, 0, 0}, {0.3, 0, 0.35}, {0.6, 0, -0.15}, {0.9, 0, 0.05}, {1.2, 0, 0}});
        a.Scale("saucer", {{0, 1, 1}, {0.6, 1, 1}, {0.7, 1.15, 0.85}, {0.9, 1, 1}});
        a.Rotate("saucer", {{0, 0}, {0.3, -10}, {0.6, 10}, {0.9, -5}, {1.2, 0}});
        a.Attach("saucer", Flip(1.2, 0.08, lights));
        a.Show("beam", std::nullopt);
        tentacles(a, 0.3, 30);
    };
    r.spawn = [&r, lights, tentacles](AnimationBuilder& a) {
        // Shown from 0.3 until 1.4, so it is gone again before the animation ends at 1.6.
        a.Attach("beam", {{0, std::nullopt}, {0.3, B("BossGalaxy", "beam")}, {1.4, std::nullopt}});
        a.Tint("beam", {{0.3, 1, 1, 1, 0.3}, {0.6, 1, 1, 1, 0.9}, {1.0, 1, 1, 1, 0.9}, {1.4, 1, 1, 1, 0.2}});
        a.Scale("beam", {{0.3, 0.5, 0.5}, {0.6, 1.1, 1.1}, {1.4, 1.1, 1.1}});
        a.Attach("saucer", Flip(1.6, 0.1, lights));
        tentacles(a, 0.8, 20);
        Glow(a, r, 0.85, 1);
    };
    Finish(all, r);
}

// Composes each portrait from the finished skeleton instead of drawing the boss again, so a change
// to the sprites or the rig shows up here too.
void Avatars(ArtWriter& w) {
    Composer c(w);
    const struct {
        const char* boss;
        // Shifts the figure down inside the circle, in canvas units, and scale sets its size. Both
        // are chosen per boss, as the four differ in build.
        double dy;
        double scale;
    } avatars[] = {
        {"BossForest", 0, 0.5}, {"BossFire", 16, 0.55}, {"BossIce", 14, 0.55}, {"BossGalaxy", 12, 0.75}};
    for (const auto& a : avatars) {
        SvgDocument d(1, 1);
        const Color ring = Hex("#ffc928");
        d.Add(Circle(32, 32, 30, d.Radial(Hex("#4a5470"), Hex("#1e2336")), ring, 2.5));
        const std::string clip = d.NewId("clip");
        // The ring has radius 30 and is 2.5 wide, so its inner edge lies at 28.75. Clipping at
        // 28.5 keeps the figure just inside it.
        d.AddDef(fmt::format(R"(<clipPath id="{}"><circle cx="32" cy="32" r="28.5"/></clipPath>)", clip));
        d.Add(fmt::format("<g clip-path=\"url(#{})\">", clip));
        // Uses the first moment of the move animation, which means the calm face and, for the
        // saucer, no beam. The names must match those made in Finish.
        c.Skeleton(d, "bosses.json", fmt::format("{} move", a.boss), a.boss, 0, 32, 32 + a.dy, a.scale);
        d.Add("</g>");
        Put(w, B(a.boss, "avatar"), std::move(d), fmt::format("{} on the boss panel", a.boss));
    }
}

}  // namespace

// Entry point: gathers the four bosses in one skeleton, writes it, then makes the portraits.
void DrawBosses(ArtWriter& w) {
    // One file for the four, named "<Skin>/..." inside, as for the monsters.
    SkeletonBuilder all;
    Forest(w, all);
    Fire(w, all);
    Ice(w, all);
    Galaxy(w, all);
    w.Skeleton("bosses.json", all);
    // Must come after the skeleton has been written, because the portraits ask for "bosses.json"
    // by name.
    Avatars(w);
}

}  // namespace art
