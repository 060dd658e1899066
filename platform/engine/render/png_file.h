// Writing a picture to a PNG file so that a failed write is always reported. SDL_image writes
// through a buffered file whose errors it does not check: on a full disk it leaves an empty or cut
// file behind and reports success.
#pragma once

#include <filesystem>

struct SDL_Surface;

namespace engine {

/// Encodes `surface` as PNG in memory, then writes the bytes to `file`, checking every write and
/// the close. Throws std::runtime_error with the reason (the system's words for the failure) when
/// the picture cannot be encoded or the file cannot be written; a regular file left half-written
/// is removed.
void SavePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine
