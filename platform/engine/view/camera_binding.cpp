/*
 * Carries a controller's view into the world camera: the constructor hands the screen's shape to
 * the controller, and each draw pass copies position and zoom back.
 */
#include "platform/engine/view/camera_binding.h"

namespace engine {

CameraBinding::CameraBinding(Node& node, CameraController& controller, WorldCamera& camera,
                             bool advancesController)
    : Behaviour(node), _controller(controller), _camera(camera), _advancesController(advancesController) {
    const Vec2 screen = _camera.ScreenSize();
    _controller.SetAspect(screen.x / screen.y);
    // When false, Update stays off and other code has to advance the controller; Draw still copies
    // it.
    SetReceivesUpdates(advancesController);
}

void CameraBinding::Apply() {
    const CameraVec2 position = _controller.Position();
    _camera.SetCenter({position.x, position.y});
    _camera.SetHalfHeight(_controller.OrthographicHalfHeight());
}

void CameraBinding::Update(float dt) {
    _controller.Update(dt);
}

void CameraBinding::Draw(DrawQueue& /*queue*/) {
    Apply();
}

}  // namespace engine
