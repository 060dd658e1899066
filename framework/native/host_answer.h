// Reading what the host answers. Every value is checked for its type and range; an answer that does
// not fit is a BadHostAnswer naming the tag it came under, never a crash or a silently cut number.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace brenvik {

class BadHostAnswer : public std::runtime_error {
  public:
    BadHostAnswer(std::string_view tag, std::string_view what);
};

/// The answer as a JSON object. Throws BadHostAnswer otherwise.
nlohmann::json ReadObject(std::string_view tag, const std::string& answer);
/// The member as a 32-bit integer (a whole JSON number within range). Throws BadHostAnswer otherwise.
int32_t ReadInt32(std::string_view tag, const nlohmann::json& object, const char* member);
/// The member as a string. Throws BadHostAnswer otherwise.
std::string ReadString(std::string_view tag, const nlohmann::json& object, const char* member);
/// The member as an array of strings. Throws BadHostAnswer otherwise.
std::vector<std::string> ReadStrings(std::string_view tag, const nlohmann::json& object, const char* member);
/// The text as a finite 32-bit float written with a point ("2.5"), whatever the locale. Throws
/// BadHostAnswer otherwise.
float ReadFloat(std::string_view tag, const std::string& answer);

/// `value` in its shortest decimal form that reads back as the same float ("0.2", not
/// "0.20000000298023224"), as a JSON number.
nlohmann::ordered_json ShortestNumber(float value);

}  // namespace brenvik
