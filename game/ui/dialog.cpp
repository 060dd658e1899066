/*
 * The active flag gates the dialog: the opening animation sets it on completion, Hide clears it
 * before shrinking, and handlers made by Bind check it at press time. Both directions share
 * Animate, which takes the following step as a callback and runs it at once when there is no panel
 * or tween runner, so opening and closing still complete. Audio and the DialogEvents hooks are
 * optional.
 */
#include "game/ui/dialog.h"

#include <stdexcept>
#include <utility>

#include "framework/core/audio_manager.h"
#include "framework/core/service_locator.h"
#include "game/ui/dialog_events.h"
#include "game/ui/dialog_fade_background.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/tween/target_tweens.h"
#include "platform/engine/tween/tween_runner.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/layer.h"
#include "platform/engine/ui/press_area.h"
#include "platform/engine/view/node_tween_target.h"

namespace game {

namespace {

// The size a dialog's panel starts growing from.
constexpr float StartScale = 0.01f;

}  // namespace

Dialog::Dialog(engine::Node& node, engine::Canvas& canvas, std::string screenName)
    : Behaviour(node), _canvas(canvas), _screenName(std::move(screenName)) {
    SetReceivesUpdates(false);
    try {
        _audio = brenvik::ServiceLocator::Resolve<brenvik::IAudioManager>();
    } catch (const std::runtime_error&) {
        // A dialog shown before the services start (a test scene) stays silent.
    }
    if (engine::Node* fade = node.FindDescendant("Fade")) {
        if (auto* background = fade->GetBehaviour<engine::PressArea>()) {
            _fadeBackground = &fade->AddBehaviour<DialogFadeBackground>(*background);
        }
    }
    // A dialog with no screen name (the shop) reports none.
    if (const auto& shown = DialogEvents::Current().screenShown; shown && !_screenName.empty()) {
        shown(_screenName);
    }
    engine::Node* panel = node.FindDescendant("Panel");
    _panel = panel != nullptr ? panel->GetBehaviour<engine::Widget>() : nullptr;
    // With nothing to animate this callback runs immediately, so the dialog is already active
    // while a derived class's constructor body has yet to run.
    Animate(1.0f, true, [this] { _active = true; });
}

void Dialog::Animate(float to, bool grow, std::function<void()> done) {
    engine::TweenRunner* tweens = _canvas.Context().tweens;
    if (_panel == nullptr || tweens == nullptr) {
        done();
        return;
    }
    engine::Node& panel = _panel->GetNode();
    auto* target = panel.GetBehaviour<engine::NodeTweenTarget>();
    // The target is created on the first animation and found again on the next, so opening and
    // closing use the same one.
    if (target == nullptr) {
        target = &panel.AddBehaviour<engine::NodeTweenTarget>(*tweens);
    }
    // Stops earlier tweens on the panel, so that two never drive its scale together.
    target->KillTweens();
    auto tween = std::make_shared<engine::ScaleTween>(*target, engine::TweenScale{to, to}, AnimationSeconds);
    if (grow) {
        tween->From(engine::TweenScale{StartScale, StartScale});
        // Applied now as well, so the panel does not wait at full size for the tween's first step.
        panel.SetLocalScale({StartScale, StartScale});
    }
    tween->SetEase(grow ? engine::Ease::BackOut : engine::Ease::BackIn);
    // The tween goes with the panel's node, so this never runs on a dialog that is gone.
    tween->OnComplete(std::move(done));
    tweens->Play(std::move(tween));
}

void Dialog::Hide(std::int32_t result) {
    if (!_active) {
        return;
    }
    // Cleared before the animation starts, so a second Hide or a button press during the shrink
    // returns early and the result is delivered once.
    _active = false;
    Animate(0.0f, false, [this, result] {
        // Destroying the node frees this dialog and stops the tween running this very function:
        // take what the callback needs onto the stack first.
        DidHideCallback callback = std::move(_didHide);
        const std::int32_t value = result;
        GetNode().Destroy();
        if (callback) {
            callback(value);
        }
    });
}

void Dialog::Bind(std::string_view widget, std::string_view click, std::string_view handler,
                  std::function<void()> action) {
    // Find throws when the layout has no such button. The names are copied because the handler
    // outlives the views passed in.
    Find<engine::Button>(widget).SetOnClick(
        [this, click = std::string(click), handler = std::string(handler), action = std::move(action)] {
            if (!_active) {
                return;
            }
            const DialogEvents& events = DialogEvents::Current();
            if (events.handled) {
                events.handled(handler);
            }
            if (events.clicked) {
                events.clicked(click);
            }
            PlaySound(Audio::Click);
            // The action goes last because it may close the dialog, and without an animation Hide
            // destroys it before returning.
            action();
        });
}

void Dialog::OnDestroy() {
    // Expires the pointers handed out by Alive before the hook below runs, so code called from
    // there already sees the dialog as gone.
    _alive.reset();
    if (const auto& gone = DialogEvents::Current().screenGone; gone && !_screenName.empty()) {
        gone(_screenName);
    }
}

void Dialog::SetBackAction(std::function<void()> action) {
    // On a node without a layer the action is dropped.
    if (auto* layer = GetNode().GetBehaviour<engine::Layer>()) {
        layer->SetBackAction(std::move(action));
    }
}

void Dialog::PlaySound(Audio sound) const {
    if (_audio) {
        _audio->PlaySound(brenvik::AudioId(sound));
    }
}

void Dialog::ThrowMissing(std::string_view name) const {
    throw std::runtime_error("Dialog " + GetNode().Name() + " has no widget " + std::string(name));
}

}  // namespace game
