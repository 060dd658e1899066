/*
 * Builds a plain store screen with a button per product, one to restore purchases, a line of
 * balances and a line for the latest answer. The constructor lays everything out and starts the
 * services without waiting; until they are up, clicks do nothing and Update leaves the texts
 * alone. From then on Update refreshes balances, prices and ownership every frame, so purchase and
 * restore handlers only need to report their outcome. Each coroutine checks a liveness token after
 * its wait before touching the screen.
 */
#include "game/app/demo_store.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/service_locator.h"
#include "framework/core/utils.h"
#include "game/app/service_utils.h"
#include "game/services/iap_item.h"
#include "game/services/iap_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/ui_resources.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/label.h"

namespace game {

namespace {

// Distance from one product row to the next. The buttons are 8 shorter, so 56 high with a gap of 8
// between them.
constexpr float ProductRowHeight = 64.0f;

engine::TextStyle DemoText(int size) {
    engine::TextStyle style;
    style.font = "Fonts/OpenSans-Bold";
    style.size = size;
    style.horizontal = engine::HorizontalAlign::Center;
    style.vertical = engine::VerticalAlign::Middle;
    return style;
}

/// Keeps the screen's texts up to date with the services: prices that arrive late show at once.
class StoreDemoScreen : public engine::Behaviour {
  public:
    StoreDemoScreen(engine::Node& node, engine::Canvas& canvas, engine::SceneManager& scenes)
        : Behaviour(node), _canvas(canvas) {
        // The labels come first because the rest of the constructor relies on them: the start-up
        // coroutine gets its liveness token from `_answer`.
        _balances = &AddLabel("Balances", {0.0f, 50.0f}, 30);
        _answer = &AddLabel("Answer", {0.0f, 660.0f}, 26);
        std::vector<IapItem> items = StoreHelper::GetGemPacks();
        items.push_back(StoreHelper::GetRemoveAds());
        // Rows go down from here in steps of 64: 130, 194, 258 and so on.
        float y = 130.0f;
        for (const IapItem& item : items) {
            auto& button = canvas.GetNode().CreateChild(item.Id).AddBehaviour<engine::Button>();
            button.SetAnchor(engine::Anchor::Top);
            button.SetOffset({0.0f, y});
            button.SetSize({520.0f, ProductRowHeight - 8.0f});
            button.SetColor(engine::Color::FromBytes(60, 120, 200));
            // The click handler outlives the local `items`, so it captures its own copy of the id.
            const std::string id = item.Id;
            button.SetOnClick([this, id] { Buy(id); });
            _products.emplace_back(id, &button);
            y += ProductRowHeight;
        }
        // After the loop `y` is one row past the last product, so this button stays below the list
        // however many packs there are.
        auto& restore = canvas.GetNode().CreateChild("Restore").AddBehaviour<engine::Button>();
        restore.SetAnchor(engine::Anchor::Top);
        restore.SetOffset({0.0f, y + 10.0f});
        restore.SetSize({520.0f, ProductRowHeight - 8.0f});
        restore.SetColor(engine::Color::FromBytes(90, 90, 110));
        restore.SetText("Restore purchases");
        restore.SetOnClick([this] { Restore(); });
        // There is always a first product, since the remove-ads item was added to the list
        // whatever the packs were.
        _products.front().second->SetDefaultFocus(true);
        _answer->SetText("Starting the services...");
        brenvik::Utils::NoAwait([this, &scenes] { return StartServices(scenes, _answer->Alive()); });
    }

    void Update(float /*dt*/) override {
        // Testing `_iap` covers `_bank` too: StartServices sets both without suspending in
        // between, so no frame sees only one of them.
        if (!_iap) {
            return;
        }
        _balances->SetText(fmt::format("Gems {}   Remove ads {}", _bank->GetBalance(StoreItemId::Gem),
                                       _bank->GetBalance(StoreItemId::RemoveAds)));
        for (const auto& [id, button] : _products) {
            const std::string price = _iap->GetItemPrice(id);
            // Only remove-ads can show as owned; gem packs can be bought again and stay enabled.
            const bool owned = id == IapItemId::RemoveAds && _iap->IsOwned(id);
            // An empty price shows as "..." until the manager has one, and the next frame picks it
            // up.
            button->SetText(owned ? id + "   owned"
                                  : fmt::format("{}   {}", id, price.empty() ? "..." : price));
            button->SetEnabled(!owned);
        }
    }

