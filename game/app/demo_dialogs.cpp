/*
 * Builds the gallery scene by loading its layout and giving the buttons in it, found by name, a
 * click handler that opens one dialog each. Register only stores the scene's builder with the app.
 * StartServices is a separate, blocking step that brings up the native plugins and then the
 * services. The handlers hold the canvas by reference and share one guard that ignores clicks
 * while a modal is open.
 */
#include "game/app/demo_dialogs.h"

#include <memory>
#include <string>

#include "framework/core/utils.h"
#include "game/app/native_host_setup.h"
#include "game/app/service_utils.h"
#include "game/ui/block_dialog.h"
#include "game/ui/currency_bar.h"
#include "game/ui/not_enough_coin_gem_dialog.h"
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
// How many frames the services may take to start.
constexpr int StartFrames = 100000;

// Shows the block overlay, waits, and hides it again. The canvas is used only before the wait, so
// it may be gone by the time the coroutine resumes.
engine::Task<void> BlockAWhile(engine::Canvas& canvas) {
    BlockDialog& block = BlockDialog::Show(canvas);
    // Taken before the wait, while the overlay that Show just made can still be found under this
    // name. `block` is a plain reference and cannot tell by itself whether its dialog still
    // exists.
    const engine::AliveToken alive = canvas.FindWidget("BlockDialog")->Alive();
    co_await engine::Delay(BlockMilliseconds);
    if (alive) {
        block.Hide();
    }
}

}  // namespace

void DialogGallery::StartServices(engine::App& app) {
    InitializeNativePlugins(app.Scenes());
    engine::Task<void> services = ServiceUtils::Initialize(app.Scenes());
    // Runs frames here until the task is done, so the predicate may refer to the local task.
    app.RunUntil([&services] { return services.IsDone(); }, StartFrames);
    services.Result();  // rethrows a failed start-up
}

void DialogGallery::Register(engine::App& app) {
    app.Scenes().Register(std::string(SceneName), [&app](engine::Scene& scene) {
        auto& canvas =
            scene.CreateNode("Canvas").AddBehaviour<engine::Canvas>(UiResources::Install(app).Context());
        engine::Layout::Instantiate(Layout, canvas.GetNode());
        // Connects a layout button to an action. A name that is missing from the layout, or
        // belongs to another kind of widget, is skipped silently, so a renamed button simply stops
        // responding.
        const auto bind = [&canvas](const char* name, std::function<void()> open) {
            if (auto* button = dynamic_cast<engine::Button*>(canvas.FindWidget(name))) {
                button->SetOnClick([&canvas, open = std::move(open)] {
                    // Checked at the time of the click, so a second dialog does not open on top of
                    // the first.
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
            // A plain copy, because C++17 lambdas cannot capture a structured binding.
            const RewardInfoDialog::DialogType type = dialogType;
            bind(name, [&canvas, type] { RewardInfoDialog::Show(canvas).SetType(type); });
        }
        const std::pair<const char*, NotEnoughCoinGemDialog::DialogType> shortages[] = {
            {"NotEnoughCoin", NotEnoughCoinGemDialog::DialogType::NotEnoughCoin},
            {"NotEnoughGem", NotEnoughCoinGemDialog::DialogType::NotEnoughGem},
        };
        for (const auto& [name, dialogType] : shortages) {
            const NotEnoughCoinGemDialog::DialogType type = dialogType;
            bind(name, [&canvas, type] { NotEnoughCoinGemDialog::Open(canvas, type, {}); });
        }
        // The bars follow the balances the not-enough dialog pays into; here along the bottom.
        const auto place = [](engine::Node& bar, engine::Anchor anchor, engine::Vec2 offset) {
            auto& widget = *bar.GetBehaviour<engine::Widget>();
            widget.SetAnchor(anchor);
            widget.SetOffset(offset);
        };
        // The two offsets mirror each other, 170 inwards from either side, so the bars sit at the
        // same height in opposite corners.
        place(GoldBar::Show(canvas.GetNode()).GetNode(), engine::Anchor::BottomLeft, {170.0f, -60.0f});
        place(GemBar::Show(canvas.GetNode()).GetNode(), engine::Anchor::BottomRight, {-170.0f, -60.0f});
        bind("Block", [&canvas] { brenvik::Utils::NoAwait([&canvas] { return BlockAWhile(canvas); }); });
    });
}

}  // namespace game
