// An answer fixed in advance for the purchase service's next request, so a test or a script knows
// what the store will say: "success", "fail:REASON" (a word of ParseFailureWord) or "never".
#pragma once

#include <optional>
#include <string_view>

#include "platform/store/failure_reason.h"

namespace store {

struct ScriptedOutcome {
    enum class Kind {
        /// Starts; or the payment goes through without asking the player.
        Success,
        /// Fails to start; or the purchase fails with `reason` without asking the player.
        Fail,
        /// Start-up never answers; or the payment waits for an approval, kept on the account across
        /// runs until StoreSimulator::ApproveDeferred.
        Never,
    };

    Kind kind = Kind::Success;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;

    /// Nothing for a text that is none of the forms above.
    static std::optional<ScriptedOutcome> Parse(std::string_view text);
};

}  // namespace store
