// How one showing of a full-screen ad ended. The ad objects report it, the analytics event of a
// shown ad carries it, and the game turns it into the plain answer its screens look at.
#pragma once

#include <cstdint>

namespace brenvik {

/// The outcome of a display. The values are fixed: they travel as numbers to analytics and back
/// from the ad networks.
enum class AdResult : int32_t {
    /// The ad was not shown.
    Failed = 0,
    /// Shown and closed early: a rewarded ad earns nothing.
    Canceled = 1,
    /// Shown to the end: a rewarded ad earns its reward.
    Completed = 2,
    /// No ad object stands behind the placeholder yet.
    NotInitialized = 3,
    /// Produced only by the inert full-screen ad's random outcome.
    NotConfigured = 4,
    /// Held back by the display pacing.
    Capped = 5,
    /// The connectivity check failed.
    NoInternet = 6,
    /// Nothing was loaded to show.
    NotLoaded = 7,
};

}  // namespace brenvik
