// The two sides of a running purchase service: the listener the game gives it, which hears how
// start-up went and how each purchase ended, and the controller and extensions the game is handed
// once the service is ready. Every call on either side is made on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/store/failure_reason.h"
#include "platform/store/product.h"

namespace store {

/// A purchase the store has charged for and delivers to the game.
struct PurchaseEvent {
    const Product& product;
    /// The store's transaction; unique across runs.
    std::string transactionId;
};

/// What the game answers to a delivered purchase.
enum class PurchaseProcessingResult {
    /// The goods are handed out: the store forgets the transaction.
    Complete,
    /// Not yet: the store keeps the transaction until ConfirmPendingPurchase, and delivers it again
    /// at the next start if that never comes.
    Pending,
};

/// The game's purchase controller, handed over when the service is ready.
class IPurchaseController {
  public:
    virtual ~IPurchaseController() = default;
    /// The configured product with the game's identifier `id`, or null.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    /// Starts buying the product with the game's identifier `id`. The listener hears the outcome
    /// later: ProcessPurchase or OnPurchaseFailed, never from inside this call.
    virtual void InitiatePurchase(std::string_view id) = 0;
    /// Tells the store that a delivery answered Pending has been handed out after all.
    virtual void ConfirmPendingPurchase(std::string_view id) = 0;
};

/// What only the Google Play store offers: putting back the purchases of the player's account.
class IGooglePlayStoreExtensions {
  public:
    virtual ~IGooglePlayStoreExtensions() = default;
    /// Delivers again what the account owns and calls `done` with whether the store was reached.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

/// The store-specific extensions of a running service.
class IExtensionProvider {
  public:
    virtual ~IExtensionProvider() = default;
    /// The Google Play extensions, or null on another store.
    virtual IGooglePlayStoreExtensions* GooglePlay() = 0;
};

/// What the purchase service tells the game.
class IPurchaseListener {
  public:
    virtual ~IPurchaseListener() = default;
    /// Exactly one of these two answers a start.
    virtual void OnInitialized(IPurchaseController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A charged purchase, whether or not the game is waiting for it: one the player started now,
    /// one approved later, one interrupted by a kill and delivered again at start, or a restore.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace store
