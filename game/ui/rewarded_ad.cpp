/*
 * Plays a rewarded ad under a blocking overlay and runs a callback only if the ad succeeded. The
 * dialog form of Play passes its canvas and alive token to the general form, whose completion
 * handler checks the token before touching anything on screen.
 */
#include "game/ui/rewarded_ad.h"

#include <utility>

#include "game/services/ads_manager.h"
#include "game/ui/block_dialog.h"
#include "game/ui/dialog.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"

namespace game {

void RewardedAd::Play(Dialog& dialog, const std::shared_ptr<IAdsManager>& ads,
                      std::function<void()> onSuccess) {
    Play(dialog.GetCanvas(), engine::AliveToken(dialog.Alive()), ads, std::move(onSuccess));
}

void RewardedAd::Play(engine::Canvas& canvas, const engine::AliveToken& alive,
                      const std::shared_ptr<IAdsManager>& ads, std::function<void()> onSuccess) {
    // Without an ad service no overlay appears and onSuccess is not called.
    if (!ads) {
        return;
    }
    engine::Node* blockNode = &BlockDialog::Show(canvas).GetNode();
    engine::Task<AdAnswer> answer = ads->ShowRewardedAd();
    // The handler holds its own copy of the task to read the result from. The raw blockNode may
    // only be followed after the alive check.
    answer.OnComplete([answer, alive, blockNode, onSuccess = std::move(onSuccess)] {
        if (!alive) {
            // The screen went meanwhile, and the overlay with it.
            return;
        }
        if (auto* block = blockNode->GetBehaviour<BlockDialog>()) {
            block->Hide();
        }
        bool success = false;
        try {
            // Result throws when the ad failed; that is logged and counts as no success.
            success = answer.Result().Success;
        } catch (const std::exception& error) {
            engine::PlatformLog::Error(std::string("The rewarded ad failed: ") + error.what());
        }
        if (success) {
            // Runs after the overlay is told to hide; onSuccess must not be empty.
            onSuccess();
        }
    });
}

}  // namespace game
