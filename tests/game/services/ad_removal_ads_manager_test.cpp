/*
 * Checks a wrapper that answers interstitial requests itself once the store manager holds the ad
 * removal pack, and otherwise passes them to the wrapped ads manager. Rewarded ads still reach the
 * wrapped manager after the purchase.
 */
#include "game/services/ad_removal_ads_manager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/services/null_ads_manager.h"
#include "tests/game/services/saved_store.h"
#include "tests/support/simulated_frames.h"

namespace game {
namespace {

class AdRemovalAdsManagerTest : public servicetest::SavedStore {
  protected:
    void SetUp() override {
        SavedStore::SetUp();
        store = StoreHelper::CreateStoreManager(data);
        Ready(*store);
        ads = std::make_shared<AdRemovalAdsManager>(inner, store);
    }
    // EXPECT does not end the function, so a task still open after 120 frames gives a default
    // answer instead of a read of an unfinished result.
    AdAnswer Answer(engine::Task<AdAnswer> task) {
        frames.RunUntil([&] { return task.IsDone(); }, 120);
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() ? task.Result() : AdAnswer{};
    }

    testing_support::SimulatedFrames frames;
    std::shared_ptr<NullAdsManager> inner = std::make_shared<NullAdsManager>(7);
    std::shared_ptr<IStoreManager> store;
    std::shared_ptr<AdRemovalAdsManager> ads;
};

TEST_F(AdRemovalAdsManagerTest, OwnedAdRemovalSkipsInterstitialsButNotRewardedAds) {
    EXPECT_TRUE(Answer(ads->ShowInterstitialAd()).Success);

    ASSERT_TRUE(store->Purchase("remove_ads_pack"));
    // No frame runs between the request and the check, so the refusal has to come at once.
    const auto skipped = ads->ShowInterstitialAd();
    ASSERT_TRUE(skipped.IsDone());
    EXPECT_EQ(skipped.Result(), (AdAnswer{false, "Ads removed"}));

    // A rewarded ad's outcome is otherwise drawn at random, so it is fixed here to make success
    // certain.
    inner->SetNextRewardedResult(brenvik::AdResult::Completed);
    EXPECT_TRUE(Answer(ads->ShowRewardedAd()).Success);
}

TEST_F(AdRemovalAdsManagerTest, NullArgumentsAreNamed) {
    try {
        AdRemovalAdsManager(nullptr, store);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "adsManager");
    }
    try {
        AdRemovalAdsManager(inner, nullptr);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "storeManager");
    }
}

}  // namespace
}  // namespace game
