// The dialogs' reports reach the registered analytics and log services, once the hooks are connected;
// with no services nothing is hooked.
#include "game/app/service_hooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/log_manager.h"
#include "framework/core/service_locator.h"
#include "game/ui/dialog_events.h"
#include "tests/framework/analytics/recording_analytics.h"

namespace game {
namespace {

class RecordingLog : public brenvik::ILogManager {
  public:
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(true); }
    void Destroy() override {}
    std::vector<std::string> lines;

  protected:
    void Write(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
               int32_t sourceLineNumber) override {
        lines.push_back(FormatLine(message, memberName, sourceFilePath, sourceLineNumber));
    }
};

class ServiceHooksTest : public ::testing::Test {
  protected:
    void TearDown() override {
        ServiceHooks::Disconnect();
        brenvik::ServiceLocator::ResetForTests();
    }
};

TEST_F(ServiceHooksTest, DialogReportsReachTheRegisteredServices) {
    auto analytics = std::make_shared<brenvik::testing::RecordingAnalytics>();
    auto log = std::make_shared<RecordingLog>();
    brenvik::ServiceLocator::Provide(std::shared_ptr<brenvik::IAnalyticsManager>(analytics));
    brenvik::ServiceLocator::Provide(std::shared_ptr<brenvik::ILogManager>(log));
    ServiceHooks::Connect();

    const DialogEvents& events = DialogEvents::Current();
    events.screenShown("not_enough_dialog");
    events.handled("OnCloseButtonPressed");
    events.clicked("close");
    events.screenGone("not_enough_dialog");
    EXPECT_EQ(analytics->lines,
              (std::vector<std::string>{"current_screen = not_enough_dialog", "[track_click] [button=close]",
                                        "current_screen = null"}));
    ASSERT_EQ(log->lines.size(), 1u);
    // The handler's name, with no message after it.
    EXPECT_TRUE(log->lines[0].ends_with(": OnCloseButtonPressed")) << log->lines[0];
}

// `ads next` on the inert ads service is tried end to end by the scripts (tests/scripts).
TEST_F(ServiceHooksTest, WithoutServicesNothingIsHooked) {
    ServiceHooks::Connect();
    const DialogEvents& events = DialogEvents::Current();
    EXPECT_FALSE(events.screenShown || events.screenGone || events.clicked || events.handled);
}

}  // namespace
}  // namespace game
