/*
 * Turns a script's text into a fixed answer of the store. Matching is exact, so "Success" with a
 * capital gives nothing, as does "fail:" before a word that ParseFailureWord rejects.
 */
#include "platform/store/scripted_outcome.h"

namespace store {

std::optional<ScriptedOutcome> ScriptedOutcome::Parse(std::string_view text) {
    if (text == "success") {
        return ScriptedOutcome{Kind::Success};
    }
    if (text == "never") {
        return ScriptedOutcome{Kind::Never};
    }
    constexpr std::string_view FailPrefix = "fail:";
    if (text.starts_with(FailPrefix)) {
        if (const std::optional<PurchaseFailureReason> reason =
                ParseFailureWord(text.substr(FailPrefix.size()))) {
            return ScriptedOutcome{Kind::Fail, *reason};
        }
    }
    return std::nullopt;
}

}  // namespace store
