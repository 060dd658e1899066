/*
 * Parses JSON text into a shared, read-only document and hands out typed values from it, throwing
 * an error with source and field path when a member is missing or of the wrong kind. The typed
 * getters go through Member for the lookup and Fail for the message. Object and ObjectArray return
 * readers that point into the same document and extend the path, so errors deep inside still give
 * the full location. FieldLocator serves only Parse, which runs it over the text a second time
 * when a number is too large.
 */
#include "game/level/json_reader.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/assets/assets.h"

namespace game {
namespace {

// Follows where in the document the parser is. The parser refuses a number too large for a double
// ("duration": 1e400) without saying where it was; a second pass with this finds the field.
class FieldLocator final : public nlohmann::json_sax<nlohmann::json> {
  public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& name) override {
        // Keys occur only inside an object, so its frame is on the stack. The name stays until the
        // next key and is therefore the current field when the parse stops.
        _frames.back().key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        // Returning false ends the parse with _frames as they were at the bad value, which is what
        // Path reads.
        return false;
    }

    /// The field whose value the parser stopped in ("monsters[0].count"); "" at the top level.
    std::string Path() const {
        // For {"monsters": [{"count": 1e400}]} the frames are an object at "monsters", an array
        // with 1 element begun and an object at "count", giving "monsters[0].count". For {"size":
        // [1, 1e400]} the array is innermost with 1 element finished, giving "size[1]".
        std::string path;
        for (std::size_t depth = 0; depth < _frames.size(); ++depth) {
            const Frame& frame = _frames[depth];
            if (frame.isArray) {
                // Inner frames sit in the element begun last; the innermost stopped in the next one.
                const std::size_t index = depth + 1 < _frames.size() ? frame.elements - 1 : frame.elements;
                path += fmt::format("[{}]", index);
            } else {
                path += path.empty() ? frame.key : "." + frame.key;
            }
        }
        return path;
    }

  private:
    struct Frame {
        bool isArray = false;
        std::string key;
        std::size_t elements = 0;
    };

    // Counts a value in the array that directly holds it; object members are tracked by key
    // instead.
    bool Value() {
        if (!_frames.empty() && _frames.back().isArray) {
            ++_frames.back().elements;
        }
        return true;
    }
    bool Open(bool isArray) {
        // The container is itself a value of its parent, so it must be counted before its own
        // frame goes on top; afterwards an array would count itself.
        Value();
        _frames.push_back(Frame{isArray, {}, 0});
        return true;
    }
    bool Close() {
        _frames.pop_back();
        return true;
    }

    std::vector<Frame> _frames;
};

}  // namespace

JsonReader JsonReader::Parse(std::string_view text, std::string source) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(fmt::format("{}: not valid JSON: {}", source, error.what()));
    } catch (const nlohmann::json::out_of_range& error) {
        FieldLocator locator;
        nlohmann::json::sax_parse(text, &locator);
        const std::string field = locator.Path();
        // The path is empty when the number is the whole document, for instance the text 1e400, so
        // there is no field to name.
        if (field.empty()) {
            throw std::runtime_error(fmt::format("{}: not valid JSON: {}", source, error.what()));
        }
        throw std::runtime_error(fmt::format("{}: field \"{}\" is out of range", source, field));
    }
    // Valid JSON such as a list or a bare number is turned away here, since members are looked up
    // by name.
    if (!document.is_object()) {
        throw std::runtime_error(fmt::format("{}: expected an object", source));
    }
    return JsonReader(std::move(source), std::move(document));
}

JsonReader JsonReader::LoadAsset(std::string_view assetPath) {
    return Parse(engine::Assets::LoadText(assetPath), std::string(assetPath));
}

// _object takes its address from _root, so _root must stay declared before _object. Copies of the
// reader share the document, which keeps that pointer valid in them too.
JsonReader::JsonReader(std::string source, nlohmann::json object, std::string path)
    : _source(std::make_shared<const std::string>(std::move(source))),
      _root(std::make_shared<const nlohmann::json>(std::move(object))),
      _object(_root.get()),
      _path(std::move(path)) {}

// `object` must lie inside the document `root` owns, because only the root is kept alive.
JsonReader::JsonReader(std::shared_ptr<const std::string> source, std::shared_ptr<const nlohmann::json> root,
                       const nlohmann::json& object, std::string path)
    : _source(std::move(source)), _root(std::move(root)), _object(&object), _path(std::move(path)) {}

