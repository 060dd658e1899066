// What the game tells the purchase service about its products, and what the service answers about
// each: the configuration names every product by the game's identifier with the identifier each app
// store knows it by; a product then carries the store's localized price and whether the player
// holds a receipt for it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace store {

/// The store names a configuration gives identifiers for.
inline constexpr const char* GooglePlayStoreName = "GooglePlay";
inline constexpr const char* AppleAppStoreName = "AppleAppStore";

enum class ProductType {
    /// Bought again and again; each purchase is delivered once.
    Consumable,
    /// Bought once; the store keeps a receipt for good.
    NonConsumable,
};

/// One product of the configuration.
struct ProductDefinition {
    /// The game's identifier.
    std::string id;
    ProductType type = ProductType::Consumable;
    /// The identifier in each store, by store name.
    std::map<std::string, std::string, std::less<>> storeIds;
};

/// The products the game sells, in the order given.
class PurchaseConfiguration {
  public:
    /// Adds a product; a second product with an identifier already added replaces the first.
    PurchaseConfiguration& AddProduct(std::string id, ProductType type,
                                      std::map<std::string, std::string, std::less<>> storeIds) {
        for (ProductDefinition& product : _products) {
            if (product.id == id) {
                product = ProductDefinition{std::move(id), type, std::move(storeIds)};
                return *this;
            }
        }
        _products.push_back(ProductDefinition{std::move(id), type, std::move(storeIds)});
        return *this;
    }

    const std::vector<ProductDefinition>& Products() const { return _products; }

  private:
    std::vector<ProductDefinition> _products;
};

/// A configured product as the store answers it.
struct Product {
    ProductDefinition definition;
    /// The identifier this store knows it by.
    std::string storeSpecificId;
    /// The price as the store formats it for the player's country ("$0.99", "0,99 €").
    std::string localizedPriceString;
    /// The store's name for it, shown on its confirmation sheet.
    std::string localizedTitle;
    /// Whether the store sells it.
    bool availableToPurchase = false;
    /// Whether the player holds a receipt for it (only a non-consumable keeps one).
    bool hasReceipt = false;
};

}  // namespace store
