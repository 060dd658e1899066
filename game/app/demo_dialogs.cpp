#include "game/app/demo_dialogs.h"

#include <memory>
#include <string>

#include "framework/core/utils.h"
#include "game/ui/block_dialog.h"
#include "game/ui/quit_dialog.h"
#include "game/ui/reward_info_dialog.h"
#include "game/ui/settings_dialog.h"
#include "game/ui/ui_resources.h"
#include "platform/engine/async/delay.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/layout.h"

namespace game {

namespace {

// How long the gallery's block overlay stays.
constexpr int BlockMilliseconds = 2000;

engine::Task<void> BlockAWhile(engine::Canvas& canvas) {
    BlockDialog& block = BlockDialog::Show(canvas);
    const engine::AliveToken alive = canvas.FindWidget("BlockDialog")->Alive();
    co_await engine::Delay(BlockMilliseconds);
    if (alive) {
        block.Hide();
    }
}

}  // namespace

void DialogGallery::Register(engine::App& app) {
    app.Scenes().Register(std::string(SceneName), [&app](engine::Scene& scene) {
        auto& canvas =
            scene.CreateNode("Canvas").AddBehaviour<engine::Canvas>(UiResources::Install(app).Context());
        engine::Layout::Instantiate(Layout, canvas.GetNode());
        const auto bind = [&canvas](const char* name, std::function<void()> open) {
            if (auto* button = dynamic_cast<engine::Button*>(canvas.FindWidget(name))) {
                button->SetOnClick([&canvas, open = std::move(open)] {
                    if (canvas.TopModal() == nullptr) {
                        open();
                    }
                });
            }
        };
        const bool headless = app.IsHeadless();
        bind("Settings", [&canvas, headless] { SettingsDialog::Show(canvas, headless); });
        bind("Quit", [&canvas] { QuitDialog::Show(canvas); });
        const std::pair<const char*, RewardInfoDialog::DialogType> rewards[] = {
            {"RewardCoin", RewardInfoDialog::DialogType::RewardCoin},
            {"RewardGem", RewardInfoDialog::DialogType::RewardGem},
            {"ReviveByAds", RewardInfoDialog::DialogType::RewardReviveByWatchAds},
            {"ReviveByCoin", RewardInfoDialog::DialogType::RewardReviveByCoin},
        };
        for (const auto& [name, dialogType] : rewards) {
            const RewardInfoDialog::DialogType type = dialogType;
            bind(name, [&canvas, type] { RewardInfoDialog::Show(canvas).SetType(type); });
        }
        bind("Block", [&canvas] { brenvik::Utils::NoAwait([&canvas] { return BlockAWhile(canvas); }); });
    });
}

}  // namespace game
