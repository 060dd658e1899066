/*
 * Checks how a log line is put together from a message and the place of the call. The formatter is
 * tested alone on a table of cases, then the null service is driven end to end and its lines are
 * read back from the captured engine log.
 */
#include "framework/analytics/log_manager.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/analytics/null_log_manager.h"
#include "platform/engine/log/log_capture.h"

namespace brenvik {
namespace {

TEST(LogManagerTest, ALineIsFileLineMemberAndTheMessageWhenThereIsOne) {
    struct Case {
        const char* message;
        const char* member;
        const char* path;
        int32_t line;
        const char* expected;
    };
    const Case cases[] = {
        {"text", "ShowRewardedAd", "/work/game/services/ads_manager.cpp", 57,
         "ads_manager.cpp:57: ShowRewardedAd: text"},
        {"", "LoadLevel", "Assets/Scripts/UI/LevelScene", 222, "LevelScene:222: LoadLevel"},
        {"x", "Run", "C:\\src\\main.cpp", 1, "main.cpp:1: Run: x"},
        {"bare", "F", "file.cpp", 0, "file.cpp:0: F: bare"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ILogManager::FormatLine(c.message, c.member, c.path, c.line), c.expected);
    }
}

// A function of its own, so that the place filled in for the omitted arguments has a known member
// name.
void WriteBreadcrumb(ILogManager& log) {
    log.Log("breadcrumb");
}

TEST(NullLogManagerTest, WritesInformationEntriesFromTheCallersPlace) {
    engine::LogCapture capture;
    NullLogManager log;
    EXPECT_TRUE(log.Initialize().Result());
    WriteBreadcrumb(log);
    log.Log("", "OnPauseButtonPressed", "Assets/Scripts/UI/LevelScene", 430);
    ASSERT_EQ(capture.Entries().size(), 2U);
    EXPECT_EQ(capture.Count(engine::LogKind::Info), 2U);
    // The line number is left open because it shifts with every edit above the call.
    EXPECT_THAT(capture.Entries()[0].message,
                ::testing::MatchesRegex("log_manager_test\\.cpp:[0-9]+: WriteBreadcrumb: breadcrumb"));
    EXPECT_EQ(capture.Entries()[1].message, "LevelScene:430: OnPauseButtonPressed");
}

}  // namespace
}  // namespace brenvik
