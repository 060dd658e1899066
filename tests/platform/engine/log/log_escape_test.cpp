#include "platform/engine/log/log_escape.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogEscapeTest, ControlCharactersAndBrokenUtf8BecomeEscapesAndTheRestStays) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"Backgrounds/forest", "Backgrounds/forest"},
        {"a\n[2026-12-26 03:00:00.000] [error] forged", "a\\n[2026-12-26 03:00:00.000] [error] forged"},
        {"cr\r tab\t", "cr\\r tab\\t"},
        {std::string("nul\0bell\a esc\x1b[31m del\x7f", 23), "nul\\x00bell\\x07 esc\\x1b[31m del\\x7f"},
        {"ключ 金币 🪙 é", "ключ 金币 🪙 é"},
        // U+0085 (next line) and U+009B (a terminal's control sequence introducer) are controls too.
        {"\xc2\x85|\xc2\x9b|\xc2\xa0", "\\xc2\\x85|\\xc2\\x9b|\xc2\xa0"},
        // A stray continuation byte, a cut sequence, an overlong '/', a surrogate, beyond U+10FFFF.
        {"\x80|\xe4\xb8|\xc0\xaf|\xed\xa0\x80|\xf4\x90\x80\x80",
         "\\x80|\\xe4\\xb8|\\xc0\\xaf|\\xed\\xa0\\x80|\\xf4\\x90\\x80\\x80"},
        {"cut at the end \xf0\x9f", "cut at the end \\xf0\\x9f"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeForLog(c.text), c.escaped) << c.escaped;
    }
}

}  // namespace
}  // namespace engine
