/*
 * Answers ad requests without showing an ad: the interstitial path has a fixed answer, the
 * rewarded path settles an outcome first, and both hand it to AnswerAfter, which holds it back for
 * the ad's length. The rewarded path works on two pieces of state, the random source and a
 * one-shot scripted result. SeedFor and ParseScriptedResult are static and touch neither.
 */
#include "game/services/null_ads_manager.h"

#include <utility>

#include "platform/engine/async/delay.h"

namespace game {

namespace {

// Both parameters are taken by value, so the coroutine keeps its own answer while the delay
// suspends it.
engine::Task<AdAnswer> AnswerAfter(int milliseconds, AdAnswer answer) {
    co_await engine::Delay(milliseconds);
    co_return answer;
}

}  // namespace

NullAdsManager::NullAdsManager(uint32_t seed) : _random(seed) {}

uint32_t NullAdsManager::SeedFor(std::optional<uint32_t> runSeed) {
    if (!runSeed) {
        return std::random_device{}();
    }
    // A salt of our own keeps these outcomes apart from any other source started from the run's seed.
    std::seed_seq sequence{*runSeed, 0x0adu};
    uint32_t seed = 0;
    // The range from &seed to &seed + 1 holds one element, so a single 32-bit word is generated.
    sequence.generate(&seed, &seed + 1);
    return seed;
}

std::optional<brenvik::AdResult> NullAdsManager::ParseScriptedResult(std::string_view word) {
    constexpr std::pair<std::string_view, brenvik::AdResult> Words[] = {
        {"completed", brenvik::AdResult::Completed},
        {"canceled", brenvik::AdResult::Canceled},
        {"no-ad", brenvik::AdResult::NotLoaded},
        {"no-internet", brenvik::AdResult::NoInternet},
    };
    for (const auto& [name, result] : Words) {
        if (name == word) {
            return result;
        }
    }
    return std::nullopt;
}

engine::Task<bool> NullAdsManager::Initialize() {
    return engine::Task<bool>::FromResult(true);
}

engine::Task<AdAnswer> NullAdsManager::ShowInterstitialAd() {
    return AnswerAfter(InterstitialMilliseconds, AdAnswer{true, std::string()});
}

engine::Task<AdAnswer> NullAdsManager::ShowRewardedAd() {
    // The distribution includes both ends, hence size() - 1: four outcomes give indices 0 to 3.
    std::uniform_int_distribution<size_t> pick(0, RewardedOutcomes.size() - 1);
    brenvik::AdResult result = RewardedOutcomes[pick(_random)];
    if (_nextRewardedResult) {
        // The exchange empties the slot as it reads it, so a scripted result serves one request.
        result = *std::exchange(_nextRewardedResult, std::nullopt);
    }
    return AnswerAfter(RewardedMilliseconds, AdAnswer::Of(result));
}

}  // namespace game
