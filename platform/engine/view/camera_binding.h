// Points the renderer's world camera where a CameraController says: each frame it (optionally)
// advances the controller, and in the draw pass copies the controller's position, shakes included,
// and its orthographic half-height into the world camera. Copying in the draw pass means whatever
// moved the controller during the frame, in any order, is what the frame shows.
#pragma once

#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/render/world_camera.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {

class CameraBinding : public Behaviour {
  public:
    /// Binds `controller` to `camera`; both must outlive the binding. The controller's aspect is set
    /// to the camera's screen so that its bounds keep the whole visible area inside. With
    /// `advancesController`, the binding calls controller.Update(dt) every frame; the binding should
    /// then be made after the nodes the camera follows, so that it aims at where they are this frame.
    CameraBinding(Node& node, CameraController& controller, WorldCamera& camera,
                  bool advancesController = true);

    CameraController& Controller() const { return _controller; }
    bool AdvancesController() const { return _advancesController; }

    /// Copies the controller into the camera now (also done in every draw pass).
    void Apply();

    void Update(float dt) override;
    void Draw(DrawQueue& queue) override;

  private:
    CameraController& _controller;
    WorldCamera& _camera;
    bool _advancesController;
};

}  // namespace engine
