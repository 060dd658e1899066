// A preferences store that lives in memory only: for tests, and for the game when its data folder
// cannot be written (progress is then lost at exit).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/prefs/preferences.h"

namespace engine {

/// Keeps the texts in a map; nothing is written to disk.
class MemoryPreferences final : public IPreferences {
  public:
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    void SetString(std::string_view key, std::string_view value) override;

    /// True if something is stored under key.
    bool Contains(std::string_view key) const;
    /// Number of stored keys.
    std::size_t Size() const { return _values.size(); }
    /// Number of SetString calls so far (tests use it to check that nothing was saved).
    int WriteCount() const { return _writeCount; }

  private:
    std::map<std::string, std::string, std::less<>> _values;
    int _writeCount = 0;
};

}  // namespace engine
