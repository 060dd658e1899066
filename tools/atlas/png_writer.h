// Writes an atlas page as a PNG that the game decodes quickly.
#pragma once

#include <SDL.h>

#include <filesystem>

namespace tools::atlas {

/// Writes `surface` (any pixel format; it is converted to RGBA) to `file` as an 8-bit RGBA PNG
/// whose rows carry no filter. libpng's adaptive row filters (what SDL_image writes) make a page
/// take about twice as long to decode, for pictures that end up no smaller; the splash page alone
/// is decoded before the first frame, so its cost is start-up time. Throws std::runtime_error
/// "<file>: cannot write: <reason>".
void WriteFastPng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace tools::atlas
