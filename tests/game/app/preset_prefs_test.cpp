// A prepared save is written whole or not at all, and keeps the services' JSON records as texts.

#include "game/app/preset_prefs.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/prefs/memory_preferences.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class PresetPrefsTest : public ::testing::Test {
  protected:
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the path is returned. The name depends only on the process, so a second call overwrites the
    // first file.
    fs::path Write(const std::string& text) {
        const fs::path path =
            fs::temp_directory_path() / ("boomgrid-preset-" + std::to_string(::getpid()) + ".json");
        std::ofstream(path) << text;
        written = path;
        return path;
    }
    ~PresetPrefsTest() override {
        if (!written.empty()) {
            fs::remove(written);
        }
    }
    fs::path written;
    engine::MemoryPreferences prefs;
};

TEST_F(PresetPrefsTest, StringsAreStoredAsTheyStandAndOtherValuesAsTheirJson) {
    // JSON parsing takes one level of escaping off the first value, so the stored text is itself a
    // JSON record; 0.5, true and 3 are stored as they would be printed.
    ApplyPresetPrefs(
        Write(R"({"store_manager":"{\"balances\":{\"gem\":400}}","volume":0.5,"on":true,"n":3})"), prefs);
    EXPECT_EQ(prefs.GetString("store_manager", ""), R"({"balances":{"gem":400}})");
    EXPECT_EQ(prefs.GetString("volume", ""), "0.5");
    EXPECT_EQ(prefs.GetString("on", ""), "true");
    EXPECT_EQ(prefs.GetString("n", ""), "3");
}

TEST_F(PresetPrefsTest, ABadFileNamesItselfAndWritesNothing) {
    // An array and a bare string are valid JSON but not objects; the middle text breaks off before
    // its value.
    for (const char* text : {"[1,2]", "{\"a\":", "\"text\""}) {
        const fs::path path = Write(text);
        try {
            ApplyPresetPrefs(path, prefs);
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(path.string())) << text;
        }
    }
    EXPECT_THROW(ApplyPresetPrefs("/nonexistent/preset.json", prefs), std::runtime_error);
    // Counts across all four failed attempts, since they share one store.
    EXPECT_EQ(prefs.WriteCount(), 0);
}

}  // namespace
}  // namespace game
