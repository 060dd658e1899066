// The level's camera: follows the hero on the scene's camera controller and keeps the view inside
// the map, allowing a margin of cells beyond the map's edges.
#pragma once

#include "game/level/camera.h"
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/camera/camera_position_adjuster.h"

namespace game {

class FollowCamera : public ICamera, public engine::ICameraPositionAdjuster {
  public:
    /// Where the camera registers as a position adjuster among others.
    static constexpr int32_t kAdjusterOrdering = 1234;

    /// `controller` must outlive this camera (or ClearBoundary must run first).
    explicit FollowCamera(engine::CameraController& controller);
    ~FollowCamera() override;
    FollowCamera(const FollowCamera&) = delete;
    FollowCamera& operator=(const FollowCamera&) = delete;

    /// Bounds for the camera centre over a map of width × height cells whose view may show
    /// offsetX cells beyond each side and offsetY beyond the top and bottom: centred on the map,
    /// sized max(2 × offset + map size, view size) − view size on each axis. Registers this camera
    /// with the controller as a position adjuster.
    /// `topInset` world units along the view's top are covered (the screen's top bar): vertically
    /// the map is fitted into the view below them, so its top row can come out from under the bar.
    void SetBoundary(float width, float height, float offsetX, float offsetY, float topInset = 0.0f);
    /// Unregisters the adjuster.
    void ClearBoundary();
    /// The bounds of the camera centre (valid after SetBoundary).
    const engine::CameraRect& Boundary() const { return _boundary; }

    /// Makes the hero the controller's only target (centring on it at once when the controller had
    /// none), then advances the controller by delta.
    void Process(Entity& character, float delta) override;
    /// Clamps the moved position into the bounds and returns the move that lands there.
    engine::CameraVec2 AdjustMove(float dt, engine::CameraVec2 position, engine::CameraVec2 move) override;

  private:
    engine::CameraController& _controller;
    engine::CameraRect _boundary;
    bool _registered = false;
};

}  // namespace game
