/*
 * Turns booster pick-ups into their effects on the level and tells observers about each change.
 * ApplyBooster is the entry point: it announces the pick-up, then raises a stack, freezes the
 * monsters or starts a curse. Stacks are stored raw and capped when read. The running curse and
 * the key of its timer change together, so that at most one curse timer is pending. Drops are
 * chosen separately, by weight, from the configured rates.
 */
#include "game/actors/blocks/default_booster_manager.h"

#include <algorithm>
#include <array>

#include "game/actors/monsters/monster.h"
#include "game/level/config_manager.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/random_manager.h"
#include "game/level/schedule_manager.h"
#include "game/level/update_component.h"

namespace game {

namespace {

/// The curses a skull picks from, equally likely.
constexpr std::array<BoosterType, 4> kCurses = {BoosterType::MegaSpeed, BoosterType::Slow, BoosterType::Dizzy,
                                                BoosterType::Exhausted};

// Searches the same list the skull draws from, so a curse added there is accepted by
// StartSkullBooster as well.
bool IsCurse(BoosterType type) {
    for (BoosterType curse : kCurses) {
        if (curse == type) {
            return true;
        }
    }
    return false;
}

bool IsStackable(BoosterType type) {
    switch (type) {
        case BoosterType::Fire:
        case BoosterType::Bomb:
        case BoosterType::Skate:
        case BoosterType::Heart:
        case BoosterType::Shield:
        case BoosterType::Clock:
        case BoosterType::ThroughSoftBlock:
        case BoosterType::ThroughBomb:
            return true;
        default:
            return false;
    }
}

}  // namespace

DefaultBoosterManager::DefaultBoosterManager(ILevelManager& levelManager) : _levelManager(levelManager) {
    // Every kind has its count from the start, so taking a first booster of a kind never allocates.
    for (const auto& name : EnumNames(BoosterType{})) {
        _stackableBoosters.emplace(name.value, 0);
    }
}

int32_t DefaultBoosterManager::GetStackableBooster(BoosterType type) const {
    const auto found = _stackableBoosters.find(type);
    const int32_t value = found == _stackableBoosters.end() ? 0 : found->second;
    // The cap is applied on reading only: with a limit of 5 and a stored 8 the answer is 5, while
    // the stored 8 stays.
    const int32_t* limit = _levelManager.ConfigManager().BoosterLimits().Find(type);
    return std::min(value, limit != nullptr ? *limit : kDefaultLimit);
}

void DefaultBoosterManager::SetStackableBooster(BoosterType type, int32_t value) {
    _stackableBoosters[type] = value;
    DispatchEvent([type, value](const BoosterObserver& observer) {
        // A observer may leave a callback unset, and calling an empty std::function would throw.
        if (observer.OnStackedBoosterChanged) {
            observer.OnStackedBoosterChanged(type, value);
        }
    });
}

void DefaultBoosterManager::ApplyBooster(BoosterType type) {
    Announce(&BoosterObserver::OnBoosterApplied, type);
    if (type == BoosterType::Clock) {
        SetMonstersTimeMultiplier(0.0f);
        // Each clock thaws every monster when its own time is up, so a second clock does not make
        // the first one's freeze last longer.
        _levelManager.ScheduleManager().ScheduleOnce(kClockSeconds,
                                                     [this](int32_t) { SetMonstersTimeMultiplier(1.0f); });
    }
    // Clock is stackable too, so after freezing the monsters it also adds one to its own stack.
    if (IsStackable(type)) {
        SetStackableBooster(type, GetStackableBooster(type) + 1);
    } else if (type == BoosterType::Skull) {
        // The remainder keeps the index inside the array even if the pick equals the size: 4 would
        // become 0.
        const int32_t pick = _levelManager.RandomManager().RandomInt(0, static_cast<int32_t>(kCurses.size()));
        StartSkullBooster(kCurses[static_cast<std::size_t>(pick) % kCurses.size()], kSkullSeconds);
    } else if (type == BoosterType::MegaHeart) {
        SetStackableBooster(BoosterType::Heart, GetStackableBooster(BoosterType::Heart) + 5);
    }
}

std::optional<BoosterType> DefaultBoosterManager::GenerateBooster() {
    const BoosterRates& rates = _levelManager.ConfigManager().BoosterDropRates();
    float total = 0.0f;
    for (const auto& [type, weight] : rates) {
        total += weight;
    }
    // The draw walks along the weights laid end to end. With weights 1 and 3 the total is 4; a
    // draw of 2.5 is not below 1, becomes 1.5, and is below 3, so the second type is chosen.
    float r = _levelManager.RandomManager().RandomFloat(0.0f, total);
    for (const auto& [type, weight] : rates) {
        if (r < weight) {
            return type;
        }
        r -= weight;
    }
    // Reached when the table is empty, or when the draw equals the total or rounding leaves a
    // remainder; the caller then gets no booster.
    return std::nullopt;
}

void DefaultBoosterManager::StartSkullBooster(BoosterType curse, float duration) {
    if (!IsCurse(curse)) {
        return;
    }
    if (_skullBooster) {
        // Listeners hear the old curse end while it is still the active one.
        Announce(&BoosterObserver::OnSkullBoosterEnded, *_skullBooster);
        _skullBooster.reset();
    }
    _skullBooster = curse;
    Announce(&BoosterObserver::OnSkullBoosterBegan, curse);
    IScheduleManager& schedule = _levelManager.ScheduleManager();
    // The old timer must go before the new one is made, or it would end the new curse early. A key
    // of -1 means no timer is pending.
    if (_scheduleKey >= 0) {
        schedule.Clear(_scheduleKey);
    }
    _scheduleKey = schedule.ScheduleOnce(duration, [this, curse](int32_t) {
        // Key and curse are reset before the announcement, so a listener that starts another curse
        // from its callback neither clears the spent timer nor has its new curse wiped.
        _scheduleKey = -1;
        _skullBooster.reset();
        Announce(&BoosterObserver::OnSkullBoosterEnded, curse);
    });
}

void DefaultBoosterManager::Announce(std::function<void(BoosterType)> BoosterObserver::*field,
                                     BoosterType type) {
    DispatchEvent([field, type](const BoosterObserver& observer) {
        if (observer.*field) {
            (observer.*field)(type);
        }
    });
}

// Reaches only the monsters alive at the moment of the call; one that joins during a freeze keeps
// its own multiplier.
void DefaultBoosterManager::SetMonstersTimeMultiplier(float multiplier) {
    for (Monster* monster : _levelManager.EntityManager().FindEntities<Monster>()) {
        if (!monster->IsAlive()) {
            continue;
        }
        if (UpdateComponent* component = monster->GetUpdateComponent()) {
            component->SetTimeMultiplier(multiplier);
        }
    }
}

}  // namespace game
