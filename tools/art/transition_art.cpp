// The boss theme transitions, in one skeleton file Animations/theme_transition.json with one
// animation a boss, "<Skin> transition" (played once, on the UI layer, centred on the screen): the
// beaten boss's world closes over the field, the boss's avatar grows on a ribbon, spins and falls
// away, and the next world's backdrop sweeps in from the right before the next level loads. The
// parts are sprites drawn elsewhere (the backdrops, the boss avatars, the intro ribbon); this file
// only moves them.
#include <string>
#include <vector>

#include "tools/art/art_parts.h"
#include "tools/art/skeleton_builder.h"

namespace art {
namespace {

struct ThemeStep {
    const char* boss;
    const char* from;
    const char* to;
};

// The campaign's worlds in order; the last boss leads back to the first world, where a new round
// of the campaign would begin.
const ThemeStep kThemeSteps[] = {
    {"BossForest", "Backgrounds/forest", "Backgrounds/lava"},
    {"BossFire", "Backgrounds/lava", "Backgrounds/ice"},
    {"BossIce", "Backgrounds/ice", "Backgrounds/galaxy"},
    {"BossGalaxy", "Backgrounds/galaxy", "Backgrounds/forest"},
};

// A backdrop is 1024 x 576 pixels; the screen is 1280 x 720, 20 tiles of 64 across.
constexpr double kBackdropScale = 1.25;
constexpr double kScreenTiles = 20.0;
constexpr double kDuration = 2.6;

}  // namespace

void DrawThemeTransitions(ArtWriter& w) {
    SkeletonBuilder s;
    s.Bone("root", "")
        .Bone("from", "root", 0, 0, 0, kBackdropScale, kBackdropScale)
        .Bone("ribbon", "root", 0, -0.2, 0, 4.2, 2.4)
        .Bone("avatar", "root", 0, 0.4)
        .Bone("to", "root", kScreenTiles, 0, 0, kBackdropScale, kBackdropScale);
    s.Slot("from", "from", std::nullopt)
        .Slot("ribbon", "ribbon", std::nullopt)
        .Slot("avatar", "avatar", std::nullopt)
        .Slot("to", "to", std::nullopt);
    for (const ThemeStep& step : kThemeSteps) {
        const std::string avatar = std::string("Bosses/") + step.boss + "/avatar";
        s.Animation(std::string(step.boss) + " transition", kDuration)
            // The beaten world fades in over the field.
            .Show("from", step.from)
            .Tint("from", {{0, 1, 1, 1, 0}, {0.3, 1, 1, 1, 1}})
            // The ribbon unrolls, then rolls up as the boss goes.
            .Show("ribbon", "UI/IntroBanner")
            .Scale("ribbon",
                   {{0, 0, 1}, {0.25, 0, 1}, {0.55, 1.15, 1}, {0.65, 1, 1}, {1.3, 1, 1}, {1.6, 0, 1}})
            // The boss's avatar pops up, shakes, then spins and drops out of sight.
            .Show("avatar", avatar)
            .Scale(
                "avatar",
                {{0, 0, 0}, {0.3, 0, 0}, {0.65, 4.4, 4.4}, {0.8, 3.8, 3.8}, {1.2, 3.8, 3.8}, {1.8, 0.4, 0.4}})
            .Rotate("avatar", {{0, 0}, {0.8, 0}, {0.9, 8}, {1.0, -8}, {1.1, 6}, {1.2, 0}, {1.8, -540}})
            .Translate("avatar", {{0, 0, 0}, {1.2, 0, 0}, {1.8, 0, -7}})
            .Tint("avatar", {{0, 1, 1, 1, 1}, {1.5, 1, 1, 1, 1}, {1.8, 1, 1, 1, 0}})
            // The next world sweeps in from the right and settles.
            .Show("to", step.to)
            .Translate("to",
                       {{0, 0, 0}, {1.4, 0, 0}, {2.0, -kScreenTiles - 0.6, 0}, {2.15, -kScreenTiles, 0}});
    }
    w.Skeleton("theme_transition.json", s);
}

}  // namespace art
