/*
 * Turns the JSON text into a table of mappers and an ordered list of from/to rules, and later
 * answers each event from those two. Reading goes top down, and the helpers carry the JSON path of
 * the value they check, so an error can say where it arose. The first error throws, so no
 * half-read configuration is ever returned. A mapper name inside a format string is not checked
 * here; a wrong one shows only when a matching event is mapped.
 */
#include "framework/analytics/analytics_config.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/analytics/analytics_utils.h"

namespace brenvik {

namespace {

// Members of "to.parameters" are sent in the order they are written.
using Json = nlohmann::ordered_json;

/// `path` followed by a dot and `member`.
std::string Child(const std::string& path, std::string_view member) {
    std::string child = path;
    child += '.';
    child += member;
    return child;
}

[[noreturn]] void Refuse(const std::string& path, std::string_view problem) {
    throw std::runtime_error("analytics config: " + path + ": " + std::string(problem));
}

// Hands back the reference it was given, so the check can sit inside a larger expression without
// copying the JSON.
const Json& Object(const Json& json, const std::string& path) {
    if (!json.is_object()) {
        Refuse(path, "expected an object");
    }
    return json;
}

const std::string& Text(const Json& json, const std::string& path) {
    if (!json.is_string()) {
        Refuse(path, "expected a text");
    }
    return json.get_ref<const std::string&>();
}

/// The member `name` of `object`, or null when it has none.
const Json* Member(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

MapperManager::Mapper ReadMapper(const Json& json, const std::string& path) {
    MapperManager::Mapper mapper;
    for (const auto& [key, value] : Object(json, path).items()) {
        mapper.emplace(key, Text(value, Child(path, key)));
    }
    return mapper;
}

FromEvent ReadFrom(const Json& json, const std::string& path) {
    FromEvent from;
    if (const Json* name = Member(Object(json, path), "name")) {
        // The prefix is added here, so a rule written for "ad" is stored as "brenvik_ad", the name
        // AdEvent reports. Without a name, the field keeps its default.
        from.Name = AnalyticsUtils::MakeLibraryEvent(Text(*name, Child(path, "name")));
    }
    // Needs no object check of its own, since the lookup of "name" above has already refused
    // anything else.
    if (const Json* parameters = Member(json, "parameters")) {
        for (const auto& [name, value] : Object(*parameters, Child(path, "parameters")).items()) {
            from.Parameters.emplace_back(name, Text(value, Child(path, "parameters." + name)));
        }
    }
    return from;
}

ToEvent ReadTo(const Json& json, const std::string& path) {
    const Json* name = Member(Object(json, path), "name");
    if (name == nullptr) {
        Refuse(path, "has no \"name\"");
    }
    // The format is parsed at once, so a stray brace fails at load time and not at the first
    // matching event.
    ToEvent to{Evaluator(Text(*name, Child(path, "name"))), {}};
    if (const Json* parameters = Member(json, "parameters")) {
        for (const auto& [parameter, format] : Object(*parameters, Child(path, "parameters")).items()) {
            to.Parameters.emplace_back(parameter,
                                       Evaluator(Text(format, Child(path, "parameters." + parameter))));
        }
    }
    return to;
}

}  // namespace

AnalyticsConfig AnalyticsConfig::Parse(std::string_view text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The JSON library's exception is not a std::runtime_error, so it is turned into the one
        // type that Parse promises.
        Refuse("text", error.what());
    }
    AnalyticsConfig config;
    Object(root, "document");
    if (const Json* mappers = Member(root, "mappers")) {
        for (const auto& [name, mapper] : Object(*mappers, "mappers").items()) {
            config._mappers.Add(name, ReadMapper(mapper, Child("mappers", name)));
        }
    }
    if (const Json* events = Member(root, "events")) {
        if (!events->is_array()) {
            Refuse("events", "expected a list");
        }
        for (size_t i = 0; i < events->size(); ++i) {
            // The index counts from zero: a second entry whose "to" lacks a name is reported at
            // "events[1].to".
            const std::string path = "events[" + std::to_string(i) + "]";
            const Json& entry = Object((*events)[i], path);
            const Json* from = Member(entry, "from");
            const Json* to = Member(entry, "to");
            if (from == nullptr || to == nullptr) {
                Refuse(path, from == nullptr ? "has no \"from\"" : "has no \"to\"");
            }
            config._events.Add(ReadFrom(*from, Child(path, "from")), ReadTo(*to, Child(path, "to")));
        }
    }
    return config;
}

std::vector<AnalyticsEventImpl> AnalyticsConfig::Map(const IAnalyticsEvent& event) const {
    // One copy is taken up front, so the whole mapping works from a single reading of the event.
    return _events.Map(AnalyticsEventImpl::CopyOf(event), _mappers);
}

}  // namespace brenvik
