// What every fuzz target shares: a silent log, the input as text, and the rule the file readers
// promise their callers: bad input is reported as a std::runtime_error whose message names the
// file, never as another kind of exception, a crash or a message that leaves the author guessing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/log/platform_log.h"

namespace fuzz {

/// Stops the engine log from writing: a fuzzer feeds millions of broken files and the messages
/// would cost more than the parsing.
inline void SilenceLog() {
    static const bool silenced = [] {
        engine::PlatformLog::Configure({}, engine::LogKind::Exception, false);
        return true;
    }();
    (void)silenced;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run with `message`; libFuzzer keeps the input that got here.
[[noreturn]] inline void Fault(const std::string& message) {
    std::fprintf(stderr, "fuzz fault: %s\n", message.c_str());
    std::abort();
}

/// Runs `read`; a std::runtime_error that names `source` is the expected answer to bad input.
/// Any other exception escapes to libFuzzer, which reports it as a crash.
template <class Read>
bool ReadsOrNamesSource(std::string_view source, Read&& read) {
    try {
        read();
        return true;
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).find(source) == std::string_view::npos) {
            Fault("the error does not name " + std::string(source) + ": " + error.what());
        }
        return false;
    }
}

}  // namespace fuzz
