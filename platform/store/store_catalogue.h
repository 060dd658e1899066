// What the simulated app store sells, by its own product identifiers, and how it writes a price for
// the player's country. The game never sees these prices except as the store's formatted texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace store {

/// One product on sale.
struct CatalogueEntry {
    std::string storeId;
    /// In the smallest unit of the store's reference currency (US cents).
    int64_t priceCents = 0;
    /// What the store calls it on its sheet.
    std::string title;
};

class StoreCatalogue {
  public:
    /// The seven products of the game: six gem packs and the removal of ads.
    static StoreCatalogue Default();

    explicit StoreCatalogue(std::vector<CatalogueEntry> entries) : _entries(std::move(entries)) {}

    const CatalogueEntry* Find(std::string_view storeId) const;
    const std::vector<CatalogueEntry>& Entries() const { return _entries; }

    /// The price text for a player in `locale` ("en_US", "de_DE.UTF-8", "ja", ...): the country's
    /// currency at a fixed rate, rounded to the store's price points (.99 or whole yen), in the
    /// country's way of writing it. A locale the store does not know is served in US dollars.
    static std::string FormatPrice(int64_t priceCents, std::string_view locale);

  private:
    std::vector<CatalogueEntry> _entries;
};

}  // namespace store
