// A dialog's rewarded-ad button: the input-blocking overlay goes up on the dialog's canvas, the game's
// ads service shows a rewarded ad, the overlay comes down, and only an ad watched to the end runs the
// reward. Any other answer leaves the dialog open and active with nothing granted; the reason is not
// shown.
#pragma once

#include <functional>
#include <memory>

namespace game {

class Dialog;
class IAdsManager;

class RewardedAd {
  public:
    /// Without an ads service nothing happens. `onSuccess` runs only while `dialog` still exists.
    static void Play(Dialog& dialog, const std::shared_ptr<IAdsManager>& ads,
                     std::function<void()> onSuccess);
};

}  // namespace game
