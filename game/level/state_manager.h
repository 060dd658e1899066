// The level's end state: completes or fails the level exactly once, and tells its observers how.
// The first of Complete and Fail wins; later calls are ignored until Revive or ResetState.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/observer_manager.h"

namespace game {

class ILevelManager;

enum class CompleteReason : int32_t {
    EnterDoor = 0,
    KillAllMonsters = 1,
};

enum class FailureReason : int32_t {
    Killed = 0,
    TimeOut = 1,
};

/// What the state manager announces. Either field may be left empty.
struct StateObserver {
    std::function<void(CompleteReason reason)> Completed;
    std::function<void(FailureReason reason)> Failed;
};

class IStateManager : public brenvik::IObserverManager<StateObserver> {
  public:
    /// The level has not ended (called when a level is torn down).
    virtual void ResetState() = 0;
    /// Ends the level as completed, unless it has already ended.
    virtual void Complete(CompleteReason reason) = 0;
    /// Ends the level as failed, unless it has already ended: the hero is taken off the map first.
    virtual void Fail(FailureReason reason) = 0;
    /// After an end: the level runs again and the hero is invincible for 3 s. No observer is told.
    virtual void Revive() = 0;
};

class DefaultStateManager : public IStateManager {
  public:
    /// Seconds of invincibility a revived hero gets.
    static constexpr float kReviveInvincibleSeconds = 3.0f;

    explicit DefaultStateManager(ILevelManager& levelManager);

    void ResetState() override;
    void Complete(CompleteReason reason) override;
    void Fail(FailureReason reason) override;
    void Revive() override;

    int32_t AddObserver(const StateObserver& observer) override;
    bool RemoveObserver(int32_t id) override;
    void DispatchEvent(const std::function<void(const StateObserver&)>& dispatcher) override;

  private:
    ILevelManager& _levelManager;
    bool _isEnded = false;
    brenvik::ObserverManager<StateObserver> _observers;
};

}  // namespace game
