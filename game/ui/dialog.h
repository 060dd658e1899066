// What every dialog of the game shares. A dialog is a layout ("Prefabs/UI/...") built on a screen's
// canvas as a modal layer; this behaviour sits on the layout's top node. When made it grows its
// "Panel" from 1 % to full size over 0.25 s with a back-out ease, and only then becomes active. Its
// buttons do nothing while it is not active; otherwise each plays the click sound and does its action.
// The dialog reports its screen name when made and when destroyed, and each click (DialogEvents).
// Hide(result) shrinks the panel to nothing over 0.25 s with a back-in ease (a second Hide, or one
// during the opening, is ignored), then destroys the dialog and only then hands the result to the
// did-hide callback. Escape or the pad's B runs the dialog's back action, like its close button.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/core/service_locator.h"
#include "game/services/audio.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/widget.h"

namespace brenvik {
class IAudioManager;
}

namespace game {

class DialogFadeBackground;

class Dialog : public engine::Behaviour {
  public:
    static constexpr float AnimationSeconds = 0.25f;
    using DidHideCallback = std::function<void(std::int32_t)>;

    /// Builds the layout `prefab` on `canvas` and attaches a T (a Dialog) to its top node; T's
    /// constructor receives the node, the canvas, then `args`.
    template <class T, class... Args>
    static T& ShowPrefab(engine::Canvas& canvas, std::string_view prefab, Args&&... args) {
        engine::Widget& top = engine::Layout::Instantiate(prefab, canvas.GetNode());
        return top.GetNode().AddBehaviour<T>(canvas, std::forward<Args>(args)...);
    }

    /// `screenName` is the dialog's name for analytics.
    Dialog(engine::Node& node, engine::Canvas& canvas, std::string screenName);

    /// False while the dialog grows in or shrinks out.
    bool IsActive() const { return _active; }
    engine::Canvas& GetCanvas() const { return _canvas; }
    const std::string& ScreenName() const { return _screenName; }
    void SetDidHideCallback(DidHideCallback callback) { _didHide = std::move(callback); }
    /// The dim background behind the panel, when the layout has a pressable "Fade".
    DialogFadeBackground* FadeBackground() const { return _fadeBackground; }

    /// Closes with `result` (see above).
    void Hide(std::int32_t result);

    /// The widget of this dialog called `name`; throws std::runtime_error naming the dialog and the
    /// widget when the layout has none.
    template <class W = engine::Widget>
    W& Find(std::string_view name) const {
        engine::Node* node = GetNode().FindDescendant(name);
        W* widget = node != nullptr ? node->GetBehaviour<W>() : nullptr;
        if (widget == nullptr) {
            ThrowMissing(name);
        }
        return *widget;
    }

    void OnDestroy() override;

    /// Holds while the dialog exists: what finishes later (an ad) checks it before touching the dialog.
    std::weak_ptr<const bool> Alive() const { return _alive; }

    /// The registered service S, or null when none is (a dialog shown in a test scene).
    template <class S>
    static std::shared_ptr<S> OptionalService() {
        try {
            return brenvik::ServiceLocator::Resolve<S>();
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }

  protected:
    /// Makes the button widget `widget` run `action` by the dialog's button rule, reporting the click
    /// as `click` and the handler as `handler` (see DialogEvents).
    void Bind(std::string_view widget, std::string_view click, std::string_view handler,
              std::function<void()> action);
    /// What Escape or B does; unset, they do nothing on this dialog.
    void SetBackAction(std::function<void()> action);
    /// Plays a sound of the game's audio table through the audio service, when there is one.
    void PlaySound(Audio sound) const;
    std::shared_ptr<brenvik::IAudioManager> AudioService() const { return _audio; }

  private:
    [[noreturn]] void ThrowMissing(std::string_view name) const;
    void Animate(float to, bool grow, std::function<void()> done);

    engine::Canvas& _canvas;
    std::string _screenName;
    engine::Widget* _panel = nullptr;
    DialogFadeBackground* _fadeBackground = nullptr;
    std::shared_ptr<brenvik::IAudioManager> _audio;
    DidHideCallback _didHide;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    bool _active = false;
};

}  // namespace game
