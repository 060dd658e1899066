/*
 * Shows one of four confirmation contents and closes itself after a fixed time. The constructor
 * collects the content nodes by type, SetType switches between them, and Update adds up frame
 * times until it calls Hide.
 */
#include "game/ui/reward_info_dialog.h"

#include "framework/core/audio_manager.h"
#include "framework/core/service_locator.h"

namespace game {

RewardInfoDialog& RewardInfoDialog::Show(engine::Canvas& canvas) {
    try {
        brenvik::ServiceLocator::Resolve<brenvik::IAudioManager>()->PlaySound(
            brenvik::AudioId(Audio::BuyingSuccess));
    } catch (const std::runtime_error&) {
        // No audio service (a test scene): silent.
    }
    return ShowPrefab<RewardInfoDialog>(canvas, Prefab);
}

RewardInfoDialog::RewardInfoDialog(engine::Node& node, engine::Canvas& canvas)
    : Dialog(node, canvas, "reward_info_dialog") {
    // Each DialogType needs a row here; a type without one would leave every content hidden.
    const std::pair<DialogType, const char*> contents[] = {
        {DialogType::RewardCoin, "CoinContent"},
        {DialogType::RewardGem, "GemContent"},
        {DialogType::RewardReviveByWatchAds, "ReviveByAdsContent"},
        {DialogType::RewardReviveByCoin, "ReviveByCoinContent"},
    };
    for (const auto& [type, name] : contents) {
        _contentLayers.push_back({type, &Find(name).GetNode()});
    }
    SetType(_type);
    // It counts its time on screen from the first frame.
    SetReceivesUpdates(true);
}

void RewardInfoDialog::SetType(DialogType type) {
    _type = type;
    for (const MapTypeLayer& content : _contentLayers) {
        content.layer->SetActive(content.type == type);
    }
}

void RewardInfoDialog::Update(float dt) {
    _elapsed += dt;
    // Closes on the first frame that reaches the limit: with frames of 0.5 s, the third one. The
    // reset keeps later updates from calling Hide again on each frame while the dialog is closing.
    if (_elapsed >= DISPLAY_TIME) {
        _elapsed = 0.0f;
        Hide(static_cast<std::int32_t>(Result::Close));
    }
}

}  // namespace game
