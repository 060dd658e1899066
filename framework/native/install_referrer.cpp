/*
 * Reads the campaign fields from a referrer query by splitting it at "&" and each piece at "=",
 * then looking the five keys up in the resulting map.
 */
#include "framework/native/install_referrer.h"

#include <map>
#include <string_view>
#include <vector>

namespace brenvik {

namespace {

// The parts are views into `text`, which must outlive them. Empty parts are kept: "a=" gives "a"
// and "", and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

}  // namespace

InstallReferrer InstallReferrer::Parse(const std::string& text) {
    std::map<std::string_view, std::string_view> entries;
    for (const std::string_view piece : Split(text, '&')) {
        const std::vector<std::string_view> parts = Split(piece, '=');
        if (parts.size() >= 2) {
            entries.insert_or_assign(parts[0], parts[1]);
        }
    }
    // Copies the view into a string the result owns; an absent key gives an empty string, the same
    // as a key with an empty value.
    const auto field = [&entries](std::string_view key) {
        const auto found = entries.find(key);
        return found == entries.end() ? std::string() : std::string(found->second);
    };
    return InstallReferrer{text,
                           field("utm_source"),
                           field("utm_medium"),
                           field("utm_term"),
                           field("utm_content"),
                           field("utm_campaign")};
}

}  // namespace brenvik
