// What the monster strategies share: whether a monster may step onto a tile, and how an actor walks
// towards a tile centre.
#pragma once

#include <cstdint>

#include "platform/engine/render/geometry.h"

namespace game {

class IMapManager;
class IMonster;

/// One step of a walk towards a tile centre.
struct TileStep {
    /// Where the actor stands after the step.
    engine::Vec2 Position;
    /// False when the step left nothing to walk: the actor is at its target (and now exactly on
    /// it) or it had no distance to go this step.
    bool Moved = false;
};

struct StrategyUtils {
    /// Gaps below this count as none: the actor has reached its target.
    static constexpr float kReachedEpsilon = 1e-5f;

    /// May `monster` enter tile (x, y)? A free tile and a dropped booster always; a bomb if it
    /// passes or eats bombs; a destroyable block if it passes soft blocks; anything else (hard
    /// blocks, the exit, bombs for most monsters) never. Other monsters are not on the map and
    /// never stop it.
    static bool CanTarget(const IMapManager& mapManager, const IMonster& monster, int32_t x, int32_t y);

    /// Moves from `position` by `distance` along the unit step `direction` towards the tile centre
    /// `target`, never past it. Closing the gap lands exactly on the target, and so does a gap
    /// already within kReachedEpsilon: adding steps of a frame's length in floats leaves an actor a
    /// few millionths short of a centre, and one left there would count as between two tiles, with
    /// only forward and back to choose from at its next turn.
    static TileStep StepTowards(engine::Vec2 position, engine::Vec2 target, engine::Vec2 direction,
                                float distance);
};

}  // namespace game
