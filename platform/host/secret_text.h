// Tokens and developer keys never reach a log or a transcript in the clear: only enough of them to
// tell two apart.
#pragma once

#include <string>
#include <string_view>

namespace host {

/// The first four characters (of a longer text) followed by "…"; a text of four characters or fewer
/// is hidden entirely ("…").
std::string RedactSecret(std::string_view secret);

}  // namespace host
