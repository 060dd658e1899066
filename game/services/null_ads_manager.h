// The inert game ads service: no ad is shown, each request just takes an ad's time and answers. An
// interstitial always succeeds; a rewarded ad answers one of four outcomes at random, so every
// screen meets success and refusal. Until the ads framework is in place this is what the game
// registers.
//
// It draws from a random source of its own, seeded from the run's seed: drawing from the shared
// source would change what a seed does to the level being played. Tests and scripted runs fix the
// next rewarded outcome with SetNextRewardedResult.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "framework/ads/ad_result.h"
#include "game/services/ads_manager.h"

namespace game {

/// The inert game ads service.
class NullAdsManager : public IAdsManager {
  public:
    /// How long an interstitial takes before it answers.
    static constexpr int InterstitialMilliseconds = 500;
    /// How long a rewarded ad takes before it answers.
    static constexpr int RewardedMilliseconds = 1000;
    /// The outcomes a rewarded ad draws from, equally likely: completed, canceled, no ad, no internet.
    static constexpr std::array<brenvik::AdResult, 4> RewardedOutcomes = {
        brenvik::AdResult::Completed, brenvik::AdResult::Canceled, brenvik::AdResult::NotLoaded,
        brenvik::AdResult::NoInternet};

    /// Draws from a source started from `seed`: the same seed gives the same outcomes again.
    explicit NullAdsManager(uint32_t seed);

    /// The seed for a run: derived from the run's seed when it has one (never equal to it, so the
    /// outcomes do not echo the level's first draws), from the system's entropy otherwise.
    static uint32_t SeedFor(std::optional<uint32_t> runSeed);
    /// The result a script word stands for: "completed", "canceled", "no-ad", "no-internet";
    /// nothing for any other word.
    static std::optional<brenvik::AdResult> ParseScriptedResult(std::string_view word);

    /// Completes at once with true.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

    /// After InterstitialMilliseconds: a success with an empty message.
    engine::Task<AdAnswer> ShowInterstitialAd() override;
    /// After RewardedMilliseconds: the answer for one of RewardedOutcomes, or for the result fixed
    /// with SetNextRewardedResult. The outcome is settled when the request is made. Needs the
    /// main thread's scheduler (engine::Delay).
    engine::Task<AdAnswer> ShowRewardedAd() override;

    /// The next rewarded request answers as `result` instead of its draw; later ones draw again.
    /// The draw is still made, so fixing one outcome leaves the outcomes after it as they were.
    void SetNextRewardedResult(brenvik::AdResult result) { _nextRewardedResult = result; }

  private:
    std::mt19937 _random;
    std::optional<brenvik::AdResult> _nextRewardedResult;
};

}  // namespace game
