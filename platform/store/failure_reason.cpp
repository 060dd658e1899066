/*
 * Turns failure reasons into fixed text and short script words into purchase failure reasons. Both
 * directions work on constant data and keep no state. The two NameOf overloads return views of
 * string literals, so the result stays valid for the whole run and needs no copy.
 */
#include "platform/store/failure_reason.h"

#include <utility>

namespace store {

std::string_view NameOf(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; with no
    // default case, a compiler can warn when a new enumerator is left out.
    return "Unknown";
}

std::string_view NameOf(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

std::optional<PurchaseFailureReason> ParseFailureWord(std::string_view word) {
    // The match is exact and case-sensitive. "unavailable" gives ProductUnavailable, and no word
    // gives PurchasingUnavailable. "unknown" gives the reason Unknown, which a caller can tell
    // from the empty result of an unlisted word.
    static constexpr std::pair<std::string_view, PurchaseFailureReason> Words[] = {
        {"cancelled", PurchaseFailureReason::UserCancelled},
        {"declined", PurchaseFailureReason::PaymentDeclined},
        {"unavailable", PurchaseFailureReason::ProductUnavailable},
        {"duplicate", PurchaseFailureReason::DuplicateTransaction},
        {"pending", PurchaseFailureReason::ExistingPurchasePending},
        {"unknown", PurchaseFailureReason::Unknown},
    };
    for (const auto& [name, reason] : Words) {
        if (word == name) {
            return reason;
        }
    }
    return std::nullopt;
}

}  // namespace store
