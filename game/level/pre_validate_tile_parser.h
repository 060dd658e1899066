// The first parsing pass: reports every tile id an author drew more than once in one cell (in two
// layers). The cell store keeps such an id once, so the level plays the same; the report is there
// so that the author can tidy the map. Changes nothing.
#pragma once

#include "game/level/map_parser.h"
#include "game/level/tile_map.h"

namespace game {

class PreValidateTileParser final : public IMapParser {
  public:
    /// Reports each repeat as "Duplicate tile: {id} [{x}, {y}]" to `errors`.
    explicit PreValidateTileParser(AuthoringErrorSink errors = LogAuthoringErrors());

    void Parse(ILevelManager& manager, ITileManager& tileManager) override;
    /// The check itself, which needs no level.
    void Validate(const ITileManager& tileManager) const;

  private:
    AuthoringErrorSink _errors;
};

}  // namespace game
