// The plain answer the game's screens get for an ad they asked for: whether it ran to the end, and
// if not, a short reason. Screens look only at the flag; no screen shows the reason.
#pragma once

#include <optional>
#include <string>

#include "framework/ads/ad_result.h"

namespace game {

/// Whether an ad ran to completion, and a short reason when it did not.
struct AdAnswer {
    bool Success = false;
    /// Nothing for a completed ad that went through the advertising framework.
    std::optional<std::string> Message;

    /// The answer for a display that ended with `result`. A value outside the enumeration is a
    /// failure like the other refusals, so it can never pay out a reward.
    static AdAnswer Of(brenvik::AdResult result);

    friend bool operator==(const AdAnswer&, const AdAnswer&) = default;
};

}  // namespace game
