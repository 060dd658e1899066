// A rewarded-ad button: the input-blocking overlay goes up on the screen's canvas, the game's ads
// service shows a rewarded ad, the overlay comes down, and only an ad watched to the end runs the
// reward. Any other answer leaves the screen open and active with nothing granted; the reason is not
// shown.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/ui/alive_token.h"

namespace engine {
class Canvas;
}

namespace game {

class Dialog;
class IAdsManager;

class RewardedAd {
  public:
    /// Without an ads service nothing happens. `onSuccess` runs only while `dialog` still exists.
    static void Play(Dialog& dialog, const std::shared_ptr<IAdsManager>& ads,
                     std::function<void()> onSuccess);
    /// The same for a screen that is not a dialog: the overlay goes on `canvas`, and the answer is
    /// dropped (overlay and all, which went with the screen) once `alive` has ended.
    static void Play(engine::Canvas& canvas, const engine::AliveToken& alive,
                     const std::shared_ptr<IAdsManager>& ads, std::function<void()> onSuccess);
};

}  // namespace game
