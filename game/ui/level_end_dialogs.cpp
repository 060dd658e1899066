/*
 * Turns the buttons of the two dialogs into a Result number passed to Hide, and keeps no other
 * record of the choice. Close and Back share one handler in each dialog, so leaving either way
 * counts as giving up. The ads buttons hide nothing at once: they leave that to the callback given
 * to RewardedAd.
 */
#include "game/ui/level_end_dialogs.h"

#include <string>

#include "game/services/ads_manager.h"
#include "game/services/analytics_screen.h"
#include "game/ui/rewarded_ad.h"

namespace game {

LevelFailedDialog::LevelFailedDialog(engine::Node& node, engine::Canvas& canvas)
    : Dialog(node, canvas, std::string(AnalyticsScreen::LevelFailedDialog)),
      _ads(OptionalService<IAdsManager>()) {
    Bind("Close", "close", "OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
    Bind("Buy", "buy", "OnBuyButtonPressed", [this] { OnBuyButtonPressed(); });
    Bind("Ads", "ads", "OnAdsButtonPressed", [this] { OnAdsButtonPressed(); });
    SetBackAction([this] { OnCloseButtonPressed(); });
}

void LevelFailedDialog::OnCloseButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::Fail));
}

void LevelFailedDialog::OnBuyButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::Buy));
}

void LevelFailedDialog::OnAdsButtonPressed() {
    // Hide sits in the callback and not after Play, because a press alone must not report Revive.
    RewardedAd::Play(*this, _ads, [this] { Hide(static_cast<std::int32_t>(Result::Revive)); });
}

// The numbers differ from LevelFailedDialog's: 1 is Fail there but ReplayTicket here, so a result
// must be read with the enum of the dialog that gave it.
LevelTimeOutDialog::LevelTimeOutDialog(engine::Node& node, engine::Canvas& canvas)
    : Dialog(node, canvas, std::string(AnalyticsScreen::LevelTimeOutDialog)),
      _ads(OptionalService<IAdsManager>()) {
    Bind("Close", "close", "OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
    Bind("Replay", "replay", "OnReplayButtonPressed", [this] { OnReplayButtonPressed(); });
    Bind("Ads", "ads", "OnAdsButtonPressed", [this] { OnAdsButtonPressed(); });
    SetBackAction([this] { OnCloseButtonPressed(); });
}

void LevelTimeOutDialog::OnCloseButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::Fail));
}

void LevelTimeOutDialog::OnReplayButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::ReplayTicket));
}

void LevelTimeOutDialog::OnAdsButtonPressed() {
    RewardedAd::Play(*this, _ads, [this] { Hide(static_cast<std::int32_t>(Result::WatchAds)); });
}

}  // namespace game
