// Fits the world view to the screen: sets the camera's half-height from an authored number of
// world units across the screen's long or short side, and works out the visible size and nine
// anchor points around the camera (for placing things at the screen's edges). The main camera's
// values are authored in assets/Configs/main_camera.json.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/camera/camera_types.h"

namespace game {

class ViewportHandler {
  public:
    /// Which side `unitsSize` measures: the width (Landscape) or the height (Portrait).
    enum class Constraint : int32_t {
        Landscape = 0,
        Portrait = 1,
    };

    /// Sets the camera's orthographic half-height to unitsSize / 2 (Portrait) or
    /// unitsSize / aspect / 2 (Landscape) and computes the size and anchors around the camera's
    /// position now. std::invalid_argument "unitsSize" unless it is positive and finite.
    ViewportHandler(engine::CameraController& camera, float unitsSize, Constraint constraint);

    static constexpr std::string_view kAssetPath = "Configs/main_camera";
    /// Fits `camera` (its aspect already set) with the values authored in the asset's "viewport"
    /// object: "unitsSize", a number greater than 0, and "constraint", "Landscape" or "Portrait".
    /// std::runtime_error naming the asset and the field when one is missing or wrong.
    static ViewportHandler LoadAsset(engine::CameraController& camera,
                                     std::string_view assetPath = kAssetPath);
    /// The same from the text of such an asset; `source` names it in errors.
    static ViewportHandler Parse(engine::CameraController& camera, std::string_view text, std::string source);

    float UnitsSize() const { return _unitsSize; }
    Constraint GetConstraint() const { return _constraint; }
    /// Visible world size.
    float Width() const { return _width; }
    float Height() const { return _height; }

    engine::CameraVec2 TopLeft() const { return _topLeft; }
    engine::CameraVec2 TopCenter() const { return _topCenter; }
    engine::CameraVec2 TopRight() const { return _topRight; }
    engine::CameraVec2 MiddleLeft() const { return _middleLeft; }
    engine::CameraVec2 MiddleCenter() const { return _middleCenter; }
    engine::CameraVec2 MiddleRight() const { return _middleRight; }
    engine::CameraVec2 BottomLeft() const { return _bottomLeft; }
    engine::CameraVec2 BottomCenter() const { return _bottomCenter; }
    engine::CameraVec2 BottomRight() const { return _bottomRight; }

  private:
    float _unitsSize;
    Constraint _constraint;
    float _width = 0.0f;
    float _height = 0.0f;
    engine::CameraVec2 _topLeft, _topCenter, _topRight;
    engine::CameraVec2 _middleLeft, _middleCenter, _middleRight;
    engine::CameraVec2 _bottomLeft, _bottomCenter, _bottomRight;
};

}  // namespace game
