/*
 * Looks up products by store id and writes prices the way a player's country does. FormatPrice
 * hands the locale to CountryOf, which picks one row of a fixed table, and that row's style then
 * chooses between three ways of writing the amount. Nothing is remembered between calls; the entry
 * list is the one thing a StoreCatalogue object holds.
 */
#include "platform/store/store_catalogue.h"

#include <fmt/format.h>

#include <cmath>

namespace store {

namespace {

enum class PriceStyle {
    /// "$4.99": symbol first, point.
    SymbolFirst,
    /// "4,99 €": comma, symbol last after a space.
    SymbolLastComma,
    /// "¥600": whole units.
    WholeUnits,
};

struct Country {
    std::string_view language;
    std::string_view region;
    std::string_view symbol;
    /// Local units per US dollar, as the store's price tiers set them.
    double rate;
    PriceStyle style;
};

// The US row has to stay first, because CountryOf returns Countries[0] for a language that is not
// listed. An empty region serves the language in whatever region.
constexpr Country Countries[] = {
    {"en", "US", "$", 1.0, PriceStyle::SymbolFirst},   {"en", "GB", "£", 1.0, PriceStyle::SymbolFirst},
    {"de", "", "€", 1.0, PriceStyle::SymbolLastComma}, {"fr", "", "€", 1.0, PriceStyle::SymbolLastComma},
    {"es", "", "€", 1.0, PriceStyle::SymbolLastComma}, {"it", "", "€", 1.0, PriceStyle::SymbolLastComma},
    {"ja", "", "¥", 120.0, PriceStyle::WholeUnits},
};

// An exact language and region wins over the language alone. "en_GB" keeps the US row as a
// fallback, then returns the GB row; "en_AU" ends with the US row, and "de_DE.UTF-8" with the "de"
// row.
const Country& CountryOf(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    std::string_view region;
    if (const std::size_t separator = locale.find_first_of("_-"); separator != std::string_view::npos) {
        region = locale.substr(separator + 1, 2);
    }
    const Country* languageMatch = nullptr;
    for (const Country& country : Countries) {
        if (country.language != language) {
            continue;
        }
        if (country.region == region) {
            return country;
        }
        if (languageMatch == nullptr && (country.region.empty() || country.region == "US")) {
            languageMatch = &country;
        }
    }
    return languageMatch != nullptr ? *languageMatch : Countries[0];
}

}  // namespace

StoreCatalogue StoreCatalogue::Default() {
    return StoreCatalogue({
        {"zephyl_gem_pack_0", 99, "80 Gems (Boomgrid)"},
        {"zephyl_gem_pack_1", 499, "400 Gems (Boomgrid)"},
        {"zephyl_gem_pack_2", 999, "1200 Gems (Boomgrid)"},
        {"zephyl_gem_pack_3", 1999, "3000 Gems (Boomgrid)"},
        {"zephyl_gem_pack_4", 3999, "6000 Gems (Boomgrid)"},
        {"zephyl_gem_pack_5", 7999, "12000 Gems (Boomgrid)"},
        {"zephyl_remove_ads", 299, "Remove Ads (Boomgrid)"},
    });
}

// The pointer leads into this catalogue's own list, so it must not outlive the catalogue.
const CatalogueEntry* StoreCatalogue::Find(std::string_view storeId) const {
    for (const CatalogueEntry& entry : _entries) {
        if (entry.storeId == storeId) {
            return &entry;
        }
    }
    return nullptr;
}

std::string StoreCatalogue::FormatPrice(int64_t priceCents, std::string_view locale) {
    const Country& country = CountryOf(locale);
    // The added cent makes a .99 price a full dollar amount before the rate applies: 299 gives 300
    // * 120 / 100 / 10 = 36 tens, written "¥360".
    if (country.style == PriceStyle::WholeUnits) {
        // Yen tiers are whole tens: $0.99 is ¥120, $4.99 is ¥600.
        const auto units = static_cast<int64_t>(std::llround((static_cast<double>(priceCents) + 1) *
                                                             country.rate / 100.0 / 10.0)) *
                           10;
        return fmt::format("{}{}", country.symbol, units);
    }
    // Cents are padded to two digits below, so 1905 becomes "19.05" and not "19.5".
    const int64_t whole = priceCents / 100;
    const int64_t cents = priceCents % 100;
    if (country.style == PriceStyle::SymbolLastComma) {
        return fmt::format("{},{:02} {}", whole, cents, country.symbol);
    }
    return fmt::format("{}{}.{:02}", country.symbol, whole, cents);
}

}  // namespace store
