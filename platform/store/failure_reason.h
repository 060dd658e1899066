// Why the purchase service could not start, or could not sell a product. The names are the texts
// the service reports; the game shows or logs them as they are.
#pragma once

#include <optional>
#include <string_view>

namespace store {

/// Why the purchase service did not start.
enum class InitializationFailureReason {
    /// The device has no purchase service, or purchases are switched off on it.
    PurchasingUnavailable,
    /// None of the configured products is sold by this store.
    NoProductsAvailable,
    /// The store does not know this application.
    AppNotKnown,
};

/// Why a purchase did not go through.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    /// Another purchase of the same product is still waiting for its answer.
    ExistingPurchasePending,
    /// The store does not sell the product (unknown, or withdrawn).
    ProductUnavailable,
    /// The player closed the confirmation sheet.
    UserCancelled,
    PaymentDeclined,
    /// The product is a non-consumable the player already owns.
    DuplicateTransaction,
    Unknown,
};

std::string_view NameOf(InitializationFailureReason reason);
std::string_view NameOf(PurchaseFailureReason reason);

/// The reason a short script word stands for: "cancelled", "declined", "unavailable", "duplicate",
/// "pending", "unknown"; nothing for any other word.
std::optional<PurchaseFailureReason> ParseFailureWord(std::string_view word);

}  // namespace store
