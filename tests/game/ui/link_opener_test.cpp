// Only plain https addresses ever reach the desktop's URL opener.
#include "game/ui/link_opener.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LinkOpenerTest, OnlyPlainHttpsAddressesAreSafe) {
    struct Case {
        const char* url;
        bool safe;
    };
    const Case cases[] = {
        {"https://boomgrid.example/privacy", true},
        {"https://boomgrid.example/a?b=c&d=e#f", true},
        {"http://boomgrid.example/privacy", false},
        {"HTTPS://boomgrid.example", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://boomgrid.example/a b", false},
        {"https://boomgrid.example/\"quoted\"", false},
        {"https://boomgrid.example/'x'", false},
        {"https://boomgrid.example/\nsecond", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinkOpener::IsSafe(c.url), c.safe) << c.url;
    }
}

// Both calls are headless, yet only the https address reports success, so the address check still
// decides when no browser is to be started.
TEST(LinkOpenerTest, AnUnsafeAddressIsRefusedEvenHeadless) {
    EXPECT_FALSE(LinkOpener::Open("http://boomgrid.example", true));
    EXPECT_TRUE(LinkOpener::Open("https://boomgrid.example", true));
}

}  // namespace
}  // namespace game
