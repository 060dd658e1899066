/*
 * Checks an ads manager that answers requests after a simulated delay. An interstitial succeeds,
 * while a rewarded ad draws one of four outcomes from a generator seeded for that manager, unless
 * the next outcome has been fixed. AdAnswer::Of turns an outcome into the answer a caller sees,
 * and so decides whether the ad counts as watched. Tests hold requests as tasks and run frames
 * until they are done, which lets them measure the delays in frames.
 */
#include "game/services/null_ads_manager.h"

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random/random.h"
#include "tests/support/simulated_frames.h"

namespace game {
namespace {

using brenvik::AdResult;

TEST(AdAnswerTest, EveryResultHasItsAnswerAndOnlyACompletedAdSucceeds) {
    const std::pair<AdResult, AdAnswer> cases[] = {
        {AdResult::Failed, {false, "Failed to watch ad"}},
        {AdResult::Canceled, {false, "Canceled"}},
        {AdResult::Completed, {true, std::nullopt}},
        {AdResult::NotInitialized, {false, "Failed to watch ad"}},
        {AdResult::NotConfigured, {false, "Failed to watch ad"}},
        {AdResult::Capped, {false, "Failed to watch ad"}},
        {AdResult::NoInternet, {false, "No internet"}},
        {AdResult::NotLoaded, {false, "No ad"}},
        // Not a result any ad gives: it must not pay out.
        {static_cast<AdResult>(9), {false, "Failed to watch ad"}},
    };
    for (const auto& [result, answer] : cases) {
        EXPECT_EQ(AdAnswer::Of(result), answer) << static_cast<int>(result);
    }
}

class NullAdsManagerTest : public ::testing::Test {
  protected:
    /// Frames until `task` is done (at most `limit`).
    int FramesUntilDone(const engine::Task<AdAnswer>& task, int limit = 600) {
        return frames.RunUntil([&] { return task.IsDone(); }, limit);
    }
    AdAnswer Rewarded(NullAdsManager& ads) {
        engine::Task<AdAnswer> shown = ads.ShowRewardedAd();
        // A rewarded ad takes about 60 frames, well inside the default limit of 600. That margin
        // matters because the result is read without checking that the task is done.
        FramesUntilDone(shown);
        return shown.Result();
    }

