// A map of bounded size that forgets the entry used longest ago when it is full. Keeps the
// rendered-text cache small while a screen's labels stay warm.
//
// All the room the cache will ever use is made when it is built: an entry taken in, or one put
// out to make room, reuses a node of its lists and a key that keeps its room, so a label whose
// text changes while a level plays costs the heap nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <typename Key, typename Value>
class LruCache {
  public:
    /// Room made for each key up front, for keys that grow (strings); a longer key still fits.
    static constexpr size_t KeyRoom = 96;

    /// An empty cache holding at most `capacity` (at least 1) entries.
    explicit LruCache(size_t capacity) : _capacity(capacity) {
        if (capacity == 0) {
            throw std::invalid_argument("capacity");
        }
        _spare.resize(capacity);
        _spareNodes.reserve(capacity);
        _index.reserve(capacity);
        for (auto it = _spare.begin(); it != _spare.end(); ++it) {
            if constexpr (requires(Key & key) { key.reserve(KeyRoom); }) {
                it->key.reserve(KeyRoom);
            }
            // An index node made now is one the cache never has to allocate later.
            _spareNodes.push_back(_index.extract(_index.emplace(&it->key, it).first));
        }
    }

    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    /// The value under key, marked as just used; nullptr when absent.
    Value* Find(const Key& key) {
        auto found = _index.find(&key);
        if (found == _index.end()) {
            return nullptr;
        }
        _items.splice(_items.begin(), _items, found->second);
        return &found->second->value;
    }

    /// Stores value under key (replacing any old one) as just used, first dropping the entry
    /// used longest ago when the cache is full. The returned reference lives until that entry goes.
    Value& Insert(const Key& key, Value value) {
        if (auto found = _index.find(&key); found != _index.end()) {
            found->second->value = std::move(value);
            _items.splice(_items.begin(), _items, found->second);
            return found->second->value;
        }
        typename Index::node_type node;
        if (_items.size() >= _capacity) {
            const auto stalest = std::prev(_items.end());
            node = _index.extract(&stalest->key);
            _items.splice(_items.begin(), _items, stalest);
        } else {
            _items.splice(_items.begin(), _spare, _spare.begin());
            node = std::move(_spareNodes.back());
            _spareNodes.pop_back();
        }
        Entry& entry = _items.front();
        entry.key = key;  // assigned, not moved in, so the key keeps its room
        entry.value = std::move(value);
        node.key() = &entry.key;
        node.mapped() = _items.begin();
        _index.insert(std::move(node));
        return entry.value;
    }

    /// Whether key is held, without marking it used.
    bool Contains(const Key& key) const { return _index.contains(&key); }

    size_t Size() const { return _items.size(); }
    size_t Capacity() const { return _capacity; }

    void Clear() {
        for (auto& entry : _items) {
            _spareNodes.push_back(_index.extract(&entry.key));
            entry.value = Value{};
        }
        _spare.splice(_spare.end(), _items);
    }

  private:
    struct Entry {
        Key key{};
        Value value{};
    };
    using Items = std::list<Entry>;

    // The index points at the keys held in the list, so each key is stored once.
    struct KeyHash {
        size_t operator()(const Key* key) const { return std::hash<Key>{}(*key); }
    };
    struct KeyEqual {
        bool operator()(const Key* a, const Key* b) const { return *a == *b; }
    };
    using Index = std::unordered_map<const Key*, typename Items::iterator, KeyHash, KeyEqual>;

    size_t _capacity;
    Items _items;  // most recently used first
    Items _spare;  // the room of the entries not held yet
    Index _index;
    std::vector<typename Index::node_type> _spareNodes;
};

}  // namespace engine
