/*
 * Turns the host's texts into checked values, throwing BadHostAnswer with the tag in its message
 * where one does not fit. For JSON answers ReadObject comes first and the member readers work on
 * the object it returns, while ReadFloat takes the bare text. ShortestNumber goes the other way
 * and prepares a float for JSON output.
 */
#include "framework/native/host_answer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace brenvik {

namespace {
std::string Quote(std::string_view text) {
    // Long or odd answers stay readable in one log line.
    constexpr std::size_t shown = 80;
    // The cut counts bytes and may split a UTF-8 character. The replace handler then writes a
    // replacement character instead of throwing.
    const nlohmann::json quoted = std::string(text.substr(0, shown));
    return quoted.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) +
           (text.size() > shown ? "…" : "");
}
}  // namespace

BadHostAnswer::BadHostAnswer(std::string_view tag, std::string_view what)
    : std::runtime_error("Bad answer to " + std::string(tag) + ": " + std::string(what)) {}

nlohmann::json ReadObject(std::string_view tag, const std::string& answer) {
    // With exceptions off, a syntax error gives a discarded value, so it ends in the same
    // BadHostAnswer as valid JSON of another kind, such as [1].
    nlohmann::json document = nlohmann::json::parse(answer, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw BadHostAnswer(tag, "not a JSON object: " + Quote(answer));
    }
    return document;
}

int32_t ReadInt32(std::string_view tag, const nlohmann::json& object, const char* member) {
    const auto found = object.find(member);
    // A number written as 3.0 is stored as floating point, so it is refused here too.
    if (found == object.end() || !found->is_number_integer()) {
        throw BadHostAnswer(tag, std::string("\"") + member + "\" is not a whole number");
    }
    // The parser stores non-negative integers as unsigned, so each kind is compared in its own
    // 64-bit type before narrowing: 2147483648 fails the first branch, -2147483649 the second.
    const bool fits =
        found->is_number_unsigned()
            ? found->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
            : found->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                  found->get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) {
        throw BadHostAnswer(tag, std::string("\"") + member + "\" is out of range");
    }
    return static_cast<int32_t>(found->get<int64_t>());
}

std::string ReadString(std::string_view tag, const nlohmann::json& object, const char* member) {
    const auto found = object.find(member);
    if (found == object.end() || !found->is_string()) {
        throw BadHostAnswer(tag, std::string("\"") + member + "\" is not a string");
    }
    return found->get<std::string>();
}

std::vector<std::string> ReadStrings(std::string_view tag, const nlohmann::json& object, const char* member) {
    const auto found = object.find(member);
    if (found == object.end() || !found->is_array()) {
        throw BadHostAnswer(tag, std::string("\"") + member + "\" is not an array of strings");
    }
    std::vector<std::string> texts;
    for (const nlohmann::json& item : *found) {
        if (!item.is_string()) {
            throw BadHostAnswer(tag, std::string("\"") + member + "\" is not an array of strings");
        }
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

float ReadFloat(std::string_view tag, const std::string& answer) {
    float value = 0.0F;
    const char* end = answer.data() + answer.size();
    const auto [stop, error] = std::from_chars(answer.data(), end, value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so "2.5x" yields 2.5 with `stop`
    // before the x; it also accepts "inf" and "nan", hence the finite check.
    if (answer.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        throw BadHostAnswer(tag, "not a number: " + Quote(answer));
    }
    return value;
}

nlohmann::ordered_json ShortestNumber(float value) {
    // JSON has no infinity or NaN, so these become null.
    if (!std::isfinite(value)) {
        return nullptr;
    }
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    // Storing the float directly would widen it to a double and print the extra digits; parsing
    // its short text gives the double nearest to 0.2 instead.
    return nlohmann::ordered_json::parse(std::string_view(text.data(), result.ptr - text.data()));
}

}  // namespace brenvik
