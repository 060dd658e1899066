/*
 * Checks the packer by the properties of its layouts, not by fixed positions, so the placement
 * strategy may change without touching these tests. PackAll chooses a page for a list of sizes,
 * and its result must keep the sizes and their order, stay inside the page, not overlap and not
 * waste too much. MaxRectsPacker is also filled directly, one rectangle at a time, in a bin of
 * fixed size.
 */
#include "tools/atlas/max_rects_packer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace tools::atlas {
namespace {

// Right and bottom edges are exclusive, so rectangles that share an edge do not overlap: one at x
// 0 and 16 wide against one at x 16 fails 16 < 16.
bool Overlap(const PackRect& a, const PackRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Small deterministic generator so the mixed-size case is the same on every run.
std::vector<PackRect> MixedSizes(int count, uint32_t seed) {
    std::vector<PackRect> sizes;
    for (int i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
        // platform.
        seed = seed * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after a few steps, so they are shifted out.
        // Sides come out between 4 and 123.
        const int w = 4 + static_cast<int>((seed >> 8) % 120);
        seed = seed * 1664525u + 1013904223u;
        const int h = 4 + static_cast<int>((seed >> 8) % 120);
        sizes.push_back({0, 0, w, h});
    }
    return sizes;
}

struct PackCase {
    std::string name;
    std::vector<PackRect> sizes;
    friend void PrintTo(const PackCase& c, std::ostream* out) { *out << c.name; }
};

class PackAllTest : public testing::TestWithParam<PackCase> {};

TEST_P(PackAllTest, PlacesEveryRectangleInsideThePageWithoutOverlap) {
    const std::vector<PackRect>& sizes = GetParam().sizes;
    const PackResult result = PackAll(sizes, 4096);

    // The loop below indexes both lists with the same i, so a shorter result has to end the test
    // here.
    ASSERT_EQ(result.rects.size(), sizes.size());
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(result.width)));
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(result.height)));
    long long usedArea = 0;
    int widest = 0;
    int tallest = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // Results stand in the order of the input whatever order the packer worked in; callers
        // match them to their rectangles by index.
        const PackRect& r = result.rects[i];
        EXPECT_EQ(r.w, sizes[i].w) << "rectangle " << i;
        EXPECT_EQ(r.h, sizes[i].h) << "rectangle " << i;
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, result.width);
        EXPECT_LE(r.y + r.h, result.height);
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            EXPECT_FALSE(Overlap(r, result.rects[j])) << "rectangles " << i << " and " << j;
        }
        usedArea += static_cast<long long>(r.w) * r.h;
        widest = std::max(widest, r.w);
        tallest = std::max(tallest, r.h);
    }
    // The page may not grow wildly past what the sprites need (their area, or the square
    // their widest and tallest members force).
    const long long forced = static_cast<long long>(std::bit_ceil(static_cast<unsigned>(widest))) *
                             std::bit_ceil(static_cast<unsigned>(tallest));
    // For wide_and_tall the areas add up to 65500, but sides of 500 force 512 by 512, which is
    // 262144, so the page may have at most 1048576 pixels. Using the area alone would condemn a
    // page that cannot be smaller.
    EXPECT_LE(static_cast<long long>(result.width) * result.height, 4 * std::max(usedArea, forced));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PackAllTest,
    testing::Values(PackCase{"one", {{0, 0, 64, 64}}},
                    PackCase{"same_tiles", std::vector<PackRect>(40, PackRect{0, 0, 66, 66})},
                    PackCase{"one_big_many_small",
                             [] {
                                 std::vector<PackRect> sizes(30, PackRect{0, 0, 18, 10});
                                 sizes.push_back({0, 0, 1284, 724});
                                 return sizes;
                             }()},
                    PackCase{"mixed", MixedSizes(150, 7)},
                    PackCase{"wide_and_tall", {{0, 0, 500, 3}, {0, 0, 3, 500}, {0, 0, 250, 250}}}),
    [](const testing::TestParamInfo<PackCase>& info) { return info.param.name; });

TEST(PackAll, IsTheSameForTheSameInput) {
    const std::vector<PackRect> sizes = MixedSizes(60, 11);
    const PackResult first = PackAll(sizes, 4096);
    const PackResult second = PackAll(sizes, 4096);
    ASSERT_EQ(first.width, second.width);
    ASSERT_EQ(first.height, second.height);
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(first.rects[i].x, second.rects[i].x);
        EXPECT_EQ(first.rects[i].y, second.rects[i].y);
    }
}

TEST(PackAll, RefusesWhatCannotFit) {
    EXPECT_THROW(PackAll({{0, 0, 300, 10}}, 256), std::runtime_error);
    // Each square fits the page alone, but two side by side need 400 of 256 pixels, so the second
    // already has no place.
    EXPECT_THROW(PackAll(std::vector<PackRect>(5, PackRect{0, 0, 200, 200}), 256), std::runtime_error);
    // A rectangle without area is refused, not placed as nothing.
    EXPECT_THROW(PackAll({{0, 0, 0, 10}}, 256), std::runtime_error);
    EXPECT_THROW(PackAll({{0, 0, 10, 10}}, 300), std::invalid_argument);  // not a power of two
}

// Sixteen tiles of 16 by 16 cover 64 by 64 exactly, so any gap left by a poor placement would make
// a later Insert fail. A full bin answers with an empty optional and does not throw.
TEST(MaxRectsPacker, FillsABinExactlyAndThenRefuses) {
    MaxRectsPacker packer(64, 64);
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(packer.Insert(16, 16).has_value()) << "tile " << i;
    }
    EXPECT_FALSE(packer.Insert(1, 1).has_value());
}

}  // namespace
}  // namespace tools::atlas
