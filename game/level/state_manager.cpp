/*
 * Guards a level's end with one flag: Complete and Fail set it and tell the observers, while
 * ResetState and Revive clear it silently so the level can end again.
 */
#include "game/level/state_manager.h"

#include "game/level/character_manager.h"
#include "game/level/level_manager.h"

namespace game {

DefaultStateManager::DefaultStateManager(ILevelManager& levelManager) : _levelManager(levelManager) {}

void DefaultStateManager::ResetState() {
    _isEnded = false;
}

void DefaultStateManager::Complete(CompleteReason reason) {
    if (_isEnded) {
        return;
    }
    // Set before the dispatch, so an observer that calls Complete or Fail in turn stops at the
    // check above.
    _isEnded = true;
    _observers.DispatchEvent([reason](const StateObserver& observer) {
        // Calling an empty std::function throws, so a missing callback is skipped.
        if (observer.Completed) {
            observer.Completed(reason);
        }
    });
}

void DefaultStateManager::Fail(FailureReason reason) {
    if (_isEnded) {
        return;
    }
    // The hero leaves the map (death picture, sound) before anyone hears of the failure.
    _levelManager.CharacterManager().Pop();
    _isEnded = true;
    _observers.DispatchEvent([reason](const StateObserver& observer) {
        if (observer.Failed) {
            observer.Failed(reason);
        }
    });
}

void DefaultStateManager::Revive() {
    // A level that is still running gets no invincibility from this call.
    if (!_isEnded) {
        return;
    }
    _isEnded = false;
    _levelManager.CharacterManager().EnableInvincible(kReviveInvincibleSeconds);
}

int32_t DefaultStateManager::AddObserver(const StateObserver& observer) {
    return _observers.AddObserver(observer);
}

bool DefaultStateManager::RemoveObserver(int32_t id) {
    return _observers.RemoveObserver(id);
}

void DefaultStateManager::DispatchEvent(const std::function<void(const StateObserver&)>& dispatcher) {
    _observers.DispatchEvent(dispatcher);
}

}  // namespace game
