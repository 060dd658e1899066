#pragma once

// The 2D camera: where the orthographic view is centred and how it follows things. Each frame,
// Update(dt):
//   1. aims at the influence-weighted centre of the targets (an axis without influence stays put);
//   2. proposes a move towards it, smoothed so it eases in independently of the frame rate;
//   3. lets the position adjusters change the move, in order of their ordering value;
//   4. keeps the view inside the bounds, if any;
//   5. advances the shakes, whose offset is added on top (shakes ignore the bounds).
// Drawing uses Position(); UnshakenPosition() is where the camera rests.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/camera/camera_position_adjuster.h"
#include "platform/engine/camera/camera_shake.h"
#include "platform/engine/camera/camera_types.h"

namespace engine {

/// Something the camera follows.
struct CameraTarget {
    /// Who the target is, so it can be found and removed again (usually the followed object).
    const void* id = nullptr;
    /// Where the target is now; read every frame.
    std::function<CameraVec2()> position;
    /// How strongly the target pulls the camera, per axis (0 = not at all). Must not be negative.
    float influenceX = 1.0f;
    float influenceY = 1.0f;
    /// Added to the target's position.
    CameraVec2 offset;
};

class CameraController {
  public:
    /// Throws std::invalid_argument naming the argument unless both are positive and finite.
    explicit CameraController(float orthographicHalfHeight = 5.0f, float aspect = 16.0f / 9.0f);

    /// Half the visible height, in world units. Same rule as the constructor.
    void SetOrthographicHalfHeight(float halfHeight);
    float OrthographicHalfHeight() const { return _halfHeight; }
    /// Visible width over visible height. Same rule as the constructor.
    void SetAspect(float aspect);
    float Aspect() const { return _aspect; }
    /// Half the visible width: the half-height times the aspect.
    float ViewHalfWidth() const { return _halfHeight * _aspect; }

    /// Where the view is centred for drawing: the resting position plus the shakes.
    CameraVec2 Position() const;
    CameraVec2 UnshakenPosition() const { return _position; }
    /// Puts the camera at `position` at once, as it is (no adjusters, no bounds).
    void SetPosition(CameraVec2 position) { _position = position; }

    /// Adds a target (a target with the same id is replaced). Throws std::invalid_argument for a
    /// missing position function ("position") or a negative or non-finite influence ("influenceX",
    /// "influenceY").
    void AddTarget(CameraTarget target);
    /// Removes the target with this id; false when there is none.
    bool RemoveTarget(const void* id);
    void RemoveAllTargets() { _targets.clear(); }
    bool HasTarget(const void* id) const;
    std::size_t TargetCount() const { return _targets.size(); }
    /// Moves to the targets at once, through the adjusters and bounds but without smoothing.
    void CenterOnTargets();

    /// Seconds the camera takes to close most (63%) of the distance to its aim, per axis; 0 follows
    /// rigidly. Negative values count as 0.
    void SetFollowSmoothness(float horizontal, float vertical);

    /// Keeps the visible area inside `bounds` (world units): the centre stays at least half a view
    /// from each edge, and on an axis where the bounds are smaller than the view it sits in their
    /// middle. Throws std::invalid_argument("bounds") when a minimum exceeds its maximum.
    void SetBounds(CameraRect bounds);
    void ClearBounds() { _bounds.reset(); }
    const std::optional<CameraRect>& Bounds() const { return _bounds; }

    /// Registers an adjuster (registering it again only changes its ordering). Adjusters with lower
    /// ordering values run first; equal values run in the order they were added. The controller does
    /// not own it: remove it before it goes away.
    void AddPositionAdjuster(ICameraPositionAdjuster& adjuster, int32_t ordering);
    void RemovePositionAdjuster(ICameraPositionAdjuster& adjuster);
    std::size_t PositionAdjusterCount() const { return _adjusters.size(); }

    /// Starts a shake on top of any running; each draws its own seed from the controller's seeded
    /// generator. Same argument rules as CameraShake.
    void Shake(float duration, float strengthX, float strengthY);
    /// Reseeds the generator the shakes draw their seeds from.
    void SetShakeSeed(uint32_t seed);
    void StopShaking() { _shakes.clear(); }
    bool IsShaking() const { return !_shakes.empty(); }

    /// Advances the camera by dt seconds (negative counts as 0).
    void Update(float dt);

  private:
    struct Adjuster {
        ICameraPositionAdjuster* adjuster;
        int32_t ordering;
    };

    /// The weighted centre of the targets; axes without influence keep the current position.
    CameraVec2 Aim() const;
    /// Runs a proposed move through the adjusters and the bounds and applies it.
    void Move(float dt, CameraVec2 move);
    CameraVec2 ClampToBounds(CameraVec2 position) const;

    float _halfHeight;
    float _aspect;
    CameraVec2 _position;
    std::vector<CameraTarget> _targets;
    float _smoothX = 0.15f;
    float _smoothY = 0.15f;
    std::optional<CameraRect> _bounds;
    std::vector<Adjuster> _adjusters;
    /// What Move runs through, copied from _adjusters each time into storage kept for it, so that
    /// following a target every frame allocates nothing.
    std::vector<Adjuster> _movingAdjusters;
    bool _moving = false;
    std::vector<CameraShake> _shakes;
    std::mt19937 _shakeSeeds;
};

}  // namespace engine
