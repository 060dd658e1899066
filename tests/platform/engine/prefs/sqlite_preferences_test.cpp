/*
 * Tests the SQLite store against real files: texts must survive reopening, a file that cannot be
 * used must be moved aside and replaced, and a killed writer must leave whole values.
 * SqlitePreferences::Open is called directly where a store or an exception is expected, and
 * OpenPreferences where failure should end in a memory store with a logged error. The fixture
 * gives a test its own folder. Two helpers fork a child process, one to drop privileges and one to
 * be killed, and the parent learns the outcome through an exit code or a pipe.
 */
#include "platform/engine/prefs/sqlite_preferences.h"

#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/log_capture.h"
#include "platform/engine/prefs/memory_preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string, so comparing it with the original content fails instead
// of throwing.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Builds a database file by hand, the way some other program might have left it.
void MakeDatabase(const fs::path& file, const char* sql, const char* more = "") {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    ASSERT_EQ(sqlite3_exec(db, more, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The game's own table, written the way the game writes it, with a record in it.
constexpr const char* kCraftedPrefs =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "INSERT INTO prefs VALUES('level_data', '{\"currentLevel\":3}');";

std::vector<fs::path> BrokenFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Matches the companion files as well, such as those ending in -wal.
        if (entry.path().filename().string().find(".broken-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class SqlitePreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep test processes that run side by side out of each other's
        // folders.
        _dir = fs::temp_directory_path() / ("boomgrid-prefs-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        // The data folder is not created here, so Open has to make the missing folders itself.
        _file = _dir / "data" / "prefs.sqlite3";
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path _dir;
    fs::path _file;
};

TEST_F(SqlitePreferencesTest, TextsSurviveReopeningExactlyAsStored) {
    // The texts with a NUL inside are built with an explicit length, since a plain literal would
    // end at the NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"store_manager", "{\"balances\":{\"gold\":1200,\"gem\":40}}"},
        {"quote's \"key\"", "'); DROP TABLE prefs; --"},
        {"empty", ""},
        {"unicode ключ", "金币 🪙"},
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
        {"large", std::string(200'000, 'z')},
    };
    {
        auto prefs = SqlitePreferences::Open(_file);
        for (const auto& [key, value] : cases) {
            prefs->SetString(key, "first");
            prefs->SetString(key, value);
        }
    }
    auto prefs = SqlitePreferences::Open(_file);
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(prefs->GetString(key, "fallback"), value) << key;
    }
    EXPECT_EQ(prefs->GetString("never written", "fallback"), "fallback");
    // A key cut at its NUL would have been stored as nul and found here.
    EXPECT_EQ(prefs->GetString("nul", "fallback"), "fallback");
}

// A real store with enough data to span several pages.
constexpr const char* kRealPrefs =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "INSERT INTO prefs VALUES('a', hex(randomblob(20000)));";

struct DamagedCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

TEST_F(SqlitePreferencesTest, UnreadableFileIsMovedAsideKeptIntactAndReplaced) {
    const std::vector<DamagedCase> cases = {
        {"text", [](const fs::path& f) { WriteBytes(f, "level_data={\"currentLevel\":3}\n"); }},
        {"random bytes", [](const fs::path& f) { WriteBytes(f, std::string(5000, '\x9c')); }},
        {"cut inside a page",
         [](const fs::path& f) {
             MakeDatabase(f, kRealPrefs);
             // With pages of 4096 bytes, half the file plus 100 always ends inside a page: twelve
             // pages would leave 24576 + 100 bytes.
             fs::resize_file(f, fs::file_size(f) / 2 + 100);
         }},
        {"cut at a page boundary",
         [](const fs::path& f) {
             MakeDatabase(f, kRealPrefs);
             // Keeps two whole pages of SQLite's default 4096 bytes; what is left is intact and
             // only the rest is missing.
             fs::resize_file(f, 2 * 4096);
         }},
        {"other program's database",
         [](const fs::path& f) { MakeDatabase(f, "CREATE TABLE scores(name TEXT, points INT)"); }},
        {"prefs of another shape",
         [](const fs::path& f) { MakeDatabase(f, "CREATE TABLE prefs(key, value)"); }},
        // Our table with something beside it that would run code of its own on the first write.
        {"trigger",
         [](const fs::path& f) {
             MakeDatabase(f, kCraftedPrefs,
                          "CREATE TRIGGER t AFTER INSERT ON "
                          "prefs BEGIN DELETE FROM prefs; END");
         }},
        {"view",
         [](const fs::path& f) { MakeDatabase(f, kCraftedPrefs, "CREATE VIEW v AS SELECT * FROM prefs"); }},
        {"extra table", [](const fs::path& f) { MakeDatabase(f, kCraftedPrefs, "CREATE TABLE log(line)"); }},
        {"index on an expression",
         [](const fs::path& f) { MakeDatabase(f, kCraftedPrefs, "CREATE INDEX i ON prefs(length(value))"); }},
        {"prefs with a check",
         [](const fs::path& f) {
             // The shape matches but for the check, which would refuse the five letters of "fresh"
             // written below.
             MakeDatabase(
                 f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL CHECK(length(value) < 5))");
         }},
        {"name with a line break",
         [](const fs::path& f) { MakeDatabase(f, kCraftedPrefs, "CREATE TABLE \"x\n[error] forged\"(a)"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_dir);
        fs::create_directories(_file.parent_path());
        c.make(_file);
        // A journal left beside the file must move with it, or it would lie next to the
        // replacement and could be taken for its own.
        WriteBytes(fs::path(_file.string() + "-wal"), "stale journal");
        const std::string original = ReadBytes(_file);
        LogCapture log;

        auto prefs = SqlitePreferences::Open(_file);

        // The cut databases were made with a value under this key, so the fallback shows that a
        // new store was started.
        EXPECT_EQ(prefs->GetString("a", "empty"), "empty");
        prefs->SetString("a", "fresh");
        fs::path aside;
        for (const auto& path : BrokenFiles(_file.parent_path())) {
            if (!path.string().ends_with("-wal") && !path.string().ends_with("-shm")) {
                EXPECT_TRUE(aside.empty()) << "moved aside twice";
                aside = path;
            }
        }
        EXPECT_EQ(ReadBytes(aside), original);
        EXPECT_EQ(ReadBytes(fs::path(aside.string() + "-wal")), "stale journal");
        EXPECT_EQ(log.Count(LogKind::Error), 1u);
        EXPECT_TRUE(log.Contains(LogKind::Error, _file.string()));
        EXPECT_TRUE(log.Contains(LogKind::Error, aside.string()));
        // The last case has a line break in a table name; copied raw, it would start a second log
        // line that looks like an entry of its own.
        EXPECT_FALSE(log.Contains(LogKind::Error, "\n"));
    }
    // The replacement is a proper store: it opens again without complaint.
    LogCapture log;
    EXPECT_EQ(SqlitePreferences::Open(_file)->GetString("a", ""), "fresh");
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
}

TEST_F(SqlitePreferencesTest, FolderInTheWayIsMovedAsideToo) {
    fs::create_directories(_file / "inside");
    LogCapture log;
    auto prefs = SqlitePreferences::Open(_file);
    prefs->SetString("k", "v");
    ASSERT_EQ(BrokenFiles(_file.parent_path()).size(), 1u);
    EXPECT_TRUE(fs::exists(BrokenFiles(_file.parent_path())[0] / "inside"));
}

TEST_F(SqlitePreferencesTest, UnwritableFolderFallsBackToMemoryAndSaysProgressIsNotSaved) {
    fs::create_directories(_dir);
    WriteBytes(_dir / "data", "a file where the folder should be");
    EXPECT_THROW(SqlitePreferences::Open(_file), std::runtime_error);

    LogCapture log;
    std::shared_ptr<IPreferences> prefs = OpenPreferences(_file);

    ASSERT_NE(dynamic_cast<MemoryPreferences*>(prefs.get()), nullptr);
    prefs->SetString("k", "v");
    EXPECT_EQ(prefs->GetString("k", ""), "v");
    EXPECT_TRUE(log.Contains(LogKind::Error, _file.string()));
    EXPECT_TRUE(log.Contains(LogKind::Error, "progress will not be saved"));
    EXPECT_EQ(ReadBytes(_dir / "data"), "a file where the folder should be");
}

// Runs `check` in a child process that may not read what root could: as root (where permissions do
// not stop reads) the child first becomes the unprivileged user "nobody". Answers the child's exit
// code, or 77 when it could not drop its privileges.
int InChildThatObeysPermissions(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // Groups go first, because after setuid the process may no longer change them. An ordinary
        // user skips all of this.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(77);
        }
        // _exit skips the destructors, exit handlers and buffered output copied from the parent,
        // so the child neither cleans up the parent's folder nor prints its results twice.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal gives 128, so a crash cannot pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

TEST_F(SqlitePreferencesTest, FileThatMayNotBeReadIsLeftAloneAndProgressIsNotSaved) {
    {
        auto prefs = SqlitePreferences::Open(_file);
        prefs->SetString("level_data", "{\"currentLevel\":3}");
    }
    const std::string original = ReadBytes(_file);
    // The folder is the player's to write in, so moving the file aside would succeed.
    fs::permissions(_dir, fs::perms::all);
    fs::permissions(_file.parent_path(), fs::perms::all);
    fs::permissions(_file, fs::perms::none);

    const int result = InChildThatObeysPermissions([this] {
        // The log is captured in the child's memory, so the checks run there and only a yes or no
        // comes back.
        LogCapture log;
        std::shared_ptr<IPreferences> prefs = OpenPreferences(_file);
        const bool inMemory = dynamic_cast<MemoryPreferences*>(prefs.get()) != nullptr;
        const bool told = log.Contains(LogKind::Error, _file.string()) &&
                          log.Contains(LogKind::Error, "Permission denied") &&
                          log.Contains(LogKind::Error, "progress will not be saved");
        return inMemory && told;
    });
    if (result == 77) {
        GTEST_SKIP() << "cannot drop root's privileges here, and root may read any file";
    }
    EXPECT_EQ(result, 0) << "expected a memory store and one error saying why";
    // The parent may be an ordinary user too and needs read permission back to compare the bytes.
    fs::permissions(_file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(_file), original);
    EXPECT_TRUE(BrokenFiles(_file.parent_path()).empty());
}

// Write number w puts Text(w) under key w % kKeys; a reader can tell from a value which write made it.
constexpr int kKeys = 8;
constexpr int kWritesPerRound = 200;

// Write 1003 goes to key3, since 1003 % 8 is 3.
std::string Key(int write) {
    return "key" + std::to_string(write % kKeys);
}

// Text(1003) is "1003:" followed by 7500 times the letter p, from 3000 + 3 * 1500 and 1003 % 26 =
// 15.
std::string Text(int write) {
    // Values of a few pages each, so a torn write would show as a mixed or cut text.
    return std::to_string(write) + ":" +
           std::string(3000 + (write % 5) * 1500, static_cast<char>('a' + write % 26));
}

int WriteOf(const std::string& text) {
    // A lost key reads as "missing", which holds no number, so stoi throws and the test fails.
    int write = std::stoi(text.substr(0, text.find(':')));
    EXPECT_EQ(text, Text(write)) << "torn value";
    return write;
}

// Runs a writer process and kills it after it reported `reportsBeforeKill` saved writes.
// Answers how many writes it reported.
int RunAndKillWriter(const fs::path& file, int firstWrite, int reportsBeforeKill) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        try {
            // Opened after the fork, since an SQLite connection must not be carried into a child
            // process.
            auto prefs = SqlitePreferences::Open(file);
            for (int w = firstWrite; w < firstWrite + kWritesPerRound; ++w) {
                prefs->SetString(Key(w), Text(w));
                char done = 1;
                // Sent only after SetString returned, so a byte received stands for a finished
                // write.
                if (write(pipeEnds[1], &done, 1) != 1) {
                    _exit(3);
                }
            }
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    // If the parent kept its own write end open, read would never see the end of the pipe when the
    // child stops early.
    close(pipeEnds[1]);
    int reported = 0;
    char byte;
    while (reported < reportsBeforeKill && read(pipeEnds[0], &byte, 1) == 1) {
        ++reported;
    }
    // The child may be anywhere in a later write by now, so the count returned is a lower bound.
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the caller opens the file.
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    return reported;
}

TEST_F(SqlitePreferencesTest, KilledWriterLeavesEveryKeyOldOrNew) {
    {
        auto prefs = SqlitePreferences::Open(_file);
        for (int w = 0; w < kKeys; ++w) {
            prefs->SetString(Key(w), Text(w));
        }
    }
    std::vector<int> last(kKeys);
    for (int k = 0; k < kKeys; ++k) {
        last[k] = k;
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    for (int round = 0; round < 5; ++round) {
        // Rounds use 1000 to 1199, 2000 to 2199 and so on, so a write number belongs to one round
        // only.
        const int first = (round + 1) * 1000;
        const int reported = RunAndKillWriter(
            _file, first, std::uniform_int_distribution<int>(0, kWritesPerRound - 1)(random));

        LogCapture log;
        auto prefs = SqlitePreferences::Open(_file);
        // A kill is not damage: the store must open without an error and nothing may be moved
        // aside.
        EXPECT_EQ(log.Count(LogKind::Error), 0u);
        std::vector<int> seen(kKeys);
        // Stands for no write of this round, which makes the count below 0.
        int newest = first - 1;
        for (int k = 0; k < kKeys; ++k) {
            seen[k] = WriteOf(prefs->GetString(Key(k), "missing"));
            EXPECT_TRUE(seen[k] == last[k] || (seen[k] >= first && seen[k] % kKeys == k)) << "key " << k;
            newest = std::max(newest, seen[k]);
        }
        // Writes land in order: everything up to the newest write seen is there, and nothing after.
        EXPECT_GE(newest - first + 1, reported);
        for (int k = 0; k < kKeys; ++k) {
            int expected = last[k];
            // If the newest is 1009, keys 0 and 1 must hold 1008 and 1009, and keys 2 to 7 must
            // hold 1002 to 1007; an older value there would mean a lost write.
            for (int w = first; w <= newest; ++w) {
                if (w % kKeys == k) {
                    expected = w;
                }
            }
            EXPECT_EQ(seen[k], expected) << "key " << k;
        }
        last = seen;
    }
    EXPECT_TRUE(BrokenFiles(_file.parent_path()).empty());
}

}  // namespace
}  // namespace engine
