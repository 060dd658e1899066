/*
 * Holds the app's store in one static pointer, set and read through Shared().
 */
#include "platform/engine/prefs/preferences.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

std::shared_ptr<IPreferences>& Shared() {
    static std::shared_ptr<IPreferences> shared;
    return shared;
}

}  // namespace

void SetSharedPreferences(std::shared_ptr<IPreferences> preferences) {
    Shared() = std::move(preferences);
}

IPreferences& SharedPreferences() {
    if (!Shared()) {
        throw std::logic_error("No shared preferences store has been set");
    }
    // Shares no ownership: a later SetSharedPreferences may destroy the store behind this
    // reference.
    return *Shared();
}

}  // namespace engine
