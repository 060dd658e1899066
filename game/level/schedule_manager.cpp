#include "game/level/schedule_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/log/platform_log.h"

namespace game {
namespace {

/// Ends a pass also when a callback throws, so the manager is never left believing a pass runs.
class PassGuard {
  public:
    explicit PassGuard(bool& isProcessing) : _isProcessing(isProcessing) { _isProcessing = true; }
    ~PassGuard() { _isProcessing = false; }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;

  private:
    bool& _isProcessing;
};

}  // namespace

DefaultScheduleManager::DefaultScheduleManager() {
    constexpr std::size_t kTimers = 64;
    _entries.reserve(kTimers);
    _freeSlots.reserve(kTimers);
    _toBeAddedEntries.reserve(kTimers);
    _toBeRemovedEntries.reserve(kTimers);
    _expiredEntries.reserve(kTimers);
}

int32_t DefaultScheduleManager::Schedule(float interval, ScheduleCallback callback) {
    if (!std::isfinite(interval) || interval <= 0.0f) {
        throw std::invalid_argument("interval");
    }
    return Add(true, interval, std::move(callback));
}

int32_t DefaultScheduleManager::ScheduleOnce(float delay, ScheduleCallback callback) {
    if (!std::isfinite(delay)) {
        throw std::invalid_argument("delay");
    }
    return Add(false, delay, std::move(callback));
}

int32_t DefaultScheduleManager::Add(bool isLoop, float period, ScheduleCallback callback) {
    if (!callback) {
        throw std::invalid_argument("callback");
    }
    Entry entry;
    entry.Key = _counter;
    entry.IsLoop = isLoop;
    entry.Period = period;
    entry.Callback = std::move(callback);
    _counter = entry.Key + 1;
    const int32_t key = entry.Key;
    if (_isProcessing) {
        _toBeAddedEntries.push_back(std::move(entry));
    } else {
        Insert(std::move(entry));
    }
    return key;
}

void DefaultScheduleManager::Insert(Entry entry) {
    if (_freeSlots.empty()) {
        _entries.push_back(Slot{true, std::move(entry)});
        return;
    }
    const std::size_t slot = _freeSlots.back();
    _freeSlots.pop_back();
    _entries[slot].Used = true;
    _entries[slot].Value = std::move(entry);
}

bool DefaultScheduleManager::RemoveFromTable(int32_t key) {
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        if (_entries[slot].Used && _entries[slot].Value.Key == key) {
            _entries[slot].Used = false;
            _entries[slot].Value = Entry{};
            _freeSlots.push_back(slot);
            return true;
        }
    }
    return false;
}

bool DefaultScheduleManager::IsToBeRemoved(int32_t key) const {
    return std::find(_toBeRemovedEntries.begin(), _toBeRemovedEntries.end(), key) !=
           _toBeRemovedEntries.end();
}

void DefaultScheduleManager::Clear(int32_t key) {
    if (_isProcessing) {
        if (!IsToBeRemoved(key)) {
            _toBeRemovedEntries.push_back(key);
        }
        return;
    }
    if (RemoveFromTable(key)) {
        return;
    }
    const auto waiting = std::find_if(_toBeAddedEntries.begin(), _toBeAddedEntries.end(),
                                      [key](const Entry& entry) { return entry.Key == key; });
    if (waiting != _toBeAddedEntries.end()) {
        _toBeAddedEntries.erase(waiting);
    }
}

void DefaultScheduleManager::ClearAll() {
    if (_isProcessing) {
        for (const Slot& slot : _entries) {
            if (slot.Used && !IsToBeRemoved(slot.Value.Key)) {
                _toBeRemovedEntries.push_back(slot.Value.Key);
            }
        }
        return;
    }
    // Emptied places are reused from the most recently freed, so free them from the back: the
    // next timers then fill the table from its front again.
    for (std::size_t slot = _entries.size(); slot-- > 0;) {
        if (_entries[slot].Used) {
            _entries[slot].Used = false;
            _entries[slot].Value = Entry{};
            _freeSlots.push_back(slot);
        }
    }
}

void DefaultScheduleManager::ProcessUpdate(float delta) {
    for (Entry& entry : _toBeAddedEntries) {
        Insert(std::move(entry));
    }
    _toBeAddedEntries.clear();
    try {
        const PassGuard guard(_isProcessing);
        // New timers wait in _toBeAddedEntries and clears in _toBeRemovedEntries until the pass ends,
        // so the table keeps its shape while it is walked.
        for (Slot& slot : _entries) {
            if (slot.Used) {
                Advance(slot.Value, delta);
            }
        }
    } catch (...) {
        FinishPass();
        throw;
    }
    FinishPass();
}

void DefaultScheduleManager::Advance(Entry& entry, float delta) {
    entry.Accumulated += delta;
    bool fired = false;
    do {
        fired = false;
        if (entry.Accumulated >= entry.Period) {
            fired = true;
            if (entry.IsLoop) {
                entry.Accumulated -= entry.Period;
            } else {
                entry.Expired = true;
            }
            Fire(entry);
        }
    } while (fired && !entry.Expired && !IsToBeRemoved(entry.Key));
    if (entry.Expired) {
        _expiredEntries.push_back(entry.Key);
    }
}

void DefaultScheduleManager::Fire(Entry& entry) {
    // One broken timer must not hold up the others in the pass, and a once timer that throws has
    // still gone off: it is dropped like any other, not fired again on every pass.
    try {
        entry.Callback(entry.Key);
    } catch (const std::exception& error) {
        engine::PlatformLog::Exception(
            fmt::format("Exception in level timer {}: {}", entry.Key, error.what()));
    } catch (...) {
        engine::PlatformLog::Exception(fmt::format("Unknown exception in level timer {}", entry.Key));
    }
}

void DefaultScheduleManager::FinishPass() {
    for (const int32_t key : _toBeRemovedEntries) {
        // A timer made and cleared within the same pass never joined the table; it must not join
        // it later and fire after all.
        const auto waiting = std::find_if(_toBeAddedEntries.begin(), _toBeAddedEntries.end(),
                                          [key](const Entry& entry) { return entry.Key == key; });
        if (waiting != _toBeAddedEntries.end()) {
            _toBeAddedEntries.erase(waiting);
        }
    }
    _expiredEntries.insert(_expiredEntries.end(), _toBeRemovedEntries.begin(), _toBeRemovedEntries.end());
    _toBeRemovedEntries.clear();
    for (const int32_t key : _expiredEntries) {
        RemoveFromTable(key);
    }
    _expiredEntries.clear();
}

std::size_t DefaultScheduleManager::Count() const {
    std::size_t used = 0;
    for (const Slot& slot : _entries) {
        used += slot.Used ? 1 : 0;
    }
    return used + _toBeAddedEntries.size();
}

}  // namespace game
