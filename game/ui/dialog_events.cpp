/*
 * Hands out one process-wide set of hooks, built on first use.
 */
#include "game/ui/dialog_events.h"

namespace game {

DialogEvents& DialogEvents::Current() {
    static DialogEvents events;
    return events;
}

}  // namespace game