  private:
    engine::Label& AddLabel(const char* name, engine::Vec2 offset, int size) {
        auto& label = _canvas.GetNode().CreateChild(name).AddBehaviour<engine::Label>("", DemoText(size));
        label.SetAnchor(engine::Anchor::Top);
        label.SetOffset(offset);
        label.SetSize({1200.0f, 50.0f});
        return label;
    }

    void Buy(const std::string& id) {
        // The copy shares ownership, so the manager stays alive during the purchase even if the
        // screen goes away. It is null until the services are up, and the click is then ignored.
        std::shared_ptr<IIapManager> iap = _iap;
        if (!iap) {
            return;
        }
        _answer->SetText("Buying " + id + "...");
        brenvik::Utils::NoAwait([this, iap, id] { return AwaitPurchase(iap, id, _answer->Alive()); });
    }

    void Restore() {
        std::shared_ptr<IIapManager> iap = _iap;
        if (!iap) {
            return;
        }
        _answer->SetText("Restoring...");
        brenvik::Utils::NoAwait([this, iap] { return AwaitRestore(iap, _answer->Alive()); });
    }

    // Coroutines take what they use as parameters: a lambda's captures would not outlive its first
    // suspension. The token says whether the screen is still there when they resume.
    engine::Task<void> StartServices(engine::SceneManager& scenes, engine::AliveToken alive) {
        co_await ServiceUtils::Initialize(scenes);
        // Tested before any member is touched, as the screen may have been destroyed while the
        // services started.
        if (alive) {
            _iap = brenvik::ServiceLocator::Resolve<IIapManager>();
            _bank = brenvik::ServiceLocator::Resolve<IStoreManager>();
            _answer->SetText("Ready");
        }
    }

    // The manager and the id are taken by value, so they live in the coroutine itself and stay
    // valid across the wait. Only the answer text depends on the screen.
    engine::Task<void> AwaitPurchase(std::shared_ptr<IIapManager> iap, std::string id,
                                     engine::AliveToken alive) {
        const IapResult result = co_await iap->Purchase(id);
        if (alive) {
            // The result's first part says whether the purchase succeeded; the second is an
            // optional reason, shown only on failure.
            _answer->SetText(result.first ? id + ": bought"
                                          : id + ": not bought, " + result.second.value_or(""));
        }
    }

    engine::Task<void> AwaitRestore(std::shared_ptr<IIapManager> iap, engine::AliveToken alive) {
        const bool restored = co_await iap->RestoreTransactions();
        if (alive) {
            _answer->SetText(restored ? "Restored" : "Not restored");
        }
    }

    engine::Canvas& _canvas;
    // Null until StartServices has finished, which is what Update, Buy and Restore test to know
    // whether the store can be used.
    std::shared_ptr<IIapManager> _iap;
    std::shared_ptr<IStoreManager> _bank;
    // The label and button pointers do not own anything: the widgets belong to child nodes of the
    // canvas.
    engine::Label* _balances = nullptr;
    engine::Label* _answer = nullptr;
    // Product ids with their buttons, in the order shown: gem packs first, remove-ads last.
    std::vector<std::pair<std::string, engine::Button*>> _products;
};

}  // namespace

void StoreDemo::Register(engine::App& app) {
    app.Scenes().Register(std::string(SceneName), [&app](engine::Scene& scene) {
        auto& canvas =
            scene.CreateNode("Canvas").AddBehaviour<engine::Canvas>(UiResources::Install(app).Context());
        // The screen sits on the canvas's own node and adds its widgets as children of that node.
        canvas.GetNode().AddBehaviour<StoreDemoScreen>(canvas, app.Scenes());
    });
}

}  // namespace game
