// Reading remote-configuration defaults given as JSON text, so that a whole configuration document
// can be one default.
#pragma once

#include <string_view>

#include "framework/analytics/remote_config_manager.h"

namespace brenvik {

class FirebaseUtils {
  public:
    /// The members of the JSON object `json` as defaults: a member holding an object or an array
    /// becomes that value's compact JSON text; a text, a whole number (within 64 bits signed), a
    /// number or a boolean keeps its value (a larger whole number becomes a floating-point number);
    /// a null member is left out, having no value to serve. Throws std::invalid_argument("json")
    /// when the text is not a JSON object.
    static RemoteConfigDefaults ParseDefaults(std::string_view json);
};

}  // namespace brenvik
