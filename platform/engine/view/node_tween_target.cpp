/*
 * Translates between the tween system's value types and the node's local scale and tint. Nothing
 * is stored here: each getter reads the node and each setter writes it at once, while the runner
 * does the timing.
 */
#include "platform/engine/view/node_tween_target.h"

#include "platform/engine/scene/node.h"

namespace engine {

NodeTweenTarget::NodeTweenTarget(Node& node, TweenRunner& runner) : Behaviour(node), _runner(runner) {
    SetReceivesUpdates(false);
}

void NodeTweenTarget::KillTweens(bool complete) {
    _runner.KillTarget(TargetId(), complete);
}

TweenScale NodeTweenTarget::GetScale() const {
    const Vec2 scale = GetNode().LocalScale();
    return {scale.x, scale.y};
}

void NodeTweenTarget::SetScale(TweenScale scale) {
    GetNode().SetLocalScale({scale.x, scale.y});
}

float NodeTweenTarget::GetAlpha() const {
    return GetNode().Tint().a;
}

void NodeTweenTarget::SetAlpha(float alpha) {
    Color tint = GetNode().Tint();
    // Red, green and blue are written back as read, so a fade leaves the hue alone. SetColor, in
    // contrast, replaces alpha too.
    tint.a = alpha;
    GetNode().SetTint(tint);
}

TweenColor NodeTweenTarget::GetColor() const {
    const Color tint = GetNode().Tint();
    return {tint.r, tint.g, tint.b, tint.a};
}

void NodeTweenTarget::SetColor(TweenColor color) {
    GetNode().SetTint({color.r, color.g, color.b, color.a});
}

void NodeTweenTarget::OnDestroy() {
    // Without completing: completion callbacks of a screen that is going away must not run.
    KillTweens(false);
}

}  // namespace engine
