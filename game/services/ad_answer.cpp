/*
 * Turns the outcome of an ad into a success flag and a short reason, with success granted for
 * Completed alone.
 */
#include "game/services/ad_answer.h"

namespace game {

AdAnswer AdAnswer::Of(brenvik::AdResult result) {
    using brenvik::AdResult;
    switch (result) {
        case AdResult::Completed:
            return AdAnswer{true, std::nullopt};
        case AdResult::Canceled:
            return AdAnswer{false, "Canceled"};
        case AdResult::NoInternet:
            return AdAnswer{false, "No internet"};
        case AdResult::NotLoaded:
            return AdAnswer{false, "No ad"};
        // These share the general message after the switch, which also catches values outside the
        // enumeration.
        case AdResult::Failed:
        case AdResult::NotInitialized:
        case AdResult::NotConfigured:
        case AdResult::Capped:
            break;
    }
    return AdAnswer{false, "Failed to watch ad"};
}

}  // namespace game
