// The program's command line: the input is the argument list, one argument per line. Parsing must
// either refuse with an exit code and a message or give options within their documented ranges.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/app/command_line.h"

namespace {

// NaN, the infinities and negative numbers fail; zero passes.
bool IsSeconds(double value) {
    return std::isfinite(value) && value >= 0.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    std::vector<std::string> arguments;
    std::string_view text = fuzz::Text(data, size);
    // Takes at most 32 arguments and ignores the rest. An empty line counts as an empty argument:
    // "a\n\nb" gives "a", "" and "b", while a final newline adds nothing.
    while (!text.empty() && arguments.size() < 32) {
        const size_t end = std::min(text.find('\n'), text.size());
        arguments.emplace_back(text.substr(0, end));
        // A last line without a newline has end equal to the size, so end + 1 would pass the end
        // of the view, which remove_prefix does not allow.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    const game::CommandLineResult result = game::ParseCommandLine(arguments);
    if (!result.options) {
        // Without options the parser must still give exit code 0 or 2, and a message in either
        // case.
        if (result.exitCode != 0 && result.exitCode != 2) {
            fuzz::Fault("a refused command line exits with " + std::to_string(result.exitCode));
        }
        if (result.message.empty()) {
            fuzz::Fault("a command line is refused without a message");
        }
        return 0;
    }
    const game::CommandLineOptions& options = *result.options;
    // Options come only with exit code 0, and a level number and a level configuration exclude
    // each other.
    if (result.exitCode != 0 || (options.level && *options.level < 0) ||
        (options.maxSeconds && !IsSeconds(*options.maxSeconds)) || !IsSeconds(options.atSeconds) ||
        (options.level && options.levelConfig)) {
        fuzz::Fault("a command line is taken with options out of range");
    }
    if (options.logLevel != "error" && options.logLevel != "warning" && options.logLevel != "info" &&
        options.logLevel != "debug") {
        fuzz::Fault("a command line is taken with the log level " + options.logLevel);
    }
    return 0;
}
