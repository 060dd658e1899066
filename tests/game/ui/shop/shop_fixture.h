// The shop on a test screen over the game's real store and booster stock (in memory, a new player's
// 1000 gold), a purchase service and rewarded ads that the test answers by hand, and an audio
// service that lists the sounds played.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/services/iap_manager.h"
#include "game/services/shop_booster_manager.h"
#include "game/ui/shop/shop_dialog.h"
#include "platform/engine/ui/button.h"
#include "tests/game/ui/shop_services_fixture.h"
#include "tests/support/recording_audio.h"

namespace game {

/// A purchase service that is not ready until BecomeReady, and whose purchases wait for Answer.
class HandAnsweredIap : public ObservedIapManager {
  public:
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(true); }
    void Destroy() override {}
    std::string GetItemPrice(std::string_view itemId) const override {
        const auto price = prices.find(std::string(itemId));
        return ready && price != prices.end() ? price->second : std::string();
    }
    bool IsOwned(std::string_view itemId) const override { return owned.contains(std::string(itemId)); }
    engine::Task<IapResult> Purchase(std::string_view itemId) override {
        purchases.emplace_back(itemId);
        _pending = engine::Promise<IapResult>();
        return _pending.GetTask();
    }
    engine::Task<bool> RestoreTransactions() override { return engine::Task<bool>::FromResult(false); }
    void ConfirmDelivery(std::string_view) override {}

    /// The store has started: prices from now on, and the news of it.
    void BecomeReady() {
        ready = true;
        DispatchEvent([](const IapObserver& observer) {
            if (observer.Initialized) {
                observer.Initialized();
            }
        });
    }
    void Answer(bool success) {
        _pending.SetResult(success ? IapResult{true, std::nullopt} : IapResult{false, "UserCancelled"});
    }

    bool ready = false;
    std::map<std::string, std::string> prices{
        {"gem_pack_0", "$0.99"}, {"gem_pack_2", "$9.99"}, {"remove_ads", "$2.99"}};
    std::set<std::string> owned;
    std::vector<std::string> purchases;

  private:
    engine::Promise<IapResult> _pending;
};

using SoundList = testing_support::RecordingAudio<Audio>;

class ShopTest : public ShopServicesTest {
  protected:
    void SetUp() override {
        ShopServicesTest::SetUp();
        auto ready = boosters->Initialize();
        ASSERT_TRUE(ready.IsDone() && ready.Result());
    }

    /// The shop on page `tab`, grown in.
    ShopDialog& Open(ShopTabType tab) {
        ShopDialog& shop = ShopDialog::Show(
            canvas, static_cast<std::int32_t>(tab),
            ShopServices{.store = store, .iap = iap, .ads = ads, .boosters = boosters, .audio = audio});
        shop.SetDidHideCallback([this](std::int32_t value) { closedWith = value; });
        RunFrames(16);
        return shop;
    }
    /// The widget at `path` under the canvas ("GoldPack0/Cost").
    template <class W = engine::Widget>
    W& Widget(const std::string& path) const {
        auto* widget = dynamic_cast<W*>(canvas.FindWidget(path));
        if (widget == nullptr) {
            throw std::runtime_error("no " + path);
        }
        return *widget;
    }
    std::string Text(const std::string& path) const { return Widget<engine::Label>(path).Text(); }
    /// A press of the button at `path`, then one frame.
    void Press(const std::string& path) {
        Widget<engine::Button>(path).Press();
        RunFrames(1);
    }
    bool Has(const char* name) const { return canvas.GetNode().FindDescendant(name) != nullptr; }
    void SetBalance(std::string_view item, int32_t balance) {
        store->AddBalance(item, balance - store->GetBalance(item));
    }

    std::shared_ptr<brenvik::IDataManager> data = std::make_shared<brenvik::DefaultDataManager>(prefs);
    std::shared_ptr<IShopBoosterManager> boosters = std::make_shared<DefaultShopBoosterManager>(data);
    std::shared_ptr<HandAnsweredIap> iap = std::make_shared<HandAnsweredIap>();
    std::shared_ptr<SoundList> audio = std::make_shared<SoundList>();
    std::optional<std::int32_t> closedWith;
};

}  // namespace game
