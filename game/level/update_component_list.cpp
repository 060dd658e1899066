/*
 * Keeps the update bits in step with the component list: Append gives a component its place and
 * bit, and Refresh recomputes the bit after a change.
 */
#include "game/level/update_component_list.h"

namespace game {

void UpdateComponentList::Append(UpdateComponent& component, int32_t& slot) {
    slot = static_cast<int32_t>(_items.size());
    _items.push_back(&component);
    // One word covers 64 items; the 65th makes 64 < 65 and adds a second.
    if (_updating.size() * kBits < _items.size()) {
        _updating.push_back(0);
    }
    SetBit(_items.size() - 1, component.UpdatesEachStep());
    // The component keeps the slot's address, so the slot must stay put while listed.
    component.SetList(this, &slot);
}

void UpdateComponentList::Refresh(const UpdateComponent& component, int32_t slot) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < _items.size() &&
        _items[static_cast<std::size_t>(slot)] == &component) {
        SetBit(static_cast<std::size_t>(slot), component.UpdatesEachStep());
    }
}

void UpdateComponentList::SetBit(std::size_t index, bool on) {
    const uint64_t mask = uint64_t{1} << (index % kBits);
    uint64_t& word = _updating[index / kBits];
    word = on ? (word | mask) : (word & ~mask);
}

}  // namespace game
