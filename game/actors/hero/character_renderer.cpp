/*
 * Turns the hero's display state into one looping animation. The setters store their value and
 * call UpdateDisplay, which works out the facing, compares the result with the state last shown
 * and plays a table entry only on a difference. The player behind the animation helper is either a
 * skeleton drawn at the node or one owned here when there is no view.
 */
#include "game/actors/hero/character_renderer.h"

#include <stdexcept>

#include "game/level/character_manager.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/view/skeleton_renderer.h"
#include "platform/engine/view/view_context.h"

namespace game {

namespace {

// Compared with a squared length, so it stands for a length of 1e-5 and needs no square root.
constexpr float kStillSquaredLength = 1e-10f;

/// The animation names by state row, then facing (side, up, down).
constexpr std::string_view kAnimations[4][3] = {
    {"blink side", "blink up", "blink down"},
    {"red side", "red up", "red down"},
    {"walk side", "walk up", "walk down"},
    {"idle side", "idle up", "idle down"},
};

// Left and right share the side column; UpdateDisplay tells them apart by mirroring.
int FacingColumn(MoveDirection facing) {
    switch (facing) {
        case MoveDirection::Up:
            return 1;
        case MoveDirection::Down:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

std::vector<CharacterLook> CharacterRenderer::LooksFromSkeleton(
    const std::shared_ptr<const engine::SkeletonData>& data) {
    std::vector<CharacterLook> looks;
    for (std::string_view name : kSkinNames) {
        looks.push_back({data, std::string(name)});
    }
    return looks;
}

CharacterRenderer::CharacterRenderer(engine::Node& node, const engine::ViewContext* view,
                                     std::vector<CharacterLook> configs)
    : engine::Behaviour(node), _configs(std::move(configs)) {
    SetReceivesUpdates(false);
    // Without looks no player is made. The setters still record the state, so it can be read back.
    if (_configs.empty() || _configs.front().Data == nullptr) {
        return;
    }
    const CharacterLook& first = _configs.front();
    if (view != nullptr) {
        auto& skeleton = node.AddBehaviour<engine::SkeletonRenderer>(*view, first.Data);
        _animation = AnimationHelper(skeleton.Animation());
    } else {
        _headlessPlayer = std::make_unique<engine::SkeletonAnimation>(first.Data);
        _animation = AnimationHelper(*_headlessPlayer);
    }
    if (!first.Skin.empty()) {
        _animation.SetSkin(first.Skin);
    }
}

void CharacterRenderer::SetSkin(CharacterSkin skin) {
    const auto index = static_cast<int32_t>(skin);
    if (!_configs.empty()) {
        // Checked before anything is written, so a refused skin leaves the old one in place. With
        // no looks at all the index is not checked.
        if (index < 0 || static_cast<std::size_t>(index) >= _configs.size()) {
            throw std::out_of_range("skin");
        }
        const CharacterLook& look = _configs[static_cast<std::size_t>(index)];
        _animation.SetData(look.Data);
        if (!look.Skin.empty()) {
            _animation.SetSkin(look.Skin);
        }
    }
    _skin = skin;
    UpdateDisplay();
}

void CharacterRenderer::SetIsInvincible(bool invincible) {
    _invincible = invincible;
    UpdateDisplay();
}

void CharacterRenderer::SetIsGhosting(bool ghosting) {
    _ghosting = ghosting;
    UpdateDisplay();
}

void CharacterRenderer::SetIsMoving(bool moving) {
    _moving = moving;
    UpdateDisplay();
}

void CharacterRenderer::SetDirection(engine::Vec2 direction) {
    _direction = direction;
    UpdateDisplay();
}

void CharacterRenderer::UpdateDisplay() {
    engine::Vec2 facingVector = _direction;
    const bool still = _direction.x * _direction.x + _direction.y * _direction.y < kStillSquaredLength;
    // A zero direction falls back on the last one stored: (1, 0) followed by (0, 0) still faces
    // along (1, 0). Before any direction is stored, the zero vector itself is used and kept.
    if (still && _lastDirection) {
        facingVector = *_lastDirection;
    } else {
        _lastDirection = _direction;
    }
    const MoveDirection facing = MoveDirectionUtils::FromDirection(facingVector);
    // The remembered values start empty and so equal nothing, which makes the first call play.
    // Only the state is compared, not the running animation: a "hurt" started directly through
    // Animation() goes on until one of these four values changes.
    if (_moveDirection == facing && _lastInvincible == _invincible && _lastGhosting == _ghosting &&
        _lastMoving == _moving) {
        return;
    }
    _moveDirection = facing;
    _lastInvincible = _invincible;
    _lastGhosting = _ghosting;
    _lastMoving = _moving;

    // The first flag that holds wins: an invincible hero that is also ghosting and moving shows
    // row 0, "blink".
    const int row = _invincible ? 0 : _ghosting ? 1 : _moving ? 2 : 3;
    _animation.Play(kAnimations[row][FacingColumn(facing)], true);
    _animation.SetScaleX(facing == MoveDirection::Right ? -1.0f : 1.0f);
}

}  // namespace game
