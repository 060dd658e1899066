// What the program leaves in a player's save: nothing on a first start, and a level that pours the
// player's booster stock and wears the chosen skins.

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/prefs/sqlite_preferences.h"
#include "tests/game/app/program_run.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using apptest::Boomgrid;
using apptest::ProgramRun;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SavedProgressTest : public apptest::DataFolderTest {
  protected:
    SavedProgressTest() : DataFolderTest("boomgrid-saved-") {}

    // Checks the exit code with EXPECT because the fatal ASSERT form cannot be used in a function
    // that returns a value; the caller gets the run even after a failure.
    ProgramRun Run(const std::string& arguments) {
        ProgramRun run = Boomgrid("--headless --data-dir '" + dataDir.string() + "' " + arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }

    /// Writes the texts into the save, as a player's earlier runs would have.
    void Save(const std::map<std::string, std::string>& texts) {
        auto prefs = engine::SqlitePreferences::Open(dataDir / "prefs.sqlite3");
        for (const auto& [key, text] : texts) {
            prefs->SetString(key, text);
        }
    }

    /// Every row of the save's table.
    std::map<std::string, std::string> Rows() {
        std::map<std::string, std::string> rows;
        sqlite3* db = nullptr;
        // Opening read-only never creates the file, so a missing save fails here instead of
        // passing for an empty one.
        EXPECT_EQ(sqlite3_open_v2((dataDir / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* query = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &query, nullptr), SQLITE_OK);
        while (sqlite3_step(query) == SQLITE_ROW) {
            // The column pointers hold only until the next step, so the texts are copied into the
            // map at once.
            rows.emplace(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                         reinterpret_cast<const char*>(sqlite3_column_text(query, 1)));
        }
        // The statement goes before the connection, which SQLite refuses to close while a
        // statement is still open.
        sqlite3_finalize(query);
        sqlite3_close(db);
        return rows;
    }

    std::string Log() const {
        std::stringstream text;
        // The temporary file stream lives until the end of this statement, long enough for its
        // buffer to be copied.
        text << std::ifstream(dataDir / "boomgrid.log").rdbuf();
        return text.str();
    }
};

TEST_F(SavedProgressTest, AFirstStartWritesNothing) {
    Run("--max-seconds 5");
    // The table must exist and hold no rows: a missing table would already fail the query in Rows.
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(SavedProgressTest, ALevelPoursTheBoughtBoostersAndLeavesTheShieldsAndSkins) {
    const std::map<std::string, std::string> skins = {
        {"skin_data", R"({"currentCharacterSkin":3,"ownedSkins":[0,3]})"},
        {"skin_bomb_data", R"({"currentBombSkin":6,"ownedSkins":[0,6]})"},
    };
    Save(skins);
    // Adds to the skins saved just before, which stay in place under their own keys.
    Save({{"shop_booster", R"({"boosters":{"Fire":1,"Heart":4,"Shield":2}})"}});
    Run("--level 0 --max-seconds 0.5");
    std::map<std::string, std::string> expected = skins;
    // Fire goes from 1 to 0 and Heart from 4 to 0, whatever the amount, while Shield keeps its 2.
    expected.emplace("shop_booster", R"({"boosters":{"Fire":0,"Heart":0,"Shield":2}})");
    // Comparing the whole table also catches a changed skin record or an extra key.
    EXPECT_EQ(Rows(), expected);
}

TEST_F(SavedProgressTest, AHeroSkinThisBuildDoesNotKnowIsReportedAndKept) {
    const std::string damaged = R"({"currentCharacterSkin":12,"ownedSkins":[0,12]})";
    Save({{"skin_data", damaged}});
    Run("--level 0 --max-seconds 0.5");
    // The unreadable text must survive unchanged under the key with ".corrupt" added; if that row
    // is absent, the lookup gives an empty string and the comparison fails.
    EXPECT_EQ(Rows()["skin_data.corrupt"], damaged);
    EXPECT_THAT(Log(), HasSubstr("[error] Data store: the record under \"skin_data\" cannot be read"));
}

}  // namespace
}  // namespace game
