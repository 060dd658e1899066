// The level's timers: fuses, stuns, shield and curse durations, spawns. Timers advance by the
// frame time only while the level runs (a paused level does not advance them), and a level rebuild
// cancels them all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace game {

/// A timer callback; it receives its own key.
using ScheduleCallback = std::function<void(int32_t key)>;

class IScheduleManager {
  public:
    virtual ~IScheduleManager() = default;

    /// Calls back every `interval` seconds until cleared; returns the key.
    virtual int32_t Schedule(float interval, ScheduleCallback callback) = 0;
    /// Calls back once after `delay` seconds; returns the key.
    virtual int32_t ScheduleOnce(float delay, ScheduleCallback callback) = 0;
    /// Cancels a timer. Cleared during a pass, it is dropped at the end of the pass (a timer the pass
    /// reaches after the clear is still advanced and may fire once more).
    virtual void Clear(int32_t key) = 0;
    /// Cancels every timer (timers made during a running pass and not yet started stay).
    virtual void ClearAll() = 0;
    /// Advances every timer by `delta` seconds, firing those that are due.
    virtual void ProcessUpdate(float delta) = 0;
};

/// Timers in a table ordered by scheduling, where a timer made after removals takes the most
/// recently freed place. Keys count up from 0 and are never reused. Timers made during a pass start
/// counting in the next pass; one made and cleared within the same pass never runs. A loop timer
/// behind by several intervals fires several times in one pass. A callback that throws is logged and
/// the pass goes on: a once timer is dropped all the same, a loop timer keeps its interval. Timers
/// are few (tens), so keys are found by walking the table; nothing is allocated once the table has
/// grown, apart from what a callback itself holds.
class DefaultScheduleManager : public IScheduleManager {
  public:
    /// Starts with room for a level's usual number of timers, so that the first bombs and flames
    /// of a level do not grow the tables one by one.
    DefaultScheduleManager();
    /// std::invalid_argument "interval" unless interval is positive and finite (a zero interval
    /// would fire forever within one pass).
    int32_t Schedule(float interval, ScheduleCallback callback) override;
    /// std::invalid_argument "delay" when delay is not finite. A delay of 0 or less fires in the
    /// next pass.
    int32_t ScheduleOnce(float delay, ScheduleCallback callback) override;
    void Clear(int32_t key) override;
    /// During a pass every timer of the table is cleared as if by Clear (they stop firing and go at
    /// the end of the pass), so the pass never walks a table emptied under it.
    void ClearAll() override;
    void ProcessUpdate(float delta) override;

    /// Timers in the table or waiting to join it.
    std::size_t Count() const;

  private:
    struct Entry {
        int32_t Key = -1;
        bool IsLoop = false;
        /// Interval of a loop entry, delay of a once entry.
        float Period = 0.0f;
        float Accumulated = 0.0f;
        bool Expired = false;
        ScheduleCallback Callback;
    };
    /// One place of the table; empty places wait on _freeSlots to be reused.
    struct Slot {
        bool Used = false;
        Entry Value;
    };

    int32_t Add(bool isLoop, float period, ScheduleCallback callback);
    void Insert(Entry entry);
    bool RemoveFromTable(int32_t key);
    bool IsToBeRemoved(int32_t key) const;
    /// Adds delta to one entry and fires it as often as it is due.
    void Advance(Entry& entry, float delta);
    /// Calls the entry back; a callback that throws is written to the log and the pass goes on.
    void Fire(Entry& entry);
    /// Drops the expired and cleared timers after a pass.
    void FinishPass();

    std::vector<Slot> _entries;
    std::vector<std::size_t> _freeSlots;
    std::vector<Entry> _toBeAddedEntries;
    std::vector<int32_t> _toBeRemovedEntries;
    std::vector<int32_t> _expiredEntries;
    int32_t _counter = 0;
    bool _isProcessing = false;
};

}  // namespace game
