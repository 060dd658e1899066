// Shown when a level is won: "LEVEL COMPLETE" and the stage-level number ("2-3"), or on a boss
// level "STAGE COMPLETE" and the stage number alone, over the reward it pays. Reject pays the reward
// once; the ads button pays it twice after a rewarded ad watched to the end. The reward is 400 gold
// and 20 gems, and on a boss level also one Heart, Shield, ThroughBomb and ThroughSoftBlock booster
// each; it is paid before the dialog starts to close, so the bars count up while it shrinks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/ui/dialog.h"

namespace game {

class IAdsManager;
class IShopBoosterManager;
class IStoreManager;

class LevelCompletedDialog : public Dialog {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/LevelCompletedDialog";
    static constexpr std::int32_t REWARD_GOLD = 400;
    static constexpr std::int32_t REWARD_GEM = 20;
    enum class Result : std::int32_t { DoubleReward = 0, NormalReward = 1 };

    static LevelCompletedDialog& Show(engine::Canvas& canvas) {
        return ShowPrefab<LevelCompletedDialog>(canvas, Prefab);
    }

    LevelCompletedDialog(engine::Node& node, engine::Canvas& canvas);

    /// Zero-based level index; setting it, or IsMapBoss, refreshes the texts and the reward panel.
    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t level);
    bool IsMapBoss() const { return _isMapBoss; }
    void SetIsMapBoss(bool isMapBoss);

    /// The title and number the dialog shows for `level` (see above).
    static std::string_view TitleFor(bool isMapBoss);
    static std::string ContentFor(std::int32_t level, bool isMapBoss);

    void OnAdsButtonPressed();
    void OnRejectButtonPressed();

  private:
    void Refresh();
    void PayReward(std::int32_t multiplier);

    std::shared_ptr<IAdsManager> _ads;
    std::shared_ptr<IStoreManager> _store;
    std::shared_ptr<IShopBoosterManager> _shopBoosters;
    std::int32_t _level = 0;
    bool _isMapBoss = false;
};

}  // namespace game
