#include "game/actors/hero/hero_movement.h"

#include <algorithm>
#include <cmath>

#include "game/actors/body/physics_utils.h"
#include "game/level/character_manager.h"
#include "game/level/config_manager.h"

namespace game {

namespace {

// Below this squared length a direction is no input.
constexpr float kStillSquaredLength = 1e-10f;
// The physics reports shapes within its skin (about 0.01 tile) as touching, so a tile is asked
// about with a box a little smaller than the tile, which never reaches into its neighbours.
constexpr float kTileProbeSize = 0.9f;

}  // namespace

HeroMovement::HeroMovement(const IConfigManager& configManager, const engine::PhysicsWorld& physics)
    : HeroMovement(configManager, physics, Tuning{}) {}

HeroMovement::HeroMovement(const IConfigManager& configManager, const engine::PhysicsWorld& physics,
                           Tuning tuning)
    : _configManager(configManager), _physics(physics), _tuning(tuning) {}

float HeroMovement::ComputeSpeed(const ICharacterManager& manager) const {
    const auto level = static_cast<float>(manager.GetStats(CharacterStats::Speed));
    return _configManager.BaseMovementSpeed() + _configManager.BonusMovementSpeed() * (level - 1.0f);
}

void HeroMovement::FollowBody(ICharacterManager& manager, const engine::PhysicsBody& body) const {
    if (!body.IsValid()) {
        return;
    }
    const engine::PhysicsVec2 position = body.Position();
    const engine::Vec2 current = manager.Position();
    if (current.x != position.x || current.y != position.y) {
        manager.SetPosition({position.x, position.y});
    }
}

void HeroMovement::Move(ICharacterManager& manager, const engine::PhysicsBody& body, float delta) const {
    const engine::Vec2 direction = manager.Direction();
    if (direction.x * direction.x + direction.y * direction.y < kStillSquaredLength) {
        manager.SetIsMoving(false);
        if (body.IsValid()) {
            body.SetLinearVelocity({0.0f, 0.0f});
        }
        return;
    }
    const float speed = ComputeSpeed(manager);
    manager.SetIsMoving(true);
    if (!body.IsValid()) {
        manager.SetPosition(manager.Position() + direction * (speed * delta));
        return;
    }
    const engine::Vec2 velocity = Steer(body, direction, speed, delta);
    body.SetLinearVelocity({velocity.x, velocity.y});
}

engine::Vec2 HeroMovement::Steer(const engine::PhysicsBody& body, engine::Vec2 direction, float speed,
                                 float delta) const {
    const engine::Vec2 forward = direction * speed;
    // Every detector gives an axis vector; a diagonal one (from a bot, say) is walked as it is.
    const bool horizontal = direction.y == 0.0f;
    if (!horizontal && direction.x != 0.0f) {
        return forward;
    }
    const engine::PhysicsVec2 position = body.Position();
    const float along = horizontal ? position.x : position.y;
    const float lateral = horizontal ? position.y : position.x;
    const float sign = (horizontal ? direction.x : direction.y) > 0.0f ? 1.0f : -1.0f;

    const float lane = std::round(lateral);
    const float offset = lateral - lane;
    if (std::fabs(offset) <= _tuning.alignedTolerance || std::fabs(offset) > _tuning.cornerReach) {
        return forward;
    }
    // The tile the hero's front is in or about to enter, on its own line and on the line it leans
    // into. Only a corner (the lean side solid, the own line free) calls for the assist: in the open
    // the hero keeps its line, and in a dead end it simply pushes against the wall.
    const float next = std::round(along + sign * (_tuning.halfSize + _tuning.probeDepth));
    const float leanLane = lane + (offset > 0.0f ? 1.0f : -1.0f);
    if (!IsTileBlocked(body, horizontal, next, leanLane) || IsTileBlocked(body, horizontal, next, lane)) {
        return forward;
    }
    // Slide towards the centre line, never past it in this step, and keep what is left of the
    // walking speed for going forward, so the hero rounds the corner at its usual pace.
    const float slide = delta > 0.0f ? std::min(speed, std::fabs(offset) / delta) : speed;
    const float towardsLane = offset > 0.0f ? -slide : slide;
    const float ahead = sign * std::sqrt(std::max(speed * speed - slide * slide, 0.0f));
    return horizontal ? engine::Vec2{ahead, towardsLane} : engine::Vec2{towardsLane, ahead};
}

bool HeroMovement::IsTileBlocked(const engine::PhysicsBody& body, bool horizontal, float along,
                                 float lateral) const {
    engine::LayerMask blockers = 0;
    for (int i = 0; i < body.ColliderCount(); ++i) {
        const engine::PhysicsCollider collider = body.ColliderAt(i);
        if (!collider.IsSensor()) {
            blockers |= PhysicsUtils::GetCollisionMask(_physics.Layers(), collider.Layer());
        }
    }
    if (blockers == 0) {
        return false;
    }
    const engine::PhysicsVec2 center =
        horizontal ? engine::PhysicsVec2{along, lateral} : engine::PhysicsVec2{lateral, along};
    return _physics.AnyOverlapBox(center, {kTileProbeSize, kTileProbeSize},
                                  engine::OverlapQuery{.layers = blockers, .includeSensors = false});
}

}  // namespace game
