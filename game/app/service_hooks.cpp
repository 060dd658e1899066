#include "game/app/service_hooks.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/log_manager.h"
#include "game/app/script_runner.h"
#include "game/services/ads_manager.h"
#include "game/services/click_event.h"
#include "game/services/null_ads_manager.h"
#include "game/services/registered_service.h"
#include "game/ui/dialog_events.h"

namespace game {

void ServiceHooks::Connect() {
    DialogEvents& events = DialogEvents::Current();
    if (auto analytics = RegisteredService<brenvik::IAnalyticsManager>()) {
        events.screenShown = [analytics](std::string_view screen) { analytics->PushScreen(screen); };
        events.screenGone = [analytics](std::string_view) { analytics->PopScreen(); };
        events.clicked = [analytics](std::string_view button) {
            analytics->LogEvent(ClickEvent(std::string(button)));
        };
    }
    if (auto log = RegisteredService<brenvik::ILogManager>()) {
        // The handler's own name stands where the calling function's name would.
        events.handled = [log](std::string_view handler) { log->Log("", handler); };
    }
    // Only the inert ads service can be told its next answer; a real one shows real ads.
    if (auto ads = std::dynamic_pointer_cast<NullAdsManager>(RegisteredService<IAdsManager>())) {
        ScriptRunner::SetNextAdHandler([ads](std::string_view word) {
            const auto result = NullAdsManager::ParseScriptedResult(word);
            if (!result) {
                return false;
            }
            ads->SetNextRewardedResult(*result);
            return true;
        });
    }
}

void ServiceHooks::Disconnect() {
    DialogEvents::Current() = DialogEvents{};
    ScriptRunner::SetNextAdHandler({});
}

}  // namespace game
