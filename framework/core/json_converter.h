// The data store's JSON back-end: reads stored text into a document and writes a document as the
// stored text. Kept behind an interface so a build could swap the JSON library without touching the
// data store.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/record_json.h"

namespace brenvik {

/// Converts between stored text and documents.
class IJsonConverter {
  public:
    virtual ~IJsonConverter() = default;

    /// True if the converter can work in this build.
    virtual bool Initialize() = 0;
    /// The document held by `text`; throws std::runtime_error when it is not JSON.
    virtual Json Deserialize(std::string_view text) = 0;
    /// The compact text of `document`: no spaces or line breaks, members in document order, and
    /// every non-integer number in its shortest form with a decimal point.
    virtual std::string Serialize(const Json& document) = 0;
};

}  // namespace brenvik
