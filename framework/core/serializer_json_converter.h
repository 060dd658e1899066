// The converter every build uses: nlohmann/json for reading, and a small compact writer of our own
// so numbers come out the way the saved records have always looked ("1.0", "0.5", "0.3").
#pragma once

#include <string>
#include <string_view>

#include "framework/core/json_converter.h"

namespace brenvik {

/// Reads with nlohmann/json and writes the store's compact text form.
class SerializerJsonConverter : public IJsonConverter {
  public:
    /// Always true: the JSON library is linked into every build.
    bool Initialize() override;
    Json Deserialize(std::string_view text) override;
    std::string Serialize(const Json& document) override;

    /// The text of a non-integer number: the shortest decimal that reads back to the same double,
    /// always with a decimal point.
    static std::string FormatNumber(double value);

  private:
    static void Append(std::string& out, const Json& value);
};

}  // namespace brenvik
