/*
 * Moves a camera centre after weighted targets, within optional bounds, with shakes laid over it.
 * Update and CenterOnTargets both take their goal from Aim and hand the difference to Move, which
 * passes it through the adjusters and stores the clamped result in _position. Shakes stay out of
 * _position and are summed in by Position, so they cannot disturb the following. New bounds or a
 * new view size affect _position only at the next Move.
 */
#include "platform/engine/camera/camera_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

/// The seed shakes start from until SetShakeSeed says otherwise.
constexpr uint32_t kDefaultShakeSeed = 5489u;

/// The share of the remaining distance a smoothed follow covers in dt seconds.
float FollowFraction(float dt, float smoothness) {
    // Covers the whole distance even when dt is 0, and keeps a zero divisor out of the exponent
    // below.
    if (smoothness <= 0.0f) {
        return 1.0f;
    }
    // The remaining distance decays exponentially, so two steps of 0.05 s leave the same share as
    // one of 0.1 s. With dt and smoothness both 0.15 the fraction is 1 - 1/e, about 0.63.
    return 1.0f - std::exp(-dt / smoothness);
}

/// One axis of the bounds clamp.
float ClampAxis(float value, float min, float max, float halfView) {
    // Catches bounds narrower than the view, where std::clamp would get a low limit above its high
    // one, which is undefined. With a half view of 4, bounds 0..6 give 3, while bounds 0..10 limit
    // the centre to 4..6.
    if (max - min <= 2.0f * halfView) {
        return (min + max) * 0.5f;
    }
    return std::clamp(value, min + halfView, max - halfView);
}

}  // namespace

CameraController::CameraController(float orthographicHalfHeight, float aspect)
    : _halfHeight(orthographicHalfHeight), _aspect(aspect), _shakeSeeds(kDefaultShakeSeed) {
    if (!IsPositiveFinite(orthographicHalfHeight)) {
        throw std::invalid_argument("orthographicHalfHeight");
    }
    if (!IsPositiveFinite(aspect)) {
        throw std::invalid_argument("aspect");
    }
}

void CameraController::SetOrthographicHalfHeight(float halfHeight) {
    if (!IsPositiveFinite(halfHeight)) {
        throw std::invalid_argument("halfHeight");
    }
    _halfHeight = halfHeight;
}

void CameraController::SetAspect(float aspect) {
    if (!IsPositiveFinite(aspect)) {
        throw std::invalid_argument("aspect");
    }
    _aspect = aspect;
}

CameraVec2 CameraController::Position() const {
    CameraVec2 position = _position;
    for (const CameraShake& shake : _shakes) {
        position = position + shake.Offset();
    }
    return position;
}

void CameraController::AddTarget(CameraTarget target) {
    if (!target.position) {
        throw std::invalid_argument("position");
    }
    if (!std::isfinite(target.influenceX) || target.influenceX < 0.0f) {
        throw std::invalid_argument("influenceX");
    }
    if (!std::isfinite(target.influenceY) || target.influenceY < 0.0f) {
        throw std::invalid_argument("influenceY");
    }
    // Comes after the checks, so a rejected target leaves the one already registered under its id
    // in place.
    RemoveTarget(target.id);
    _targets.push_back(std::move(target));
}

bool CameraController::RemoveTarget(const void* id) {
    return std::erase_if(_targets, [id](const CameraTarget& target) { return target.id == id; }) > 0;
}

bool CameraController::HasTarget(const void* id) const {
    return std::any_of(_targets.begin(), _targets.end(),
                       [id](const CameraTarget& target) { return target.id == id; });
}

void CameraController::SetFollowSmoothness(float horizontal, float vertical) {
    // Infinity and NaN become 0 as well, which means rigid following on that axis.
    _smoothX = std::isfinite(horizontal) ? std::max(0.0f, horizontal) : 0.0f;
    _smoothY = std::isfinite(vertical) ? std::max(0.0f, vertical) : 0.0f;
}

void CameraController::SetBounds(CameraRect bounds) {
    // Written as negated comparisons so that a NaN edge is rejected too; a minimum equal to its
    // maximum is allowed.
    if (!(bounds.minX <= bounds.maxX) || !(bounds.minY <= bounds.maxY)) {
        throw std::invalid_argument("bounds");
    }
    _bounds = bounds;
}

