// The two dialogs of a lost level. The failed dialog (the hero died with time left) offers a revive
// for an ad watched to the end, a paid revive, or giving up; the time-out dialog (the clock reached
// zero) offers a free replay for an ad, a paid replay, or giving up. Neither pays anything itself:
// the level screen acts on the result.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/ui/dialog.h"

namespace game {

class IAdsManager;

class LevelFailedDialog : public Dialog {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/LevelFailedDialog";
    enum class Result : std::int32_t { Revive = 0, Fail = 1, Buy = 2 };

    static LevelFailedDialog& Show(engine::Canvas& canvas) {
        return ShowPrefab<LevelFailedDialog>(canvas, Prefab);
    }

    LevelFailedDialog(engine::Node& node, engine::Canvas& canvas);

    void OnCloseButtonPressed();
    void OnBuyButtonPressed();
    void OnAdsButtonPressed();

  private:
    std::shared_ptr<IAdsManager> _ads;
};

class LevelTimeOutDialog : public Dialog {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/LevelTimeOutDialog";
    enum class Result : std::int32_t { Fail = 0, ReplayTicket = 1, WatchAds = 2 };

    static LevelTimeOutDialog& Show(engine::Canvas& canvas) {
        return ShowPrefab<LevelTimeOutDialog>(canvas, Prefab);
    }

    LevelTimeOutDialog(engine::Node& node, engine::Canvas& canvas);

    void OnCloseButtonPressed();
    void OnReplayButtonPressed();
    void OnAdsButtonPressed();

  private:
    std::shared_ptr<IAdsManager> _ads;
};

}  // namespace game
