// The lookup tables of the analytics configuration ("mappers"): each maps keys to texts, and a
// mapping's format strings read them by mapper name and key.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brenvik {

/// Mapper name to (key to text).
class MapperManager {
  public:
    using Mapper = std::map<std::string, std::string, std::less<>>;

    /// Adds (or replaces) the mapper `name`.
    void Add(std::string name, Mapper mapper);
    /// The entry of mapper `name` for `key`. Throws std::runtime_error naming what is missing when
    /// there is no such mapper or no such key in it.
    const std::string& Get(std::string_view name, std::string_view key) const;

  private:
    std::map<std::string, Mapper, std::less<>> _mappers;
};

}  // namespace brenvik
