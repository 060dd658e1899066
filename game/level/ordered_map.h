// A small map that keeps its entries in insertion order, for the configuration's booster tables,
// whose order is the order callers walk them in. A handful of entries: lookups walk the list.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

template <class Key, class Value>
class OrderedMap {
  public:
    using Entry = std::pair<Key, Value>;

    /// Appends the entry, or replaces the value of an existing key in its place.
    void Insert(Key key, Value value) {
        for (auto& entry : _entries) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        _entries.emplace_back(std::move(key), std::move(value));
    }
    /// The value of `key`, or null.
    const Value* Find(const Key& key) const {
        for (const auto& entry : _entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    const std::vector<Entry>& Entries() const { return _entries; }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

  private:
    std::vector<Entry> _entries;
};

}  // namespace game
