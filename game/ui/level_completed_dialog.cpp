/*
 * Turns a level index and a boss flag into the dialog's texts and reward panel, and pays the
 * reward when a button ends the dialog. The constructor and both setters redraw through Refresh,
 * so the setters can be called in either order. Both buttons lead to PayReward and then Hide with
 * their own Result; a service that is null just skips its part of the reward.
 */
#include "game/ui/level_completed_dialog.h"

#include <fmt/format.h>

#include "game/services/ads_manager.h"
#include "game/services/analytics_screen.h"
#include "game/services/booster_type.h"
#include "game/services/shop_booster_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/rewarded_ad.h"
#include "platform/engine/ui/label.h"

namespace game {

namespace {

constexpr std::int32_t kCompletedLevelsPerStage = 7;

}  // namespace

LevelCompletedDialog::LevelCompletedDialog(engine::Node& node, engine::Canvas& canvas)
    : Dialog(node, canvas, std::string(AnalyticsScreen::LevelCompletedDialog)),
      _ads(OptionalService<IAdsManager>()),
      _store(OptionalService<IStoreManager>()),
      _shopBoosters(OptionalService<IShopBoosterManager>()) {
    Bind("Ads", "ads", "OnAdsButtonPressed", [this] { OnAdsButtonPressed(); });
    Bind("Reject", "reject", "OnRejectButtonPressed", [this] { OnRejectButtonPressed(); });
    Refresh();
}

void LevelCompletedDialog::SetLevel(std::int32_t level) {
    _level = level;
    Refresh();
}

void LevelCompletedDialog::SetIsMapBoss(bool isMapBoss) {
    _isMapBoss = isMapBoss;
    Refresh();
}

std::string_view LevelCompletedDialog::TitleFor(bool isMapBoss) {
    return isMapBoss ? "STAGE COMPLETE" : "LEVEL COMPLETE";
}

// A stage holds seven levels and both numbers count from one: index 9 gives 9 / 7 + 1 = 2 and 9 %
// 7 + 1 = 3, so "2-3"; boss index 13 gives just "2".
std::string LevelCompletedDialog::ContentFor(std::int32_t level, bool isMapBoss) {
    const std::int32_t stage = level / kCompletedLevelsPerStage + 1;
    if (isMapBoss) {
        return fmt::format("{0}", stage);
    }
    return fmt::format("{0}-{1}", stage, level % kCompletedLevelsPerStage + 1);
}

void LevelCompletedDialog::Refresh() {
    Find<engine::Label>("Title").SetText(TitleFor(_isMapBoss));
    Find<engine::Label>("Content").SetText(ContentFor(_level, _isMapBoss));
    Find("BossReward").GetNode().SetActive(_isMapBoss);
    Find("NormalReward").GetNode().SetActive(!_isMapBoss);
}

// With a multiplier of 2 this adds 800 gold and 40 gems, and on a boss level asks for each booster
// with 2.
void LevelCompletedDialog::PayReward(std::int32_t multiplier) {
    if (_store) {
        _store->AddBalance("gold", REWARD_GOLD * multiplier);
        _store->AddBalance("gem", REWARD_GEM * multiplier);
    }
    if (_isMapBoss && _shopBoosters) {
        for (BoosterType type : {BoosterType::Heart, BoosterType::Shield, BoosterType::ThroughBomb,
                                 BoosterType::ThroughSoftBlock}) {
            _shopBoosters->BuyBooster(type, multiplier);
        }
    }
}

void LevelCompletedDialog::OnAdsButtonPressed() {
    RewardedAd::Play(*this, _ads, [this] {
        // The dialog may have stopped being active while the ad ran; paying then could hand out a
        // second reward.
        if (!IsActive()) {
            return;
        }
        PayReward(2);
        Hide(static_cast<std::int32_t>(Result::DoubleReward));
    });
}

void LevelCompletedDialog::OnRejectButtonPressed() {
    if (!IsActive()) {
        return;
    }
    PayReward(1);
    Hide(static_cast<std::int32_t>(Result::NormalReward));
}

}  // namespace game
