/*
 * Runs each matcher over the cell's ids and gives back a full set of picks or none at all.
 */
#include "game/level/tile_filter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game {

TileFilter::TileFilter(std::vector<std::shared_ptr<const ITileMatcher>> matchers)
    : _matchers(std::move(matchers)) {
    if (std::any_of(_matchers.begin(), _matchers.end(),
                    [](const auto& matcher) { return matcher == nullptr; })) {
        throw std::invalid_argument("matchers");
    }
}

std::vector<TileType> TileFilter::Filter(const std::vector<TileType>& tiles) const {
    std::vector<TileType> picked;
    for (const auto& matcher : _matchers) {
        // Each search starts from the first tile again, so two matchers that accept the same id
        // can both pick it.
        const auto found = std::find_if(tiles.begin(), tiles.end(),
                                        [&matcher](TileType tile) { return matcher->Match(tile); });
        if (found != tiles.end()) {
            picked.push_back(*found);
        }
    }
    // A matcher adds at most one pick, so a shorter list means that one of them failed.
    if (picked.size() < _matchers.size()) {
        return {};
    }
    return picked;
}

}  // namespace game
