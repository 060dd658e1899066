#include "game/actors/hero_movement.h"

#include <algorithm>
#include <cmath>

#include "game/actors/character_manager.h"
#include "game/actors/physics_utils.h"
#include "game/level/config_manager.h"

namespace game {

namespace {

// Below this squared length a direction is no input.
constexpr float kStillSquaredLength = 1e-10f;
// The physics reports shapes within its skin (about 0.01 tile) as touching, so the probes are
// narrowed by a little more than that on each side to keep a hero sliding along a wall beside it
// from reading that wall as "ahead".
constexpr float kSkinMargin = 0.02f;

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
    if (!IsBlockedAhead(body, horizontal, along, lateral, sign) ||
        IsBlockedAhead(body, horizontal, along, lane, sign)) {
        return forward;
    }
    // Slide towards the centre line at walking speed, but no further than the line in this step.
    const float slide = delta > 0.0f ? std::min(speed, std::fabs(offset) / delta) : speed;
    const float towardsLane = offset > 0.0f ? -slide : slide;
    return horizontal ? engine::Vec2{0.0f, towardsLane} : engine::Vec2{towardsLane, 0.0f};
}

bool HeroMovement::IsBlockedAhead(const engine::PhysicsBody& body, bool horizontal, float along,
                                  float lateral, float sign) const {
    engine::LayerMask blockers = 0;
    for (const auto& collider : body.Colliders()) {
        if (!collider.IsSensor()) {
            blockers |= PhysicsUtils::GetCollisionMask(_physics.Layers(), collider.Layer());
        }
    }
    if (blockers == 0) {
        return false;
    }
    const float probeAlong = along + sign * (_tuning.halfSize + _tuning.probeDepth * 0.5f);
    const float probeWidth = std::max(2.0f * (_tuning.halfSize - kSkinMargin), 0.01f);
    const engine::PhysicsVec2 center =
        horizontal ? engine::PhysicsVec2{probeAlong, lateral} : engine::PhysicsVec2{lateral, probeAlong};
    const engine::PhysicsVec2 size = horizontal ? engine::PhysicsVec2{_tuning.probeDepth, probeWidth}
                                                : engine::PhysicsVec2{probeWidth, _tuning.probeDepth};
    return _physics.AnyOverlapBox(center, size,
                                  engine::OverlapQuery{.layers = blockers, .includeSensors = false});
}

}  // namespace game
