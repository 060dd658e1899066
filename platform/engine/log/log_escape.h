// Text that comes from outside the game (a level file, a map, a save, a path) can hold a line break
// or a terminal control sequence; written into the log as it is, it could end an entry early and
// add a line that looks like one of the game's own. Messages escape such text where it goes in.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` with every control character written as an escape: "\n", "\r", "\t", and "\xNN" for the
/// others (ASCII controls, DEL and the C1 controls U+0080 to U+009F, whose UTF-8 bytes are escaped
/// one by one) and for each byte that is not part of valid UTF-8. Everything else, UTF-8 letters
/// included, is kept as it is.
std::string EscapeForLog(std::string_view text);

}  // namespace engine
