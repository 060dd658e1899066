// What the registered services are hooked into once they stand: the dialogs report their screens to
// analytics, their clicks as click events and their handlers to the log service; a script's
// `ads next` fixes the next answer of the game's ads service, when that service can take one.
#pragma once

namespace game {

class ServiceHooks {
  public:
    /// Points DialogEvents and the script runner's ad hook at the registered services. A service
    /// that is not registered leaves its hook unset.
    static void Connect();
    /// Unsets every hook Connect set.
    static void Disconnect();
};

}  // namespace game
