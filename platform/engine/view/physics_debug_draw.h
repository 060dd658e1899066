// Draws the colliders of a physics world over the world, for checking what the physics sees:
// outlines of solid colliders in one colour, sensors (triggers) in another, disabled ones faded.
// A key (F4 by default; F3 is the frame statistics) read from the input state switches it on and off.
#pragma once

#include <SDL.h>

#include "platform/engine/input/input_state.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/view/view_context.h"

namespace engine {

class PhysicsDebugDraw : public Behaviour {
  public:
    /// Colours of the outlines.
    static constexpr Color SolidColor{0.3f, 0.9f, 1.0f, 1.0f};
    static constexpr Color SensorColor{1.0f, 0.55f, 0.1f, 1.0f};
    /// Alpha of a collider whose body is disabled.
    static constexpr float DisabledAlpha = 0.35f;

    /// Draws the colliders of `world` and toggles on `toggleKey` pressed in `input`; both must outlive
    /// the behaviour. Starts switched off unless `enabled`.
    PhysicsDebugDraw(Node& node, const ViewContext& view, const PhysicsWorld& world, const InputState& input,
                     bool enabled = false, SDL_Scancode toggleKey = SDL_SCANCODE_F4);

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    SDL_Scancode ToggleKey() const { return _toggleKey; }
    void SetToggleKey(SDL_Scancode key) { _toggleKey = key; }
    /// Outline thickness in logical pixels (3 by default).
    float LineWidth() const { return _lineWidth; }
    void SetLineWidth(float pixels) { _lineWidth = pixels > 0.0f ? pixels : 1.0f; }

    /// Switches on or off when the toggle key went down this frame.
    void Update(float dt) override;
    /// One World item per collider, in front of everything else on the World layer.
    void Draw(DrawQueue& queue) override;

  private:
    ViewContext _view;
    const PhysicsWorld& _world;
    const InputState& _input;
    bool _enabled;
    SDL_Scancode _toggleKey;
    float _lineWidth = 3.0f;
};

}  // namespace engine
