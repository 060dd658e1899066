/*
 * Compares EaseValue with a table of precomputed results for each curve, then looks at both ends
 * of the curves again without a tolerance. The table also holds progress values below 0 and above
 * 1, which must give the same result as the nearest end.
 */
#include "platform/engine/tween/easing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// One sample: the curve, the progress fed in and the value wanted. For BackOut at 0.25, u is
// -0.75, so 1 + 0.5625 * (2.70158 * -0.75 + 1.70158) gives about 0.81741.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Expected values worked out from the textbook formulas with s = 1.70158:
// BackIn t²((s+1)t - s), BackOut 1 + u²((s+1)u + s) with u = t - 1, SineIn 1 - cos(tπ/2), SineOut sin(tπ/2).
const EaseCase kCases[] = {
    {Ease::Linear, 0.0f, 0.0f},
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::Linear, 0.75f, 0.75f},
    {Ease::Linear, 1.0f, 1.0f},
    {Ease::BackIn, 0.0f, 0.0f},
    {Ease::BackIn, 0.25f, -0.0641366f},
    {Ease::BackIn, 0.5f, -0.0876975f},
    {Ease::BackIn, 0.75f, 0.1825903f},
    {Ease::BackIn, 1.0f, 1.0f},
    {Ease::BackOut, 0.0f, 0.0f},
    {Ease::BackOut, 0.25f, 0.8174097f},
    {Ease::BackOut, 0.5f, 1.0876975f},
    {Ease::BackOut, 0.75f, 1.0641366f},
    {Ease::BackOut, 1.0f, 1.0f},
    {Ease::SineIn, 0.0f, 0.0f},
    {Ease::SineIn, 0.25f, 0.0761205f},
    {Ease::SineIn, 0.5f, 0.2928932f},
    {Ease::SineIn, 0.75f, 0.6173166f},
    {Ease::SineIn, 1.0f, 1.0f},
    {Ease::SineOut, 0.0f, 0.0f},
    {Ease::SineOut, 0.25f, 0.3826834f},
    {Ease::SineOut, 0.5f, 0.7071068f},
    {Ease::SineOut, 0.75f, 0.9238795f},
    {Ease::SineOut, 1.0f, 1.0f},
    // Progress outside [0, 1] is clamped rather than extrapolated.
    {Ease::BackIn, -0.5f, 0.0f},
    {Ease::BackOut, 1.5f, 1.0f},
    {Ease::SineIn, 2.0f, 1.0f},
};

TEST(EasingTest, MatchesTheFormulasAtSamplePoints) {
    for (const EaseCase& c : kCases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-6f)
            << "ease " << static_cast<int>(c.ease) << " at t = " << c.t;
    }
}

// The table's tolerance of 1e-6 would hide a small rounding residue at the ends. Exact equality is
// asked for here, so that a finished tween can land on its end value and not just near it.
TEST(EasingTest, EndsAreExact) {
    for (Ease ease : {Ease::Linear, Ease::BackIn, Ease::BackOut, Ease::SineIn, Ease::SineOut}) {
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
    }
}

}  // namespace
}  // namespace engine
