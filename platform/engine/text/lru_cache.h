// A map of bounded size that forgets the entry used longest ago when it is full. Keeps the
// rendered-text cache small while a screen's labels stay warm.
#pragma once

#include <cstddef>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

template <typename Key, typename Value>
class LruCache {
  public:
    /// An empty cache holding at most `capacity` (at least 1) entries.
    explicit LruCache(size_t capacity) : _capacity(capacity) {
        if (capacity == 0) {
            throw std::invalid_argument("capacity");
        }
    }

    /// The value under key, marked as just used; nullptr when absent.
    Value* Find(const Key& key) {
        auto found = _index.find(key);
        if (found == _index.end()) {
            return nullptr;
        }
        _items.splice(_items.begin(), _items, found->second);
        return &found->second->second;
    }

    /// Stores value under key (replacing any old one) as just used, first dropping the entry
    /// used longest ago when the cache is full. The returned reference lives until that entry goes.
    Value& Insert(Key key, Value value) {
        if (auto found = _index.find(key); found != _index.end()) {
            found->second->second = std::move(value);
            _items.splice(_items.begin(), _items, found->second);
            return found->second->second;
        }
        if (_items.size() >= _capacity) {
            _index.erase(_items.back().first);
            _items.pop_back();
        }
        _items.emplace_front(key, std::move(value));
        _index.emplace(std::move(key), _items.begin());
        return _items.front().second;
    }

    /// Whether key is held, without marking it used.
    bool Contains(const Key& key) const { return _index.contains(key); }

    size_t Size() const { return _items.size(); }
    size_t Capacity() const { return _capacity; }

    void Clear() {
        _index.clear();
        _items.clear();
    }

  private:
    size_t _capacity;
    std::list<std::pair<Key, Value>> _items;  // most recently used first
    std::unordered_map<Key, typename std::list<std::pair<Key, Value>>::iterator> _index;
};

}  // namespace engine
