// A short confirmation of a reward or a revive: it shows the content of its type and closes by
// itself 1.5 s after it appeared (the 0.25 s of growing in count towards that), without any press.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/ui/dialog.h"

namespace game {

class RewardInfoDialog : public Dialog {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/RewardInfoDialog";
    static constexpr float DISPLAY_TIME = 1.5f;
    enum class DialogType : std::int32_t {
        RewardCoin = 0,
        RewardGem = 1,
        RewardReviveByWatchAds = 2,
        RewardReviveByCoin = 3,
    };
    enum class Result : std::int32_t { Close = 0 };

    /// Plays the BuyingSuccess sound, then builds the dialog on `canvas`; the opener sets its type.
    static RewardInfoDialog& Show(engine::Canvas& canvas);

    RewardInfoDialog(engine::Node& node, engine::Canvas& canvas);

    DialogType Type() const { return _type; }
    /// Shows exactly the content of `type`.
    void SetType(DialogType type);

    void Update(float dt) override;

  private:
    struct MapTypeLayer {
        DialogType type;
        engine::Node* layer;
    };

    std::vector<MapTypeLayer> _contentLayers;
    DialogType _type = DialogType::RewardCoin;
    float _elapsed = 0.0f;
};

}  // namespace game
