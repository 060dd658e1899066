// What the registered services are hooked into once they stand: the dialogs report their screens to
// analytics, their clicks as click events and their handlers to the log service; a script's
// `ads next` fixes the next answer of the game's ads service, when that service can take one; the
// level screen asks for gold through the not-enough dialog.
#pragma once

namespace game {

class ServiceHooks {
  public:
    /// Points DialogEvents and the script runner's ad hook at the registered services. A service
    /// that is not registered leaves its hook unset.
    static void Connect();
    /// Has the level screen open the not-enough dialog when the gold is short.
    static void ConnectNotEnoughDialog();
    /// Unsets every hook Connect set.
    static void Disconnect();
};

}  // namespace game
