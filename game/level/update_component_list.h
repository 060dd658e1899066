// The entity manager's list of the update components of its registered entities, and which of them
// update each step. Most entities of a big level (its blocks) have nothing to do in a step: one bit
// per place in the list marks the components that do, so a step visits those alone, in the order
// of the whole list, looking at one machine word per 64 components it passes over.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/level/update_component.h"

namespace game {

class UpdateComponentList {
  public:
    UpdateComponentList() = default;
    UpdateComponentList(const UpdateComponentList&) = delete;
    UpdateComponentList& operator=(const UpdateComponentList&) = delete;
    // No destructor of its own: when a level goes, its entities' nodes may already be gone, so the
    // list never reaches into the components it still holds.
    ~UpdateComponentList() = default;

    /// Every listed component, in list order.
    const std::vector<UpdateComponent*>& Items() const { return _items; }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    UpdateComponent* operator[](std::size_t index) const { return _items[index]; }

    /// Appends `component` and records its place in `slot`.
    void Append(UpdateComponent& component, int32_t& slot);
    /// Removes the component at `slot` by moving the last one into its place; `slotOf` gives the
    /// recorded place of a component, so the moved one's can be corrected. `slot` becomes -1.
    template <class SlotOf>
    void RemoveAt(int32_t& slot, SlotOf slotOf) {
        const auto hole = static_cast<std::size_t>(slot);
        const std::size_t last = _items.size() - 1;
        UpdateComponent* removed = _items[hole];
        UpdateComponent* moved = _items[last];
        SetBit(hole, IsBitSet(last));
        SetBit(last, false);
        _items[hole] = moved;
        _items.pop_back();
        removed->SetList(nullptr);
        slot = -1;
        if (hole < _items.size()) {
            slotOf(*moved) = static_cast<int32_t>(hole);
        }
    }
    /// Reads again whether the component at `slot` updates each step (the component calls this
    /// when that changes).
    void Refresh(const UpdateComponent& component, int32_t slot);

    /// Calls `visit` for every component that updates each step, from the last place to the first.
    /// Components appended meanwhile lie beyond the start and wait for the next walk; one turned on
    /// or off meanwhile counts when the walk reaches its place. Nothing may be removed during it.
    template <class Visit>
    void ForEachUpdatingFromLast(Visit visit) const {
        std::size_t end = _items.size();
        while (end > 0) {
            const std::size_t word = (end - 1) / kBits;
            const std::size_t inWord = end - word * kBits;
            const uint64_t below = inWord == kBits ? ~uint64_t{0} : (uint64_t{1} << inWord) - 1;
            const uint64_t bits = _updating[word] & below;
            if (bits == 0) {
                end = word * kBits;
                continue;
            }
            end = word * kBits + static_cast<std::size_t>(kBits - 1 - std::countl_zero(bits));
            visit(*_items[end]);
        }
    }

  private:
    static constexpr std::size_t kBits = 64;

    bool IsBitSet(std::size_t index) const {
        return ((_updating[index / kBits] >> (index % kBits)) & 1U) != 0;
    }
    void SetBit(std::size_t index, bool on);

    std::vector<UpdateComponent*> _items;
    /// Bit i: the component at place i updates each step.
    std::vector<uint64_t> _updating;
};

}  // namespace game
