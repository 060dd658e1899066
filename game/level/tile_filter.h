// Picks from a cell's tile ids the ones a handler needs: one id per matcher, and only when every
// matcher finds one. A filter of (soft blocks, exit) thus selects a soft block and the exit tile
// together, and nothing from a cell that holds only one of them.
#pragma once

#include <memory>
#include <vector>

#include "game/level/tile_matcher.h"
#include "game/level/tile_type.h"

namespace game {

class ITileFilter {
  public:
    virtual ~ITileFilter() = default;

    /// The picked ids, in matcher order; empty when some matcher found nothing.
    virtual std::vector<TileType> Filter(const std::vector<TileType>& tiles) const = 0;
};

class TileFilter final : public ITileFilter {
  public:
    /// A filter over these matchers, tried in this order. Throws std::invalid_argument("matchers")
    /// when one of them is null.
    explicit TileFilter(std::vector<std::shared_ptr<const ITileMatcher>> matchers);

    /// For each matcher in order, the first tile of `tiles` it accepts.
    std::vector<TileType> Filter(const std::vector<TileType>& tiles) const override;

  private:
    std::vector<std::shared_ptr<const ITileMatcher>> _matchers;
};

}  // namespace game
