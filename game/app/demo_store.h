// The store demo (`boomgrid --demo store`): the game's services started as at start-up, and a
// screen that buys each of the seven products through the purchase service (the app store's sheet
// comes up over it), restores, and shows the prices as they arrive, the gem and ad-removal balances
// and the last answer. A developer's tool until the shop's gem page exists; scripts walk it too.
#pragma once

#include <string_view>

#include "platform/engine/app/app.h"

namespace game {

class StoreDemo {
  public:
    static constexpr std::string_view DemoName = "store";
    static constexpr std::string_view SceneName = "StoreDemo";

    /// Registers the scene with `app`, which must outlive it.
    static void Register(engine::App& app);
};

}  // namespace game
