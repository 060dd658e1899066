/*
 * Turns an authored size and constraint into a camera half-height and a snapshot of the visible
 * rectangle. LoadAsset and Parse differ only in where the JSON comes from; both pass through Read,
 * which checks the viewport object and builds the handler. The constructor computes size and
 * anchors once, so later camera moves or aspect changes do not alter them.
 */
#include "game/level/viewport_handler.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "game/level/json_reader.h"

namespace game {
namespace {

ViewportHandler Read(engine::CameraController& camera, const JsonReader& asset) {
    const JsonReader viewport = asset.Object("viewport");
    const float unitsSize = viewport.Float("unitsSize");
    // Written as a negated comparison so that NaN is rejected too; infinity gets past here and is
    // caught by the constructor.
    if (!(unitsSize > 0.0f)) {
        viewport.Fail("unitsSize", "must be greater than 0");
    }
    const std::string constraint = viewport.String("constraint");
    if (constraint == "Landscape") {
        return {camera, unitsSize, ViewportHandler::Constraint::Landscape};
    }
    if (constraint == "Portrait") {
        return {camera, unitsSize, ViewportHandler::Constraint::Portrait};
    }
    viewport.Fail("constraint", "must be \"Landscape\" or \"Portrait\"");
}

}  // namespace

ViewportHandler::ViewportHandler(engine::CameraController& camera, float unitsSize, Constraint constraint)
    : _unitsSize(unitsSize), _constraint(constraint) {
    if (!std::isfinite(unitsSize) || unitsSize <= 0.0f) {
        throw std::invalid_argument("unitsSize");
    }
    const float aspect = camera.Aspect();
    // With unitsSize 10 and aspect 0.5, Portrait gives a half-height of 5 and a view 5 wide and 10
    // high; Landscape gives a half-height of 10 and a view 10 wide and 20 high.
    const float halfHeight =
        constraint == Constraint::Portrait ? unitsSize / 2.0f : unitsSize / aspect / 2.0f;
    camera.SetOrthographicHalfHeight(halfHeight);
    _height = 2.0f * halfHeight;
    _width = _height * aspect;

    const engine::CameraVec2 center = camera.UnshakenPosition();
    const float left = center.x - _width / 2.0f;
    const float right = center.x + _width / 2.0f;
    const float bottom = center.y - _height / 2.0f;
    const float top = center.y + _height / 2.0f;
    _topLeft = {left, top};
    _topCenter = {center.x, top};
    _topRight = {right, top};
    _middleLeft = {left, center.y};
    _middleCenter = center;
    _middleRight = {right, center.y};
    _bottomLeft = {left, bottom};
    _bottomCenter = {center.x, bottom};
    _bottomRight = {right, bottom};
}

ViewportHandler ViewportHandler::LoadAsset(engine::CameraController& camera, std::string_view assetPath) {
    return Read(camera, JsonReader::LoadAsset(assetPath));
}

ViewportHandler ViewportHandler::Parse(engine::CameraController& camera, std::string_view text,
                                       std::string source) {
    return Read(camera, JsonReader::Parse(text, std::move(source)));
}

}  // namespace game