    testing_support::SimulatedFrames frames;
};

TEST_F(NullAdsManagerTest, AnInterstitialSucceedsAfterHalfASecondAndARewardedAdAnswersAfterOne) {
    NullAdsManager ads(7);
    EXPECT_TRUE(ads.Initialize().Result());
    engine::Task<AdAnswer> interstitial = ads.ShowInterstitialAd();
    // Both requests are made before any frame runs, so the two delays pass side by side.
    engine::Task<AdAnswer> rewarded = ads.ShowRewardedAd();
    // Due at 30 and 60 frames; the frame sum may land a hair short, so one frame later at most.
    const int interstitialFrames = FramesUntilDone(interstitial);
    EXPECT_GE(interstitialFrames, 30);
    EXPECT_LE(interstitialFrames, 31);
    EXPECT_EQ(interstitial.Result(), (AdAnswer{true, std::string()}));
    EXPECT_FALSE(rewarded.IsDone());
    // The frames already spent on the interstitial count towards the rewarded ad's 60, so only
    // about 30 more remain.
    const int rewardedFrames = interstitialFrames + FramesUntilDone(rewarded);
    EXPECT_GE(rewardedFrames, 60);
    EXPECT_LE(rewardedFrames, 61);
    std::vector<AdAnswer> possible;
    // The outcome depends on the seed, so any of those that can be drawn is accepted.
    for (AdResult outcome : NullAdsManager::RewardedOutcomes) {
        possible.push_back(AdAnswer::Of(outcome));
    }
    EXPECT_THAT(rewarded.Result(), ::testing::AnyOfArray(possible));
}

TEST_F(NullAdsManagerTest, RewardedOutcomesAreTheFourEachDrawnAndRepeatWithTheSeed) {
    NullAdsManager ads(11);
    NullAdsManager again(11);
    std::map<std::string, int> seen;
    // One request on each manager per turn keeps the two generators in step, so their draws can be
    // compared one by one.
    for (int i = 0; i < 200; ++i) {
        const AdAnswer answer = Rewarded(ads);
        EXPECT_EQ(Rewarded(again), answer) << i;
        // A success carries no message, so a label takes its place as the key.
        ++seen[answer.Message.value_or("(success)")];
    }
    EXPECT_EQ(seen.size(), 4U);
    for (const char* message : {"(success)", "Canceled", "No ad", "No internet"}) {
        // Uniform over four: each near 50 of 200.
        EXPECT_GT(seen[message], 25) << message;
    }
}

TEST_F(NullAdsManagerTest, AFixedNextOutcomeAnswersOnceAndLeavesTheLaterDrawsAsTheyWere) {
    NullAdsManager fixed(3);
    NullAdsManager free(3);
    std::vector<AdAnswer> expected;
    for (int i = 0; i < 4; ++i) {
        expected.push_back(Rewarded(free));
    }
    fixed.SetNextRewardedResult(AdResult::Canceled);
    EXPECT_EQ(Rewarded(fixed), (AdAnswer{false, "Canceled"}));
    // The fixed answer still uses up a draw: turn 1 must equal expected[1]. Had it skipped the
    // draw, turn 1 would give expected[0] and the two managers would stay one apart.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(Rewarded(fixed), expected[i]) << i;
    }
    // Settled when asked: fixing it while a request waits changes only the next one.
    engine::Task<AdAnswer> waiting = fixed.ShowRewardedAd();
    fixed.SetNextRewardedResult(AdResult::Completed);
    FramesUntilDone(waiting);
    EXPECT_EQ(Rewarded(fixed), (AdAnswer{true, std::nullopt}));
}

TEST(NullAdsManagerScriptTest, ScriptWordsNameTheFourOutcomes) {
    const std::pair<const char*, std::optional<AdResult>> cases[] = {
        {"completed", AdResult::Completed},
        {"canceled", AdResult::Canceled},
        {"no-ad", AdResult::NotLoaded},
        {"no-internet", AdResult::NoInternet},
        {"cancelled", std::nullopt},
        {"Completed", std::nullopt},
        {"", std::nullopt},
    };
    // Words must match exactly: the spelling with two l's and the capital letter are both refused.
    for (const auto& [word, result] : cases) {
        EXPECT_EQ(NullAdsManager::ParseScriptedResult(word), result) << '"' << word << '"';
    }
}

TEST(NullAdsManagerSeedTest, TheRunSeedGivesASeedOfItsOwnAndTheSharedSourceIsLeftAlone) {
    EXPECT_EQ(NullAdsManager::SeedFor(5), NullAdsManager::SeedFor(5));
    EXPECT_NE(NullAdsManager::SeedFor(5), 5U);
    EXPECT_NE(NullAdsManager::SeedFor(5), NullAdsManager::SeedFor(6));

    engine::SeedSharedRandom(21);
    EXPECT_EQ(engine::SharedRandomSeed(), std::optional<uint32_t>(21));
    // This copies the whole generator state, so the comparison at the end would notice even one
    // draw.
    const std::mt19937 before = engine::SharedRandom();
    testing_support::SimulatedFrames frames;
    NullAdsManager ads(NullAdsManager::SeedFor(engine::SharedRandomSeed()));
    // No frames are run, since a rewarded outcome is settled when the ad is asked for.
    for (int i = 0; i < 10; ++i) {
        (void)ads.ShowRewardedAd();
    }
    EXPECT_TRUE(engine::SharedRandom() == before);
}

}  // namespace
}  // namespace game
