#pragma once

// Base64 as Tiled writes it into layer data: the standard alphabet with '=' padding, surrounded
// and possibly broken up by whitespace.

#include <string>
#include <string_view>

namespace engine {

/// The bytes the text stands for. Whitespace is skipped. Throws std::runtime_error with a short
/// reason (no file name) for a character outside the alphabet, misplaced padding or a length that
/// is not a whole number of groups.
std::string DecodeBase64(std::string_view text);

}  // namespace engine
