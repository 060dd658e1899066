// The level's booster counts and booster effects: how many fires, bombs, skates, hearts and
// shields the hero holds, the active skull curse, and the choice of a dropped booster. One per
// level, owned by the character manager. Listeners (the level view's statistics panel and
// buttons) subscribe to its observer list.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/core/observer_manager.h"
#include "game/services/booster_type.h"

namespace game {

/// What the booster manager announces. Every field may be left empty.
struct BoosterObserver {
    /// A booster of this type was applied (announced first, whatever the type does).
    std::function<void(BoosterType type)> OnBoosterApplied;
    /// The stored count of a stackable booster changed to `value`.
    std::function<void(BoosterType type, int32_t value)> OnStackedBoosterChanged;
    /// A skull curse started.
    std::function<void(BoosterType curse)> OnSkullBoosterBegan;
    /// A skull curse ended (ran out or was replaced by another).
    std::function<void(BoosterType curse)> OnSkullBoosterEnded;
};

class IBoosterManager : public brenvik::IObserverManager<BoosterObserver> {
  public:
    /// The active curse (MegaSpeed, Slow, Dizzy or Exhausted), or nothing.
    virtual std::optional<BoosterType> SkullBooster() const = 0;
    /// The stored count of `type` (0 if none), capped at the type's limit.
    virtual int32_t GetStackableBooster(BoosterType type) const = 0;
    /// Stores `value` as it is (no cap; negative allowed) and announces the change.
    virtual void SetStackableBooster(BoosterType type, int32_t value) = 0;
    /// Applies one pick-up of `type`.
    virtual void ApplyBooster(BoosterType type) = 0;
    /// The booster a destroyed block drops, chosen by the configured weights, or nothing.
    virtual std::optional<BoosterType> GenerateBooster() = 0;
};

}  // namespace game
