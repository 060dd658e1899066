// Where the install came from, as the store reports it: the raw query text and the campaign fields
// read from it.
#pragma once

#include <string>

namespace brenvik {

struct InstallReferrer {
    std::string raw;
    std::string utm_source;
    std::string utm_medium;
    std::string utm_term;
    std::string utm_content;
    std::string utm_campaign;

    /// Splits `text` at every "&" and each piece at "="; a piece with a key and a value gives an entry
    /// (a later one replacing an earlier one with the same key, parts after a second "=" dropped,
    /// pieces without "=" skipped). The texts are taken as they are, without decoding.
    static InstallReferrer Parse(const std::string& text);

    bool operator==(const InstallReferrer&) const = default;
};

}  // namespace brenvik
