// The last parsing pass: reports every tile no handler took, so that authors learn of ids the game
// does not understand or of pairs drawn incompletely (an exit without a soft block over it). Changes
// nothing; the level plays with whatever the handlers made.
#pragma once

#include "game/level/map_parser.h"
#include "game/level/tile_map.h"

namespace game {

class PostValidateTileParser final : public IMapParser {
  public:
    /// Reports each leftover as "Tile not handled: id={id} [x={x}, y={y}]" to `errors`.
    explicit PostValidateTileParser(AuthoringErrorSink errors = LogAuthoringErrors());

    void Parse(ILevelManager& manager, ITileManager& tileManager) override;
    /// The check itself, which needs no level.
    void Validate(const ITileManager& tileManager) const;

  private:
    AuthoringErrorSink _errors;
};

}  // namespace game
