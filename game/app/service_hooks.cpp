#include "game/app/service_hooks.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/log_manager.h"
#include "game/app/script_runner.h"
#include "game/play/level_scene.h"
#include "game/services/ad_removal_ads_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/click_event.h"
#include "game/services/null_ads_manager.h"
#include "game/services/registered_service.h"
#include "game/ui/dialog_events.h"
#include "game/ui/not_enough_coin_gem_dialog.h"

namespace game {

void ServiceHooks::Connect() {
    // The hooks hold the services weakly: they outlive every screen, and must neither keep a service
    // alive past the registry nor reach one that is gone (dialogs destroyed as the program ends).
    DialogEvents& events = DialogEvents::Current();
    if (std::weak_ptr<brenvik::IAnalyticsManager> analytics = RegisteredService<brenvik::IAnalyticsManager>();
        !analytics.expired()) {
        events.screenShown = [analytics](std::string_view screen) {
            if (auto service = analytics.lock()) {
                service->PushScreen(screen);
            }
        };
        events.screenGone = [analytics](std::string_view) {
            if (auto service = analytics.lock()) {
                service->PopScreen();
            }
        };
        events.clicked = [analytics](std::string_view button) {
            if (auto service = analytics.lock()) {
                service->LogEvent(ClickEvent(std::string(button)));
            }
        };
    }
    if (std::weak_ptr<brenvik::ILogManager> log = RegisteredService<brenvik::ILogManager>(); !log.expired()) {
        // The handler's own name stands where the calling function's name would.
        events.handled = [log](std::string_view handler) {
            if (auto service = log.lock()) {
                service->Log("", handler);
            }
        };
    }
    // Only the inert ads service can be told its next answer; a real one shows real ads. It may
    // stand behind the ad-removal wrapper.
    std::shared_ptr<IAdsManager> registeredAds = RegisteredService<IAdsManager>();
    if (auto wrapper = std::dynamic_pointer_cast<AdRemovalAdsManager>(registeredAds)) {
        registeredAds = wrapper->Inner();
    }
    if (std::weak_ptr<NullAdsManager> ads = std::dynamic_pointer_cast<NullAdsManager>(registeredAds);
        !ads.expired()) {
        ScriptRunner::SetNextAdHandler([ads](std::string_view word) {
            const auto result = NullAdsManager::ParseScriptedResult(word);
            auto service = ads.lock();
            if (!result || !service) {
                return false;
            }
            service->SetNextRewardedResult(*result);
            return true;
        });
    }
    ConnectNotEnoughDialog();
}

void ServiceHooks::ConnectNotEnoughDialog() {
    // The level screen asks for gold through the not-enough dialog's coin form and hears its result
    // (close, go to the shop, an ad watched for gold); it shows the reward itself.
    LevelScene::SetNotEnoughHook(
        [](engine::Canvas& canvas, LevelScene::NotEnoughFor, std::function<void(std::int32_t)> done) {
            NotEnoughCoinGemDialog& dialog = NotEnoughCoinGemDialog::Show(canvas);
            dialog.SetType(NotEnoughCoinGemDialog::DialogType::NotEnoughCoin);
            dialog.SetDidHideCallback(std::move(done));
        });
}

void ServiceHooks::Disconnect() {
    LevelScene::SetNotEnoughHook({});
    DialogEvents::Current() = DialogEvents{};
    ScriptRunner::SetNextAdHandler({});
}

}  // namespace game
