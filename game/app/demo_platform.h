// The developer demo of the platform queries (--demo platform): starts the native side and prints
// every query's answer, one a line, in the queries' order.
#pragma once

#include <ostream>
#include <string_view>

namespace engine {
class App;
}

namespace game {

class PlatformDemo {
  public:
    static constexpr std::string_view DemoName = "platform";

    /// Runs frames until every answer is in (or a simulated minute has passed) and returns the exit
    /// code: 0, or 1 if a query never answered.
    static int Run(engine::App& app, std::ostream& out);
};

}  // namespace game
