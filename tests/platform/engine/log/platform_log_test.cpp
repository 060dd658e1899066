/*
 * Exercises the process-wide PlatformLog through its two outputs: the log file in a temporary
 * folder and the entries a LogCapture records in memory. Configure picks the folder and the
 * minimum kind for the file, while captures see entries whatever that minimum is. Because the log
 * is shared by the whole process, the fixture resets it after each test. Tests that expect an
 * error from Configure create their capture first, or the entry would be missed.
 */
#include "platform/engine/log/platform_log.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/log_capture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Returns the whole file unchanged, or an empty string if it can't be opened, so a missing log
// shows up as a failed text search.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlatformLogTest : public ::testing::Test {
  protected:
    // Process id and test name keep tests that run at the same time out of each other's folders.
    // Removing the folder first clears anything left by an earlier run with the same id.
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("boomgrid-log-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
    }
    void TearDown() override {
        // Points the log away from the folder before it is deleted, so later tests don't inherit
        // this test's file or minimum kind.
        PlatformLog::Configure({}, LogKind::Info);
        fs::remove_all(_dir);
    }

    fs::path _dir;
};

TEST_F(PlatformLogTest, CaptureSeesEveryKindWithTheMessageUnchanged) {
    LogCapture capture;
    // Braces and percent signs would be altered or rejected if the message were treated as a
    // format string.
    PlatformLog::Error("disk {} full");
    PlatformLog::Warning("low memory 100%");
    PlatformLog::Info("level 3 loaded");
    PlatformLog::Exception("boom\n  at Foo()\n  at Bar()");

    // Stops the test on a wrong count, since the lines below index into the entries.
    ASSERT_EQ(capture.Entries().size(), 4u);
    EXPECT_EQ(capture.Entries()[0].kind, LogKind::Error);
    EXPECT_EQ(capture.Entries()[0].message, "disk {} full");
    EXPECT_EQ(capture.Entries()[1].message, "low memory 100%");
    EXPECT_EQ(capture.Entries()[3].kind, LogKind::Exception);
    EXPECT_EQ(capture.Entries()[3].message, "boom\n  at Foo()\n  at Bar()");
    EXPECT_EQ(capture.Count(LogKind::Info), 1u);
    EXPECT_TRUE(capture.Contains(LogKind::Warning, "memory"));
    EXPECT_FALSE(capture.Contains(LogKind::Error, "memory"));

    capture.Clear();
    EXPECT_TRUE(capture.Entries().empty());
}

// A capture records from its construction to its destruction, so the inner one misses the second
// message while the outer one holds both.
TEST_F(PlatformLogTest, NestedCapturesBothRecordAndStopWhenGone) {
    LogCapture outer;
    {
        LogCapture inner;
        PlatformLog::Info("both");
        EXPECT_EQ(inner.Entries().size(), 1u);
    }
    PlatformLog::Info("outer only");
    EXPECT_EQ(outer.Entries().size(), 2u);
}

TEST_F(PlatformLogTest, FileHoldsEntriesFromTheMinimumUpAndMarksExceptions) {
    PlatformLog::Configure(_dir, LogKind::Warning);
    LogCapture capture;
    PlatformLog::Info("quiet detail");
    PlatformLog::Warning("first warning");
    PlatformLog::Exception("thrown here");

    EXPECT_EQ(PlatformLog::File(), _dir / "boomgrid.log");
    std::string text = ReadFile(_dir / "boomgrid.log");
    EXPECT_EQ(text.find("quiet detail"), std::string::npos);
    EXPECT_NE(text.find("[warning] first warning"), std::string::npos);
    EXPECT_NE(text.find("[exception] thrown here"), std::string::npos);
    // Tests must not depend on the app's log level: the capture still sees the skipped entry.
    EXPECT_TRUE(capture.Contains(LogKind::Info, "quiet detail"));
}

TEST_F(PlatformLogTest, UnwritableDataFolderFallsBackToTheConsoleAndSaysSo) {
    fs::create_directories(_dir);
    // A regular file in the middle of the path makes creating the folder fail even for a user whom
    // permissions wouldn't stop.
    std::ofstream(_dir / "not-a-folder") << "x";
    LogCapture capture;

    PlatformLog::Configure(_dir / "not-a-folder" / "data", LogKind::Info);

    EXPECT_TRUE(PlatformLog::File().empty());
    EXPECT_TRUE(capture.Contains(LogKind::Error, (_dir / "not-a-folder" / "data" / "boomgrid.log").string()));
    PlatformLog::Info("still logging");
    EXPECT_TRUE(capture.Contains(LogKind::Info, "still logging"));
}

TEST_F(PlatformLogTest, ALogThatIsNotARegularFileIsRefusedWithoutWaiting) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
        // Opening a FIFO for writing would wait for a reader that never comes.
        {"fifo", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"device", [](const fs::path& file) { fs::create_symlink("/dev/null", file); }},
        {"folder", [](const fs::path& file) { fs::create_directories(file); }},
    };
    // Each case starts with an empty folder and puts its odd entry where the log file would go,
    // before Configure tries to open it.
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        const fs::path file = _dir / "boomgrid.log";
        make(file);
        LogCapture capture;

        PlatformLog::Configure(_dir, LogKind::Info);

        EXPECT_TRUE(PlatformLog::File().empty());
        EXPECT_TRUE(capture.Contains(LogKind::Error, "Cannot open log file " + file.string()));
        PlatformLog::Info("still logging");
        EXPECT_TRUE(capture.Contains(LogKind::Info, "still logging"));
    }
}

TEST_F(PlatformLogTest, FileRotatesAndKeepsAtMostThreeFiles) {
    // The console is switched off to keep 5000 long lines out of the test output.
    PlatformLog::Configure(_dir, LogKind::Info, /*console=*/false);
    const std::string line(1000, 'x');
    // Writes at least 5,000,000 bytes, more than the 3,145,728 that three files of 1 MiB can hold,
    // so the oldest entries must be dropped.
    for (int i = 0; i < 5000; ++i) {
        PlatformLog::Info(line);
    }

    int files = 0;
    for (const auto& entry : fs::directory_iterator(_dir)) {
        ++files;
        EXPECT_LE(fs::file_size(entry.path()), 1024u * 1024u) << entry.path();
    }
    EXPECT_EQ(files, 3);
}

TEST_F(PlatformLogTest, EntriesFromManyThreadsAreAllRecorded) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) {
                PlatformLog::Warning("thread " + std::to_string(t));
            }
        });
    }
    for (auto& thread : threads) {
        // Joining first ensures that all 4 * 100 entries have been logged before they are counted.
        thread.join();
    }
    EXPECT_EQ(capture.Count(LogKind::Warning), 400u);
}

}  // namespace
}  // namespace engine
