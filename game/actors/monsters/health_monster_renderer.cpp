/*
 * Shows a monster's remaining health as a number on a child node. SetHealth compares each value
 * with the one before it and either hides the label or plays a grow, hold and shrink sequence on
 * its scale. Text and tweens are both optional, so their pointers are checked before use.
 */
#include "game/actors/monsters/health_monster_renderer.h"

#include <fmt/format.h>

#include "platform/engine/scene/node.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/target_tweens.h"
#include "platform/engine/view/node_tween_target.h"
#include "platform/engine/view/text_label_renderer.h"
#include "platform/engine/view/view_context.h"

namespace game {

HealthMonsterRenderer::HealthMonsterRenderer(engine::Node& node, const engine::ViewContext* view,
                                             engine::TweenRunner* tweens, engine::TextStyle style,
                                             engine::Vec2 offset)
    : engine::Behaviour(node) {
    // The animation is driven by the tween runner, so this behaviour needs no update calls.
    SetReceivesUpdates(false);
    _label = &node.CreateChild("Health");
    _label->SetLocalPosition(offset.x, offset.y, 0.0f);
    if (view != nullptr && view->Text() != nullptr) {
        _textRenderer =
            &_label->AddBehaviour<engine::TextLabelRenderer>(*view, std::string{}, std::move(style));
        _textRenderer->SetLayer(engine::DrawLayer::World);
    }
    if (tweens != nullptr) {
        _tweenTarget = &_label->AddBehaviour<engine::NodeTweenTarget>(*tweens);
    }
    _text.reserve(8);
    Hide();
}

void HealthMonsterRenderer::SetHealth(int32_t health) {
    const int32_t previous = _health;
    _health = health;
    // After Reset the known health is 0, so a first value of 3 hides the label; a fall to 2 shows
    // it, and a fall to 0 hides it again.
    if (health <= 0 || health >= previous) {
        Hide();
        return;
    }
    _text = fmt::format("{}", health);
    if (_textRenderer != nullptr) {
        _textRenderer->SetText(_text);
    }
    _label->SetActive(true);
    // Hide leaves the scale at 0, so without tweens the full size has to be set here or the number
    // would stay invisible.
    if (_tweenTarget == nullptr) {
        _label->SetLocalScale({1.0f, 1.0f});
        return;
    }
    // Stops a pop still running from an earlier hit, which would otherwise scale the same label at
    // the same time.
    _tweenTarget->KillTweens();
    auto grow = std::make_shared<engine::ScaleTween>(*_tweenTarget, engine::TweenScale{kPopScale, kPopScale},
                                                     kPopSeconds);
    grow->From({0.0f, 0.0f});
    grow->SetEase(engine::Ease::SineIn);
    auto shrink =
        std::make_shared<engine::ScaleTween>(*_tweenTarget, engine::TweenScale{0.0f, 0.0f}, kPopSeconds);
    shrink->SetEase(engine::Ease::SineOut);
    _pop = std::make_shared<engine::Sequence>();
    // One pop lasts 0.25 + 1.5 + 0.25 = 2 seconds.
    _pop->Append(grow).AppendInterval(kHoldSeconds).Append(shrink);
    _tweenTarget->Runner().Play(_pop);
}

void HealthMonsterRenderer::Reset() {
    _health = 0;
    Hide();
}

bool HealthMonsterRenderer::IsShown() const {
    // A finished pop leaves the node active at scale 0, so the active flag alone would still
    // report the number as shown.
    return _label->IsActiveSelf() && _label->LocalScale().x > 0.0f;
}

void HealthMonsterRenderer::Hide() {
    // Tweens are stopped before the scale is reset, so that none of them writes to it afterwards.
    if (_tweenTarget != nullptr) {
        _tweenTarget->KillTweens();
    }
    _pop.reset();
    _label->SetActive(false);
    _label->SetLocalScale({0.0f, 0.0f});
}

}  // namespace game
