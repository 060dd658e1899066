// A prepared save for tests and for reproducing a player's report: the keys of a JSON object written
// into the save before any service reads it, so a run can start with 400 gems or on the boss level
// without playing its way there.
#pragma once

#include <filesystem>

namespace engine {
class IPreferences;
}  // namespace engine

namespace game {

/// Writes every key of the JSON object in `file` into `preferences`: a string value is stored as it
/// stands (the services keep their records as JSON texts), any other value as its JSON text.
/// Throws std::runtime_error naming the file when it cannot be read or is not a JSON object; nothing
/// is written then.
void ApplyPresetPrefs(const std::filesystem::path& file, engine::IPreferences& preferences);

}  // namespace game
