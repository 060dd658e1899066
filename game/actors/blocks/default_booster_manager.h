// The level's booster manager: the hero's booster stacks, the skull curse and the effects of a
// pick-up (a clock freezes the monsters, a skull starts a random curse, a mega heart gives five
// hearts), and the weighted choice of the booster a destroyed block drops. One per level, made by
// whoever builds the character manager and owned by it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "framework/core/observer_manager.h"
#include "game/level/booster_manager.h"

namespace game {

class ILevelManager;

class DefaultBoosterManager : public brenvik::ObserverManager<BoosterObserver>, public IBoosterManager {
  public:
    /// Seconds a clock keeps the monsters frozen.
    static constexpr float kClockSeconds = 5.0f;
    /// Seconds a skull curse lasts.
    static constexpr float kSkullSeconds = 10.0f;
    /// The cap of every stack the configuration gives no limit for.
    static constexpr int32_t kDefaultLimit = 999;

    /// Reads the configuration, random numbers, timers and monsters of `levelManager`, which must
    /// outlive this manager.
    explicit DefaultBoosterManager(ILevelManager& levelManager);

    int32_t AddObserver(const BoosterObserver& observer) override {
        return ObserverManager::AddObserver(observer);
    }
    bool RemoveObserver(int32_t id) override { return ObserverManager::RemoveObserver(id); }
    void DispatchEvent(const std::function<void(const BoosterObserver&)>& dispatcher) override {
        ObserverManager::DispatchEvent(dispatcher);
    }

    std::optional<BoosterType> SkullBooster() const override { return _skullBooster; }
    /// The stored count capped at the configured limit (Fire, Bomb, Skate) or 999.
    int32_t GetStackableBooster(BoosterType type) const override;
    void SetStackableBooster(BoosterType type, int32_t value) override;
    void ApplyBooster(BoosterType type) override;
    std::optional<BoosterType> GenerateBooster() override;

    /// Starts `curse` (MegaSpeed, Slow, Dizzy or Exhausted) for `duration` seconds, ending the one
    /// that runs; any other type is ignored.
    void StartSkullBooster(BoosterType curse, float duration);

    /// The stacks of Fire, Bomb and Skate.
    int32_t FireBooster() const { return GetStackableBooster(BoosterType::Fire); }
    void SetFireBooster(int32_t value) { SetStackableBooster(BoosterType::Fire, value); }
    int32_t BombBooster() const { return GetStackableBooster(BoosterType::Bomb); }
    void SetBombBooster(int32_t value) { SetStackableBooster(BoosterType::Bomb, value); }
    int32_t SkateBooster() const { return GetStackableBooster(BoosterType::Skate); }
    void SetSkateBooster(int32_t value) { SetStackableBooster(BoosterType::Skate, value); }

  private:
    /// Sets the update time multiplier of every live monster.
    void SetMonstersTimeMultiplier(float multiplier);
    /// Calls one of the single-type callbacks of every observer.
    void Announce(std::function<void(BoosterType)> BoosterObserver::*field, BoosterType type);

    ILevelManager& _levelManager;
    std::map<BoosterType, int32_t> _stackableBoosters;
    std::optional<BoosterType> _skullBooster;
    int32_t _scheduleKey = -1;
};

}  // namespace game
