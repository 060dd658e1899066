/*
 * Turns a JSON document into a HostProfile, starting from the defaults and overwriting the members
 * the document names. Each Read helper does nothing when its member is absent and throws through
 * Bad when the value has the wrong type, so an explicit null is an error and not a way to ask for
 * the default. Members with unknown names are ignored. Load adds the file's path to whatever Parse
 * reports.
 */
#include "platform/host/host_profile.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace host {

namespace {

using Json = nlohmann::json;

// Being noreturn lets callers go on to use the value right after the check. A wrong "online", for
// example, gives: Host profile: "online" must be true or false.
[[noreturn]] void Bad(std::string_view member, std::string_view what) {
    throw std::runtime_error("Host profile: \"" + std::string(member) + "\" " + std::string(what));
}

void ReadBool(const Json& document, const char* member, bool& into) {
    if (const auto found = document.find(member); found != document.end()) {
        if (!found->is_boolean()) {
            Bad(member, "must be true or false");
        }
        into = found->get<bool>();
    }
}

double Seconds(const Json& value, std::string_view member) {
    // A latency beyond a day is surely a slip, and would only make a run wait for nothing.
    constexpr double longest = 86400.0;
    // The type is tested first because get<double>() on a string or object throws the JSON
    // library's own exception, which is not a std::runtime_error and would escape the catch in
    // Load. Both ends count as valid: 0 and 86400 pass, 86400.5 does not.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0 ||
        value.get<double>() > longest) {
        Bad(member, "must be a number of seconds from 0 to 86400");
    }
    return value.get<double>();
}

void ReadSeconds(const Json& document, const char* member, double& into) {
    if (const auto found = document.find(member); found != document.end()) {
        into = Seconds(*found, member);
    }
}

void ReadString(const Json& document, const char* member, std::string& into) {
    if (const auto found = document.find(member); found != document.end()) {
        if (!found->is_string()) {
            Bad(member, "must be a string");
        }
        into = found->get<std::string>();
    }
}

void ReadStringSet(const Json& document, const char* member, std::set<std::string, std::less<>>& into) {
    if (const auto found = document.find(member); found != document.end()) {
        if (!found->is_array()) {
            Bad(member, "must be an array of strings");
        }
        // The list replaces the default instead of adding to it, so an empty array gives an empty
        // set. Duplicates collapse into one entry.
        into.clear();
        for (const Json& item : *found) {
            if (!item.is_string()) {
                Bad(member, "must be an array of strings");
            }
            into.insert(item.get<std::string>());
        }
    }
}

void ReadSize(const Json& document, const char* member, HostProfile::Size& into) {
    if (const auto found = document.find(member); found != document.end()) {
        const auto dimension = [&](const char* name) {
            const auto value = found->find(name);
            // Both dimensions are required, and 1280.0 is refused because it is stored as a
            // floating-point number. An unsigned value too large for int64_t turns negative in the
            // conversion and fails the check against zero, so the cast below stays within 0 to
            // 2147483647.
            if (value == found->end() || !value->is_number_integer() || value->get<int64_t>() < 0 ||
                value->get<int64_t>() > std::numeric_limits<int32_t>::max()) {
                Bad(member, "must be {\"width\": W, \"height\": H} with whole numbers of pixels");
            }
            return static_cast<int32_t>(value->get<int64_t>());
        };
        if (!found->is_object()) {
            Bad(member, "must be {\"width\": W, \"height\": H} with whole numbers of pixels");
        }
        into = {dimension("width"), dimension("height")};
    }
}

}  // namespace

HostProfile HostProfile::Parse(std::string_view json) {
    const Json document = Json::parse(json, nullptr, false);
    // An array or a bare number is valid JSON, but the lookups below would find nothing in it and
    // silently leave every default in place.
    if (document.is_discarded() || !document.is_object()) {
        throw std::runtime_error("Host profile: not a JSON object");
    }
    HostProfile profile;
    ReadSeconds(document, "latency_seconds", profile.latencySeconds);
    if (const auto found = document.find("latencies"); found != document.end()) {
        if (!found->is_object()) {
            Bad("latencies", "must map tags to seconds");
        }
        for (const auto& [tag, value] : found->items()) {
            // A bad value is reported under "latencies", not under its tag. An entry of 0 is kept
            // and means no delay, which differs from having no entry.
            profile.latencies[tag] = Seconds(value, "latencies");
        }
    }
    ReadSeconds(document, "jitter_seconds", profile.jitterSeconds);
    ReadStringSet(document, "answer_inside_call", profile.answerInsideCall);
    ReadStringSet(document, "unanswered", profile.unanswered);
    ReadBool(document, "main_thread_accepts", profile.mainThreadAccepts);
    ReadBool(document, "online", profile.online);
    ReadSeconds(document, "connection_latency_seconds", profile.connectionLatencySeconds);
    ReadString(document, "application_id", profile.applicationId);
    ReadString(document, "application_name", profile.applicationName);
    ReadString(document, "version_name", profile.versionName);
    ReadString(document, "version_code", profile.versionCode);
    if (const auto found = document.find("signatures"); found != document.end()) {
        if (!found->is_object()) {
            Bad("signatures", "must map algorithm names to arrays of strings");
        }
        // Naming signatures at all drops the default SHA1 entry: {"MD5": ["A"]} leaves only MD5.
        // An algorithm with an empty array stays in the map with no texts.
        profile.signatures.clear();
        for (const auto& [algorithm, list] : found->items()) {
            std::vector<std::string>& texts = profile.signatures[algorithm];
            if (!list.is_array()) {
                Bad("signatures", "must map algorithm names to arrays of strings");
            }
            for (const Json& item : list) {
                if (!item.is_string()) {
                    Bad("signatures", "must map algorithm names to arrays of strings");
                }
                texts.push_back(item.get<std::string>());
            }
        }
    }
    ReadBool(document, "instant_app", profile.instantApp);
    ReadBool(document, "tablet", profile.tablet);
    ReadString(document, "density", profile.density);
    ReadSize(document, "view_size", profile.viewSize);
    ReadSize(document, "screen_size", profile.screenSize);
    ReadString(document, "install_referrer", profile.installReferrer);
    ReadStringSet(document, "installed_applications", profile.installedApplications);
    ReadBool(document, "mail_available", profile.mailAvailable);
    return profile;
}

HostProfile HostProfile::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Host profile: cannot read " + path);
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then rejects as not being a JSON object.
    text << file.rdbuf();
    // The error for an unreadable file is thrown before this block, so the path is not put in
    // front of it a second time.
    try {
        return Parse(text.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

// The map's transparent comparison lets the string_view be looked up without building a string.
double HostProfile::LatencyFor(std::string_view tag) const {
    const auto found = latencies.find(tag);
    return found == latencies.end() ? latencySeconds : found->second;
}

}  // namespace host
