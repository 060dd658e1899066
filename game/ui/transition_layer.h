// The shared full-screen overlay that hides scene changes: fade it in, load the next scene, fade it
// out. It lives on the persistent root, so it stays across every scene load.
#pragma once

#include <memory>

#include "platform/engine/async/task.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/tween/target_tweens.h"
#include "platform/engine/tween/tween_runner.h"
#include "platform/engine/tween/tween_target.h"

namespace game {

/// A black full-screen picture whose opacity fades; hidden while transparent.
///
/// A fade stopped by a newer one is released when it is stopped (its task completes then), so a
/// caller waiting on it goes on instead of waiting forever; the newer fade decides how it ends.
class TransitionLayer : public engine::Behaviour, private engine::ITweenTarget {
  public:
    /// Seconds every screen change fades for.
    static constexpr float DefaultDuration = 0.3f;

    /// Makes the shared overlay on the persistent root of `scenes` (once; later calls return the one
    /// already made).
    static TransitionLayer& Install(engine::SceneManager& scenes);
    /// The shared overlay. Throws std::logic_error when Install has not run.
    static TransitionLayer& Instance();

    /// Starts fully transparent and hidden. Made by Install.
    explicit TransitionLayer(engine::Node& node);

    /// Stops the fade in progress, shows the picture and fades it to opaque over `duration` seconds;
    /// completes when the fade ends.
    engine::Task<void> FadeIn(float duration);
    /// Stops the fade in progress, fades the picture to transparent over `duration` seconds, then
    /// hides it and completes.
    engine::Task<void> FadeOut(float duration);

    /// The picture's opacity, 0 to 1.
    float Alpha() const { return _image.Tint().a; }
    /// True while the picture is shown.
    bool IsShown() const { return _image.IsActiveSelf(); }

    void Update(float dt) override;
    void Draw(engine::DrawQueue& queue) override;
    void OnDestroy() override;

  private:
    engine::Task<void> StartFade(float to, float duration, bool hideAtEnd);
    void StopFade();

    engine::TweenScale GetScale() const override;
    void SetScale(engine::TweenScale scale) override;
    float GetAlpha() const override { return Alpha(); }
    void SetAlpha(float alpha) override;
    engine::TweenColor GetColor() const override;
    void SetColor(engine::TweenColor color) override;

    static TransitionLayer* _sharedInstance;

    engine::Node& _image;
    engine::TweenRunner _runner;
    std::shared_ptr<engine::FadeTween> _tween;
    std::shared_ptr<engine::Promise<void>> _pending;
};

}  // namespace game
