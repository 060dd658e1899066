// The game's services over a real SQLite preferences file of this test process, with a count of
// the texts written, so a test can say exactly what a player's save holds and that nothing else was
// written. Restart() opens the same file again, as the next run of the game does.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "framework/core/data_manager.h"
#include "platform/engine/prefs/sqlite_preferences.h"

namespace game::servicetest {

/// Forwards to the SQLite store and counts the writes.
class CountedPreferences : public engine::IPreferences {
  public:
    explicit CountedPreferences(std::shared_ptr<engine::IPreferences> inner) : _inner(std::move(inner)) {}

    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return _inner->GetString(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) override {
        ++writes;
        _inner->SetString(key, value);
    }

    int writes = 0;

  private:
    std::shared_ptr<engine::IPreferences> _inner;
};

class SavedStore : public ::testing::Test {
  protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() /
                  ("boomgrid-services-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        Restart();
    }

    void TearDown() override {
        data.reset();
        prefs.reset();
        std::filesystem::remove_all(_folder);
    }

    /// A fresh data store over the same file; the write count starts again from 0.
    void Restart() {
        data.reset();
        prefs.reset();
        prefs = std::make_shared<CountedPreferences>(std::shared_ptr<engine::IPreferences>(
            engine::SqlitePreferences::Open(_folder / "prefs.sqlite3")));
        data = std::make_shared<brenvik::DefaultDataManager>(prefs);
    }

    /// The text stored under `key`, "" when there is none.
    std::string Stored(std::string_view key) const { return prefs->GetString(key, ""); }

    /// Initializes `service` and expects it to complete with true.
    template <class Service>
    static void Ready(Service& service) {
        auto ready = service.Initialize();
        ASSERT_TRUE(ready.IsDone());
        ASSERT_TRUE(ready.Result());
    }

    std::shared_ptr<CountedPreferences> prefs;
    std::shared_ptr<brenvik::DefaultDataManager> data;

  private:
    std::filesystem::path _folder;
};

}  // namespace game::servicetest
