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
    // The double's own shortest form: records store a float as the double of the float's shortest
    // decimal (record_json.h), so 0.3f still comes out as "0.3", and a double member keeps every
    // digit it needs.
    const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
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
