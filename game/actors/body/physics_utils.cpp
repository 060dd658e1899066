#include "game/actors/body/physics_utils.h"

namespace game {

int PhysicsUtils::ComputeLayerMask(const engine::PhysicsLayers& layers, bool touchNewBomb,
                                   bool moveThroughSoftBlock, bool moveThroughBomb) {
    // Passing every bomb already covers the fresh one the actor stands on, so touching a new bomb
    // only matters for actors without the bomb pass.
    if (moveThroughBomb) {
        return layers.IndexOf(moveThroughSoftBlock ? "Ignore Bomb and Soft Block" : "Ignore Bomb");
    }
    if (touchNewBomb) {
        return layers.IndexOf(moveThroughSoftBlock ? "Ignore New Bomb and Soft Block" : "Ignore New Bomb");
    }
    return layers.IndexOf(moveThroughSoftBlock ? "Ignore Soft Block" : "Normal");
}

engine::LayerMask PhysicsUtils::GetCollisionMask(const engine::PhysicsLayers& layers, int layer) {
    return layers.CollisionMask(layer);
}

}  // namespace game