void CameraController::AddPositionAdjuster(ICameraPositionAdjuster& adjuster, int32_t ordering) {
    // Taking out the old entry first keeps each adjuster in the list once and lets a repeated call
    // move it to its new place.
    RemovePositionAdjuster(adjuster);
    // After every adjuster of the same or lower ordering: equal values keep the order of adding.
    const auto place =
        std::upper_bound(_adjusters.begin(), _adjusters.end(), ordering,
                         [](int32_t value, const Adjuster& entry) { return value < entry.ordering; });
    _adjusters.insert(place, Adjuster{&adjuster, ordering});
}

void CameraController::RemovePositionAdjuster(ICameraPositionAdjuster& adjuster) {
    std::erase_if(_adjusters, [&adjuster](const Adjuster& entry) { return entry.adjuster == &adjuster; });
}

void CameraController::Shake(float duration, float strengthX, float strengthY) {
    // The seed is drawn before CameraShake checks its arguments, so a rejected shake still uses
    // one up.
    _shakes.emplace_back(duration, strengthX, strengthY, static_cast<uint32_t>(_shakeSeeds()));
}

void CameraController::SetShakeSeed(uint32_t seed) {
    // Shakes already running carry generators of their own and are not affected.
    _shakeSeeds.seed(seed);
}

// Averages each axis separately: targets at x = 0 with influence 1 and x = 10 with influence 3
// give 30 / 4 = 7.5. The position functions run while _targets is being walked, so they must not
// add or remove targets.
CameraVec2 CameraController::Aim() const {
    float sumX = 0.0f;
    float sumY = 0.0f;
    float weightX = 0.0f;
    float weightY = 0.0f;
    for (const CameraTarget& target : _targets) {
        const CameraVec2 at = target.position() + target.offset;
        sumX += at.x * target.influenceX;
        sumY += at.y * target.influenceY;
        weightX += target.influenceX;
        weightY += target.influenceY;
    }
    return {weightX > 0.0f ? sumX / weightX : _position.x, weightY > 0.0f ? sumY / weightY : _position.y};
}

void CameraController::Move(float dt, CameraVec2 move) {
    // A copy: an adjuster may register or remove adjusters while it runs. A move made from inside
    // an adjuster gets a copy of its own rather than overwriting the one being walked.
    std::vector<Adjuster> nested;
    std::vector<Adjuster>& adjusters = _moving ? nested : _movingAdjusters;
    adjusters = _adjusters;
    // Puts the old flag back on every way out, including an adjuster that throws. A nested move
    // restores true, so the outer one still counts as running.
    struct MovingScope {
        bool& moving;
        bool was;
        ~MovingScope() { moving = was; }
    } scope{_moving, _moving};
    _moving = true;
    for (const Adjuster& entry : adjusters) {
        // Each adjuster gets the move the one before it returned. One removed during the walk is
        // still called from the copy, so it must stay alive until Move returns.
        move = entry.adjuster->AdjustMove(dt, _position, move);
    }
    _position = ClampToBounds(_position + move);
}

CameraVec2 CameraController::ClampToBounds(CameraVec2 position) const {
    if (!_bounds) {
        return position;
    }
    return {ClampAxis(position.x, _bounds->minX, _bounds->maxX, ViewHalfWidth()),
            ClampAxis(position.y, _bounds->minY, _bounds->maxY, _halfHeight)};
}

void CameraController::CenterOnTargets() {
    Move(0.0f, Aim() - _position);
}

void CameraController::Update(float dt) {
    const float step = std::isfinite(dt) ? std::max(0.0f, dt) : 0.0f;
    const CameraVec2 distance = Aim() - _position;
    Move(step, {distance.x * FollowFraction(step, _smoothX), distance.y * FollowFraction(step, _smoothY)});

    for (CameraShake& shake : _shakes) {
        shake.Advance(step);
    }
    // Done after advancing, so IsShaking turns false in the same update that ends the last shake.
    std::erase_if(_shakes, [](const CameraShake& shake) { return shake.IsFinished(); });
}

}  // namespace engine
