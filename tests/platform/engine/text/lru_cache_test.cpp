/*
 * Checks which entries an LruCache drops once it is full: inserting and finding make an entry
 * fresh, while Contains leaves its age alone. The tests use tiny capacities so that one more
 * insert forces an eviction.
 */
#include "platform/engine/text/lru_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(LruCache, ForgetsTheEntryUsedLongestAgo) {
    LruCache<std::string, int> cache(3);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    cache.Insert("c", 3);
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the freshest; "b" the stalest
    cache.Insert("d", 4);

    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_FALSE(cache.Contains("b"));
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    EXPECT_EQ(*cache.Find("d"), 4);
}

TEST(LruCache, ReplacingAKeyKeepsOneEntryAndRefreshesIt) {
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    // Replacing must not count as a new entry, or the cache would evict here although both keys
    // fit.
    cache.Insert("a", 10);  // "b" becomes the stalest
    cache.Insert("c", 3);

    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(*cache.Find("a"), 10);
    EXPECT_FALSE(cache.Contains("b"));
}

TEST(LruCache, ContainsDoesNotRefreshAndCapacityMustBePositive) {
    LruCache<int, int> cache(2);
    cache.Insert(1, 1);
    cache.Insert(2, 2);
    EXPECT_TRUE(cache.Contains(1));
    // Key 1 is still the stalest despite the Contains call, so it is the one to go.
    cache.Insert(3, 3);
    EXPECT_FALSE(cache.Contains(1));

    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // arguments.
    EXPECT_THROW((LruCache<int, int>(0)), std::invalid_argument);
}

TEST(LruCache, EntriesKeepTheirKeysThroughEvictionsAndClears) {
    // Keys longer than the room made for them, next to short ones, through many rounds of reuse.
    LruCache<std::string, int> cache(4);
    // Every third key is over 200 characters long; the number at the end keeps all keys distinct.
    const auto key = [](int i) {
        return (i % 3 == 0 ? std::string(200, 'k') : std::string("k")) + std::to_string(i);
    };
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 40; ++i) {
            cache.Insert(key(i), i);
        }
        EXPECT_EQ(cache.Size(), 4u);
        // Of the 40 inserts only the last four, 36 to 39, fit; 35 was the last one evicted.
        for (int i = 36; i < 40; ++i) {
            ASSERT_NE(cache.Find(key(i)), nullptr) << i;
            EXPECT_EQ(*cache.Find(key(i)), i);
        }
        EXPECT_FALSE(cache.Contains(key(35)));
        cache.Clear();
        EXPECT_EQ(cache.Size(), 0u);
        EXPECT_FALSE(cache.Contains(key(39)));
    }
}

}  // namespace
}  // namespace engine
