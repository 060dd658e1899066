/*
 * Drives one black full-screen overlay through tweens. Each fade replaces the running tween and
 * promise with new ones, and the class is its own tween target, so the tween writes opacity into
 * the image node's tint, which `Draw` reads back. `Update` must keep running, since it is what
 * advances the runner. Install has to come before Instance.
 */
#include "game/ui/transition_layer.h"

#include <stdexcept>
#include <utility>

namespace game {

namespace {

// The canvas the overlay covers, in logical pixels.
constexpr engine::Vec2 CanvasCenter{640.0f, 360.0f};
// `CanvasCenter` is half of this, 1280 / 2 = 640 and 720 / 2 = 360, so the two must change
// together.
constexpr engine::Vec2 CanvasSize{1280.0f, 720.0f};

}  // namespace

TransitionLayer* TransitionLayer::_sharedInstance = nullptr;

TransitionLayer& TransitionLayer::Install(engine::SceneManager& scenes) {
    if (_sharedInstance == nullptr) {
        // The constructor sets `_sharedInstance`, which is why the return below can dereference
        // it.
        scenes.Persistent().CreateChild("TransitionLayer").AddBehaviour<TransitionLayer>();
    }
    return *_sharedInstance;
}

TransitionLayer& TransitionLayer::Instance() {
    if (_sharedInstance == nullptr) {
        throw std::logic_error("TransitionLayer: Install() must run before the overlay is used");
    }
    return *_sharedInstance;
}

TransitionLayer::TransitionLayer(engine::Node& node) : Behaviour(node), _image(node.CreateChild("Image")) {
    _image.SetTint(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    _image.SetActive(false);
    _sharedInstance = this;
}

engine::Task<void> TransitionLayer::FadeIn(float duration) {
    // Shown before the fade starts, because `Draw` skips an inactive image whatever its opacity.
    _image.SetActive(true);
    return StartFade(1.0f, duration, false);
}

engine::Task<void> TransitionLayer::FadeOut(float duration) {
    return StartFade(0.0f, duration, true);
}

engine::Task<void> TransitionLayer::StartFade(float to, float duration, bool hideAtEnd) {
    // Taken out before `_pending` is overwritten below, so the older caller can still be released
    // once the new fade plays.
    std::shared_ptr<engine::Promise<void>> superseded = std::move(_pending);
    StopFade();

    auto done = std::make_shared<engine::Promise<void>>();
    _pending = done;
    engine::ITweenTarget& target = *this;
    _tween = std::make_shared<engine::FadeTween>(target, to, duration);
    _tween->OnComplete([this, done, hideAtEnd] {
        if (hideAtEnd) {
            _image.SetActive(false);
        }
        // Clears only its own promise, never that of a newer fade.
        if (_pending == done) {
            _pending.reset();
        }
        done->TrySetResult();
    });
    _runner.Play(_tween);

    // Released last, so whatever the old caller does next sees this fade already under way.
    if (superseded) {
        superseded->TrySetResult();
    }
    // Uses the local promise, since a caller released just above may have started another fade and
    // replaced `_pending`.
    return done->GetTask();
}

void TransitionLayer::StopFade() {
    if (_tween) {
        _tween->Stop();
        _tween.reset();
    }
}

void TransitionLayer::Update(float dt) {
    _runner.Advance(dt);
}

void TransitionLayer::Draw(engine::DrawQueue& queue) {
    if (!_image.IsActiveSelf() || _image.Tint().a <= 0.0f) {
        return;
    }
    engine::DrawItem cover = engine::DrawItem::Rectangle(CanvasCenter, CanvasSize, _image.Tint());
    queue.Submit(engine::DrawLayer::Overlay, cover);
}

void TransitionLayer::OnDestroy() {
    StopFade();
    _pending.reset();
    // If another instance has taken over the pointer, it stays registered.
    if (_sharedInstance == this) {
        _sharedInstance = nullptr;
    }
}

engine::TweenScale TransitionLayer::GetScale() const {
    const engine::Vec2 scale = _image.LocalScale();
    return {scale.x, scale.y};
}

void TransitionLayer::SetScale(engine::TweenScale scale) {
    _image.SetLocalScale({scale.x, scale.y});
}

void TransitionLayer::SetAlpha(float alpha) {
    engine::Color tint = _image.Tint();
    tint.a = alpha;
    _image.SetTint(tint);
}

engine::TweenColor TransitionLayer::GetColor() const {
    const engine::Color tint = _image.Tint();
    return {tint.r, tint.g, tint.b, tint.a};
}

void TransitionLayer::SetColor(engine::TweenColor color) {
    _image.SetTint({color.r, color.g, color.b, color.a});
}

}  // namespace game