// A member set to null counts as present, so a getter reports its wrong type instead of calling it
// missing.
bool JsonReader::Has(std::string_view field) const {
    return _object->is_object() && _object->contains(field);
}

std::string JsonReader::FieldPath(std::string_view field) const {
    // In a reader at "monsters[2]" the field "count" becomes "monsters[2].count".
    return _path.empty() ? std::string(field) : fmt::format("{}.{}", _path, field);
}

void JsonReader::Fail(std::string_view field, std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: field \"{}\" {}", *_source, FieldPath(field), problem));
}

const nlohmann::json& JsonReader::Member(std::string_view field) const {
    if (!Has(field)) {
        Fail(field, "is missing");
    }
    // The reference leads into the shared document, not a copy. Has has already ruled out the end
    // iterator, which could not be dereferenced.
    return _object->find(field).value();
}

float JsonReader::Float(std::string_view field) const {
    const nlohmann::json& value = Member(field);
    if (!value.is_number()) {
        Fail(field, "must be a number");
    }
    const double number = value.get<double>();
    // The check comes before the cast because converting a double beyond float's range is
    // undefined: 1e39 is a fine double but fails here. Whole numbers are accepted as well.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        Fail(field, "is out of range");
    }
    return static_cast<float>(number);
}

int32_t JsonReader::Int(std::string_view field) const {
    const nlohmann::json& value = Member(field);
    if (value.is_number_integer()) {
        // The library stores non-negative whole numbers as unsigned. They are compared as such
        // because 18446744073709551615 read as int64_t would become -1 and pass the range check.
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                Fail(field, "is out of range");
            }
            return static_cast<int32_t>(number);
        }
        const auto number = value.get<int64_t>();
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
            Fail(field, "is out of range");
        }
        return static_cast<int32_t>(number);
    }
    // Also reached by 3.0, which the library stores as a floating-point number. Fail does not
    // return, so no value is needed after it.
    Fail(field, "must be a whole number");
}

bool JsonReader::Bool(std::string_view field) const {
    const nlohmann::json& value = Member(field);
    if (!value.is_boolean()) {
        Fail(field, "must be true or false");
    }
    return value.get<bool>();
}

std::string JsonReader::String(std::string_view field) const {
    const nlohmann::json& value = Member(field);
    if (!value.is_string()) {
        Fail(field, "must be a text");
    }
    return value.get<std::string>();
}

JsonReader JsonReader::Object(std::string_view field) const {
    const nlohmann::json& value = Member(field);
    if (!value.is_object()) {
        Fail(field, "must be an object");
    }
    // Shares the source and root with this reader, so the result may outlive it.
    return JsonReader(_source, _root, value, FieldPath(field));
}

// One element that is not an object fails the whole call, so callers get a complete list or an
// exception; an empty list gives an empty vector.
std::vector<JsonReader> JsonReader::ObjectArray(std::string_view field) const {
    const nlohmann::json& value = Member(field);
    if (!value.is_array()) {
        Fail(field, "must be a list");
    }
    std::vector<JsonReader> items;
    items.reserve(value.size());
    for (std::size_t index = 0; index < value.size(); ++index) {
        const std::string itemPath = fmt::format("{}[{}]", FieldPath(field), index);
        if (!value[index].is_object()) {
            // itemPath already contains _path, which Fail would put in front a second time.
            throw std::runtime_error(fmt::format("{}: field \"{}\" must be an object", *_source, itemPath));
        }
        // The sharing constructor is private, so the reader is built here and moved in;
        // emplace_back would have to call it from outside the class.
        items.push_back(JsonReader(_source, _root, value[index], itemPath));
    }
    return items;
}

// Follows the same all-or-nothing rule as ObjectArray and copies the texts, so the result does not
// depend on the document.
std::vector<std::string> JsonReader::StringArray(std::string_view field) const {
    const nlohmann::json& value = Member(field);
    if (!value.is_array()) {
        Fail(field, "must be a list");
    }
    std::vector<std::string> items;
    items.reserve(value.size());
    for (std::size_t index = 0; index < value.size(); ++index) {
        if (!value[index].is_string()) {
            throw std::runtime_error(
                fmt::format("{}: field \"{}[{}]\" must be a text", *_source, FieldPath(field), index));
        }
        items.push_back(value[index].get<std::string>());
    }
    return items;
}

}  // namespace game
