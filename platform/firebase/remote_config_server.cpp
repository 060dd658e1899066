/*
 * Turns the developer's JSON file into the answer a fetch will give, checking it step by step and
 * throwing on the first thing that does not fit. Members that are left out keep the defaults of
 * the struct, so an empty object is a valid server with no values and no delay. Unknown members
 * are ignored.
 */
#include "platform/firebase/remote_config_server.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace firebase {

RemoteConfigServer RemoteConfigServer::Load(const std::filesystem::path& file) {
    // Builds the exception without throwing it, so the throw stays visible at each check.
    const auto fail = [&file](const std::string& why) {
        return std::runtime_error("Remote config server file " + file.string() + ": " + why);
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw fail("cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Blank text would fail the parse too; testing it first gives a clearer message.
    if (text.str().find_first_not_of(" \t\r\n") == std::string::npos) {
        throw fail("is empty");
    }
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        throw fail("is not JSON");
    }
    if (!document.is_object()) {
        throw fail("must be a JSON object");
    }
    RemoteConfigServer server;
    if (const auto values = document.find("values"); values != document.end()) {
        if (!values->is_object()) {
            throw fail("\"values\" must be an object");
        }
        for (const auto& [key, value] : values->items()) {
            // Text is taken out directly because dump would put quotes round it.
            server.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    if (const auto delay = document.find("fetch_delay_ms"); delay != document.end()) {
        // The type is tested first, since get throws on a value that is not a number. The upper
        // bound makes the later conversion to int exact: 2147483647 passes, 2147483648 is refused.
        if (!delay->is_number_integer() || delay->get<int64_t>() < 0 ||
            delay->get<int64_t>() > std::numeric_limits<int>::max()) {
            throw fail("\"fetch_delay_ms\" must be a whole number of milliseconds, 0 or more");
        }
        server.fetchDelayMilliseconds = delay->get<int>();
    }
    if (const auto failing = document.find("fail"); failing != document.end()) {
        if (!failing->is_boolean()) {
            throw fail("\"fail\" must be true or false");
        }
        server.fail = failing->get<bool>();
    }
    return server;
}

}  // namespace firebase
