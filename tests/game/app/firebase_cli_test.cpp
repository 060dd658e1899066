// The game's start-up with the Firebase suite's stand-in, as a player's runs of the program meet it:
// the core's log lines, a core that cannot start, remote values over two runs, unusable server files,
// and the event dump.
#include <sqlite3.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/firebase/analytics_sink.h"
#include "tests/game/app/program_run.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using apptest::Boomgrid;
using apptest::ProgramRun;
using ::testing::HasSubstr;
using ::testing::Not;

// Runs the program on a data folder and learns what happened from the log, the preferences and the
// event dump it leaves there. Runs share that folder, so a second Run meets what the first one
// stored unless Fresh() comes between them.
class FirebaseStartupTest : public apptest::DataFolderTest {
  protected:
    FirebaseStartupTest() : DataFolderTest("boomgrid-firebase-cli-") {}

    /// An empty data folder, as on a new device.
    void Fresh() const {
        // This deletes the server file too, so Server() has to be called after Fresh(), not before
        // it.
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }

    ProgramRun Run(const std::string& arguments) const {
        // Six seconds leave room for the menu, which loads after a little more than three. The
        // quotes keep a path with spaces in one piece.
        ProgramRun run =
            Boomgrid("--headless --max-seconds 6 --data-dir '" + dataDir.string() + "' " + arguments);
        // An ASSERT would need a function that returns void, so a failed run is reported here and
        // still returned.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }
    std::string Log() const {
        std::stringstream text;
        // If the log cannot be opened nothing is copied, and the result is an empty string.
        text << std::ifstream(dataDir / "boomgrid.log").rdbuf();
        return text.str();
    }
    /// When the menu was loaded, from the log; -1 when it never was.
    double MenuSeconds() const {
        std::smatch match;
        // The match points into the searched string, so the log needs a variable that outlives the
        // search.
        const std::string log = Log();
        return std::regex_search(log, match, std::regex("MenuScene loaded at ([0-9.]+) s"))
                   ? std::stod(match[1])
                   : -1.0;
    }
    /// The stored remote-configuration record, or "(none)".
    std::string StoredFetchTime() const {
        std::string value = "(none)";
        sqlite3* db = nullptr;
        // Opening read-only never creates the database, so looking does not change what the run
        // left behind.
        sqlite3_open_v2((dataDir / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &query, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(query, 1, "brenvik_firebase_remote_config", -1, SQLITE_STATIC);
            if (sqlite3_step(query) == SQLITE_ROW) {
                // The text belongs to the statement, so it is copied before the statement is
                // finalized.
                value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
            }
        }
        // Both calls accept null, so this also works when no statement was prepared.
        sqlite3_finalize(query);
        sqlite3_close(db);
        return value;
    }
    // Writes the server file, replacing an earlier one, and returns the argument that makes a run
    // use it.
    std::string Server(const std::string& text) const {
        const fs::path file = dataDir / "server.json";
        std::ofstream(file) << text;
        return "--remote-config '" + file.string() + "'";
    }
};

TEST_F(FirebaseStartupTest, TheCoreStartsBeforeTheMenuAndAFailingOneDelaysItLessThanASecond) {
    Run("");
    const std::string log = Log();
    const size_t start = log.find("FirebaseManager: InitializeImpl");
    const size_t result = log.find("FirebaseManager: CheckAndFixDependenciesAsync result = Available");
    ASSERT_NE(start, std::string::npos) << log;
    ASSERT_NE(result, std::string::npos) << log;
    EXPECT_LT(start, result);
    EXPECT_LT(result, log.find("MenuScene loaded at"));
    const double usual = MenuSeconds();
    // A missing menu line would give -1 and fail here, so this also shows that the menu was
    // reached.
    EXPECT_GT(usual, 3.3);

    for (const char* failing : {"--firebase-status UnavailableOther", "--no-firebase"}) {
        Fresh();
        Run(failing);
        // The upper bound below would let -1 through, so this check has to go with it.
        EXPECT_GT(MenuSeconds(), 0.0) << failing;
        EXPECT_LE(MenuSeconds(), usual + 1.0) << failing;
        EXPECT_EQ(StoredFetchTime(), "(none)") << failing;
    }
    // Reads the log of the loop's last run, so --no-firebase has to stay last in that list.
    EXPECT_THAT(Log(), HasSubstr("Cannot find Firebase.FirebaseApp"));
    Fresh();
    // The server does offer values this time, yet with a failed core no fetch is stored and no
    // event is dumped.
    Run("--firebase-status UnavailableOther " + Server(R"({"values": {"ads_config": "{}"}})"));
    EXPECT_THAT(Log(), HasSubstr("FirebaseManager: CheckAndFixDependenciesAsync result = UnavailableOther"));
    EXPECT_THAT(Log(), HasSubstr("[error] Could not resolve all Firebase dependencies"));
    EXPECT_EQ(StoredFetchTime(), "(none)");
    EXPECT_EQ(Boomgrid("--analytics-dump --data-dir '" + dataDir.string() + "'").output, "");
}

TEST_F(FirebaseStartupTest, ALateFetchIsStoredByTheSecondRunAndAQuickOneByTheFirst) {
    const std::string slow =
        Server(R"({"values": {"ads_config": {"networks": []}}, "fetch_delay_ms": 3000})");
    const std::time_t before = std::time(nullptr);
    Run(slow);
    // Taken before the second run, so the stored time has to fall within the first one. That shows
    // the second run stores the fetch the first run made, with its original time.
    const std::time_t after = std::time(nullptr);
    EXPECT_EQ(StoredFetchTime(), "(none)");
    Run(slow);
    std::smatch match;
    const std::string stored = StoredFetchTime();
    // The whole record must match, so it may hold the fetch time and nothing else.
    ASSERT_TRUE(std::regex_match(stored, match, std::regex(R"(\{"fetch_time":([0-9]+)\})"))) << stored;
    EXPECT_GE(std::stoll(match[1]), before);
    EXPECT_LE(std::stoll(match[1]), after);

    // With the old record gone, a fetch of 300 ms has to be stored within a single run.
    Fresh();
    Run(Server(R"({"values": {"ads_config": "{}"}, "fetch_delay_ms": 300})"));
    EXPECT_THAT(StoredFetchTime(), HasSubstr("fetch_time"));
}

TEST_F(FirebaseStartupTest, AnUnusableServerFileStillReachesTheMenuWithOneErrorNamingIt) {
    for (const char* text : {"", "not json"}) {
        Fresh();
        Run(Server(text));
        EXPECT_GT(MenuSeconds(), 0.0) << text;
        const std::string log = Log();
        EXPECT_THAT(log, HasSubstr((dataDir / "server.json").string())) << text;
        // The first and the last "[error]" are at the same place unless the log has more than one.
        EXPECT_EQ(log.find("[error]"), log.rfind("[error]")) << log;
    }
    Fresh();
    // The file must not exist, so the argument is built by hand, as Server() would create it.
    Run("--remote-config '" + (dataDir / "missing.json").string() + "'");
    EXPECT_GT(MenuSeconds(), 0.0);
    EXPECT_THAT(Log(), HasSubstr("missing.json: cannot be read"));
}

TEST_F(FirebaseStartupTest, TheDumpPrintsOneJsonLinePerEventInSendOrder) {
    {
        // The inner block destroys the sink before the program opens the same database.
        firebase::AnalyticsSink sink(dataDir / "analytics.sqlite3");
        sink.Write(1.0, "ad_rewarded",
                   {{"result", std::string("completed")}, {"screen_name", std::string("menu")}});
        sink.Write(2.0, "track_play", {{"level", int64_t{3}}, {"flag", int64_t{1}}});
    }
    const ProgramRun dump = Boomgrid("--analytics-dump --data-dir '" + dataDir.string() + "'");
    EXPECT_EQ(dump.exitCode, 0);
    // The exact comparison covers the order of events and parameters, the unquoted numbers, and
    // the absence of other output.
    EXPECT_EQ(
        dump.output,
        "{\"name\":\"ad_rewarded\",\"parameters\":{\"result\":\"completed\",\"screen_name\":\"menu\"}}\n"
        "{\"name\":\"track_play\",\"parameters\":{\"level\":3,\"flag\":1}}\n");
    EXPECT_THAT(dump.output, Not(HasSubstr("[info]")));
}

}  // namespace
}  // namespace game
