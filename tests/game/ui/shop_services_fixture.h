// The shipped layouts on a test screen with a real store over memory (a new player's 1000 gold) and
// a game ads service whose rewarded answers the test gives by hand.
#pragma once

#include <filesystem>
#include <memory>

#include "framework/core/data_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/store_manager.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/async/task.h"
#include "platform/engine/prefs/memory_preferences.h"
#include "platform/engine/ui/layout.h"
#include "tests/game/ui/ui_screen_fixture.h"

namespace game {

/// Rewarded ads that stay pending until Answer.
class HandAnsweredAds : public IAdsManager {
  public:
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(true); }
    void Destroy() override {}
    engine::Task<AdAnswer> ShowInterstitialAd() override {
        return engine::Task<AdAnswer>::FromResult(AdAnswer{.Success = true});
    }
    engine::Task<AdAnswer> ShowRewardedAd() override {
        ++requests;
        _pending = engine::Promise<AdAnswer>();
        return _pending.GetTask();
    }
    void Answer(bool success) { _pending.SetResult(AdAnswer{.Success = success}); }

    int requests = 0;

  private:
    engine::Promise<AdAnswer> _pending;
};

class ShopServicesTest : public UiScreenTest {
  protected:
    void SetUp() override {
        engine::Assets::SetRoot(std::filesystem::path(BOOMGRID_SOURCE_DIR) / "assets");
        auto ready = store->Initialize();
        ASSERT_TRUE(ready.IsDone() && ready.Result());
    }
    void TearDown() override {
        engine::Layout::ClearCache();
        engine::Assets::SetRoot({});
    }

    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
    std::shared_ptr<IStoreManager> store =
        StoreHelper::CreateStoreManager(std::make_shared<brenvik::DefaultDataManager>(prefs));
    std::shared_ptr<HandAnsweredAds> ads = std::make_shared<HandAnsweredAds>();
};

}  // namespace game
