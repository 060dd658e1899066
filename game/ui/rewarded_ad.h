// A rewarded-ad button of a dialog or a screen: the input-blocking overlay goes up on the canvas, the
// game's ads service shows a rewarded ad, the overlay comes down, and only an ad watched to the end
// runs the reward. Any other answer leaves the dialog open and active with nothing granted; the
// reason is not shown.
#pragma once

#include <functional>
#include <memory>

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
    /// The same on `canvas` for a screen: `onSuccess` runs only while `alive` holds.
    static void Play(engine::Canvas& canvas, const std::weak_ptr<const bool>& alive,
                     const std::shared_ptr<IAdsManager>& ads, std::function<void()> onSuccess);
};

}  // namespace game
