/*
 * Answers lookups from an in-memory map that SetString fills, and counts the writes.
 */
#include "platform/engine/prefs/memory_preferences.h"

namespace engine {

std::string MemoryPreferences::GetString(std::string_view key, std::string_view fallback) const {
    auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
    // Reached only if the insert did not throw; storing an unchanged value counts too.
    ++_writeCount;
}

bool MemoryPreferences::Contains(std::string_view key) const {
    return _values.find(key) != _values.end();
}

}  // namespace engine
