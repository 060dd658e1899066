#include "framework/core/serializer_json_converter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace brenvik {

bool SerializerJsonConverter::Initialize() {
    return true;
}

Json SerializerJsonConverter::Deserialize(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // Not only syntax errors: a number too large for a double ("1e400") is out_of_range.
        throw std::runtime_error(std::string("not valid JSON: ") + error.what());
    }
}

std::string SerializerJsonConverter::Serialize(const Json& document) {
    std::string out;
    Append(out, document);
    return out;
}

std::string SerializerJsonConverter::FormatNumber(double value) {
    if (!std::isfinite(value)) {
        throw std::runtime_error("a stored number must be finite");
    }
    std::array<char, 64> buffer{};
    std::to_chars_result result{};
    // Stored records hold floats; writing the float's own shortest form keeps 0.3f as "0.3" rather
    // than the "0.30000001192092896" of its double.
    const auto asFloat = static_cast<float>(value);
    if (static_cast<double>(asFloat) == value) {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), asFloat);
    } else {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    }
    std::string text(buffer.data(), result.ptr);
    if (text.find('.') == std::string::npos) {
        const auto exponent = text.find('e');
        text.insert(exponent == std::string::npos ? text.size() : exponent, ".0");
    }
    return text;
}

void SerializerJsonConverter::Append(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [name, member] : value.items()) {
                if (!first) {
                    out += ',';
                }
                first = false;
                out += Json(name).dump();
                out += ':';
                Append(out, member);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) {
                    out += ',';
                }
                first = false;
                Append(out, element);
            }
            out += ']';
            break;
        }
        case Json::value_t::number_float:
            out += FormatNumber(value.get<double>());
            break;
        default:
            // Strings (escaped), booleans, integers and null are written by the library itself.
            out += value.dump();
            break;
    }
}

}  // namespace brenvik
