// Reads typed members of one object of an authored JSON asset. Every failure is a
// std::runtime_error that names the asset and the field, for example
// `Configs/game_config: field "maxTimeStep" must be a number`, so an authoring mistake is found
// from the message alone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class JsonReader {
  public:
    /// Parses `text`; std::runtime_error "<source>: not valid JSON: <reason>" when it is not JSON,
    /// and "<source>: expected an object" when the top level is not an object.
    static JsonReader Parse(std::string_view text, std::string source);
    /// Loads and parses a text asset by path (engine::Assets::LoadText), the path being the source.
    static JsonReader LoadAsset(std::string_view assetPath);

    /// `object` (a JSON object) read from `source`; `path` says where in the file it is ("" for the
    /// top level, "monsters[2]" for a nested one).
    JsonReader(std::string source, nlohmann::json object, std::string path = {});

    const std::string& Source() const { return *_source; }
    /// Where this object is in the file, "" for the top level.
    const std::string& Path() const { return _path; }
    const nlohmann::json& Json() const { return *_object; }
    bool Has(std::string_view field) const;

    float Float(std::string_view field) const;
    /// A whole number that fits 32 bits.
    int32_t Int(std::string_view field) const;
    bool Bool(std::string_view field) const;
    std::string String(std::string_view field) const;
    /// A nested object.
    JsonReader Object(std::string_view field) const;
    /// An array of objects.
    std::vector<JsonReader> ObjectArray(std::string_view field) const;
    /// An array of texts.
    std::vector<std::string> StringArray(std::string_view field) const;

    /// Fails with "<source>: field "<path.field>" <problem>".
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

  private:
    /// A member of the document `root` holds, sharing it and its source name.
    JsonReader(std::shared_ptr<const std::string> source, std::shared_ptr<const nlohmann::json> root,
               const nlohmann::json& object, std::string path);

    const nlohmann::json& Member(std::string_view field) const;
    std::string FieldPath(std::string_view field) const;

    // A nested reader points into the document its parent holds instead of copying its part: an
    // entity reads its template's members each time one is made, hundreds of times as a level loads.
    std::shared_ptr<const std::string> _source;
    std::shared_ptr<const nlohmann::json> _root;
    const nlohmann::json* _object;
    std::string _path;
};

}  // namespace game
