/*
 * Checks that DefaultRandomManager repeats its draws after the shared generator is seeded alike,
 * and that integers exclude their upper bound while floats may reach it.
 */
#include "game/level/random_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/random/random.h"

namespace game {
namespace {

TEST(DefaultRandomManagerTest, OneSeedGivesTheSameRunAgain) {
    DefaultRandomManager random;
    // Integer and float draws alternate, so both kinds must come from the seeded generator for the
    // runs to match.
    auto draw = [&random] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(random.RandomInt(0, 1000)));
            values.push_back(random.RandomFloat(-1.0f, 1.0f));
        }
        return values;
    };
    engine::SeedSharedRandom(7);
    const std::vector<float> first = draw();
    engine::SeedSharedRandom(7);
    EXPECT_EQ(draw(), first);
}

TEST(DefaultRandomManagerTest, StaysInsideItsRanges) {
    DefaultRandomManager random;
    engine::SeedSharedRandom(11);
    bool sawLowest = false;
    // With four possible values, 2000 draws practically cannot miss 0, and the fixed seed keeps
    // the outcome the same from run to run.
    for (int i = 0; i < 2000; ++i) {
        const int32_t n = random.RandomInt(0, 4);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 4);
        sawLowest = sawLowest || n == 0;
        const float f = random.RandomFloat(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_TRUE(sawLowest);
    // An empty range has only its start (no undefined draw).
    EXPECT_EQ(random.RandomInt(5, 5), 5);
    // A reversed range counts as empty too and gives its first argument.
    EXPECT_EQ(random.RandomInt(5, 2), 5);
    EXPECT_EQ(random.RandomFloat(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace game
