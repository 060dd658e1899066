/*
 * Checks the one shared slot for preferences: asking it throws std::logic_error while no store is
 * set, and a write then reaches the very store that was given.
 */
#include "platform/engine/prefs/preferences.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/engine/prefs/memory_preferences.h"

namespace engine {
namespace {

TEST(SharedPreferencesTest, ThrowsUntilAStoreIsSetThenAnswersIt) {
    SetSharedPreferences(nullptr);
    EXPECT_THROW(SharedPreferences(), std::logic_error);

    auto store = std::make_shared<MemoryPreferences>();
    SetSharedPreferences(store);
    SharedPreferences().SetString("level_data", "{\"currentLevel\":2}");
    EXPECT_EQ(store->GetString("level_data", ""), "{\"currentLevel\":2}");
    EXPECT_EQ(store->GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(store->WriteCount(), 1);

    // Later tests in this process must not find this store.
    SetSharedPreferences(nullptr);
}

}  // namespace
}  // namespace engine
