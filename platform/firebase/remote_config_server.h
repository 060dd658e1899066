// The remote-configuration "server": a JSON file a developer writes to say what a fetch answers.
//
//     {"values": {"ads_config": {...}, "flag": true}, "fetch_delay_ms": 300, "fail": false}
//
// Every value reaches the device as text, as the real service sends it: a JSON text as it is, any
// other JSON value as its compact JSON text. "fetch_delay_ms" is how long a fetch takes in simulated
// time (default 0); "fail" makes every fetch fail after that delay.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace firebase {

struct RemoteConfigServer {
    std::map<std::string, std::string> values;
    int fetchDelayMilliseconds = 0;
    bool fail = false;

    /// Reads the server file. Throws std::runtime_error naming the file when it is missing, empty,
    /// not JSON or not of this form.
    static RemoteConfigServer Load(const std::filesystem::path& file);
};

}  // namespace firebase
