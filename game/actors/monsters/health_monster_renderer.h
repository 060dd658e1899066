// The heart display above a monster: when a hit leaves it alive, its remaining health pops up as a
// number (grows in, stays 1.5 s, shrinks away). Any other change of health hides it, so nothing
// shows at the start or at death.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/text/text_style.h"

namespace engine {
class NodeTweenTarget;
class Sequence;
class TextLabelRenderer;
class TweenRunner;
class ViewContext;
}  // namespace engine

namespace game {

class HealthMonsterRenderer : public engine::Behaviour {
  public:
    /// Peak scale of the pop and its timing.
    static constexpr float kPopScale = 1.4f;
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kHoldSeconds = 1.5f;

    /// The number is drawn at a child node offset by `offset` (with a view that has text) and popped
    /// by `tweens` (may be null: then it just appears at full size until hidden).
    HealthMonsterRenderer(engine::Node& node, const engine::ViewContext* view, engine::TweenRunner* tweens,
                          engine::TextStyle style, engine::Vec2 offset);

    /// The new health; pops the number when it fell and is still above 0, else hides it.
    void SetHealth(int32_t health);
    /// Hides the number and forgets the health it knew, for a monster starting a new life: a
    /// pooled monster would otherwise compare its first health with its last life's.
    void Reset();

    /// Whether the number is showing, and what it says.
    bool IsShown() const;
    const std::string& Text() const { return _text; }
    /// The node the number is drawn at.
    engine::Node& Label() const { return *_label; }

  private:
    void Hide();

    engine::Node* _label = nullptr;
    engine::TextLabelRenderer* _textRenderer = nullptr;
    engine::NodeTweenTarget* _tweenTarget = nullptr;
    std::shared_ptr<engine::Sequence> _pop;
    std::string _text;
    int32_t _health = 0;
};

}  // namespace game
