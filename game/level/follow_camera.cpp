/*
 * Keeps a camera controller on one character and holds its centre within a rectangle worked out
 * from the map and view sizes. SetBoundary computes the rectangle and registers this object as an
 * adjuster; Process then sets the target and updates the controller, and AdjustMove cuts a
 * proposed move to fit. The rectangle uses the view size at the time of the SetBoundary call, so a
 * later zoom or aspect change needs another call.
 */
#include "game/level/follow_camera.h"

#include <algorithm>

#include "game/level/entity.h"
#include "platform/engine/scene/node.h"

namespace game {

FollowCamera::FollowCamera(engine::CameraController& controller) : _controller(controller) {}

FollowCamera::~FollowCamera() {
    ClearBoundary();
}

void FollowCamera::SetBoundary(float width, float height, float offsetX, float offsetY, float topInset) {
    const float viewHeight = 2.0f * _controller.OrthographicHalfHeight();
    const float viewWidth = viewHeight * _controller.Aspect();
    // The part of the view below the covered strip, and how far its centre sits below the view's.
    const float fieldHeight = std::clamp(viewHeight - topInset, 0.0f, viewHeight);
    // Raising the centre by half the covered strip puts the map in the middle of the uncovered
    // part: with a view 10 high and an inset of 2, lift is 1.
    const float lift = (viewHeight - fieldHeight) / 2.0f;
    // Cell centres lie on whole coordinates, so a map 21 wide spans -0.5 to 20.5 and its middle is
    // 10.
    const float centerX = (width - 1.0f) / 2.0f;
    const float centerY = (height - 1.0f) / 2.0f + lift;
    // With width 21, offsetX 1 and a view 16 wide this gives 23 - 16 = 7, so x runs from 6.5 to
    // 13.5. When the view is wider than map and margins the result is 0, which pins the camera to
    // the centre; it cannot go negative, as the clamps in AdjustMove require.
    const float sizeX = std::max(2.0f * offsetX + width, viewWidth) - viewWidth;
    const float sizeY = std::max(2.0f * offsetY + height, fieldHeight) - fieldHeight;
    _boundary = engine::CameraRect{centerX - sizeX / 2.0f, centerY - sizeY / 2.0f, centerX + sizeX / 2.0f,
                                   centerY + sizeY / 2.0f};
    _controller.AddPositionAdjuster(*this, kAdjusterOrdering);
    _registered = true;
}

void FollowCamera::ClearBoundary() {
    if (_registered) {
        _controller.RemovePositionAdjuster(*this);
        _registered = false;
    }
}

void FollowCamera::Process(Entity& character, float delta) {
    // The character's address serves as the target id, so the target is rebuilt only when the
    // character changes.
    if (!_controller.HasTarget(&character)) {
        const engine::Node* node = &character.GetNode();
        engine::CameraTarget target;
        target.id = &character;
        // The node is read anew at each call, so it must live as long as the controller may ask
        // for this target.
        target.position = [node] {
            const engine::Vec3 position = node->WorldPosition();
            return engine::CameraVec2{position.x, position.y};
        };
        target.influenceX = 1.0f;
        target.influenceY = 1.0f;
        if (_controller.TargetCount() == 0) {
            _controller.AddTarget(std::move(target));
            _controller.CenterOnTargets();
        } else {
            // A replaced target gets no centring call, so the view is not snapped to the new
            // character here.
            _controller.RemoveAllTargets();
            _controller.AddTarget(std::move(target));
        }
    }
    _controller.Update(delta);
}

// Works on the end point, not the move: at x 13 with a move of 2 and maxX 13.5, the result is 0.5.
// A position already outside is brought back even by a zero move.
engine::CameraVec2 FollowCamera::AdjustMove(float /*dt*/, engine::CameraVec2 position,
                                            engine::CameraVec2 move) {
    const float x = std::clamp(position.x + move.x, _boundary.minX, _boundary.maxX);
    const float y = std::clamp(position.y + move.y, _boundary.minY, _boundary.maxY);
    return engine::CameraVec2{x - position.x, y - position.y};
}

}  // namespace game
