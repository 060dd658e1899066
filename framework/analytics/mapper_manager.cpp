/*
 * Keeps named key-to-text tables and reads an entry in two lookups, table first and then key, each
 * failing with its own error.
 */
#include "framework/analytics/mapper_manager.h"

#include <stdexcept>
#include <utility>

namespace brenvik {

void MapperManager::Add(std::string name, Mapper mapper) {
    // A later mapper of the same name replaces the whole earlier table; their keys are not merged.
    _mappers.insert_or_assign(std::move(name), std::move(mapper));
}

const std::string& MapperManager::Get(std::string_view name, std::string_view key) const {
    const auto mapper = _mappers.find(name);
    if (mapper == _mappers.end()) {
        throw std::runtime_error("analytics config: there is no mapper \"" + std::string(name) + "\"");
    }
    const auto entry = mapper->second.find(key);
    if (entry == mapper->second.end()) {
        throw std::runtime_error("analytics config: mapper \"" + std::string(name) + "\" has no key \"" +
                                 std::string(key) + "\"");
    }
    // The reference points into the stored table, so it must not be held across an Add of the same
    // name.
    return entry->second;
}

}  // namespace brenvik
