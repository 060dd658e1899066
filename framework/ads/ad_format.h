// The kinds of ad the framework knows. The ads configuration names them in text; analytics reports
// the full-screen ones by name.
#pragma once

#include <cstdint>

namespace brenvik {

/// An ad format. The values are fixed: configurations and analytics depend on them.
enum class AdFormat : int32_t {
    Banner = 0,
    /// A medium rectangle banner.
    Rectangle = 1,
    AppOpen = 2,
    Interstitial = 3,
    RewardedInterstitial = 4,
    Rewarded = 5,
    /// Any format name the configuration does not know: served by an inert ad.
    Null = 6,
};

}  // namespace brenvik
