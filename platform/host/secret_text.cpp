#include "platform/host/secret_text.h"

namespace host {

std::string RedactSecret(std::string_view secret) {
    constexpr std::size_t shown = 4;
    if (secret.size() <= shown) {
        return "…";
    }
    // Cut at a character boundary, so a key that is not plain ASCII is not split mid-character.
    std::size_t end = 0;
    for (std::size_t characters = 0; characters < shown && end < secret.size(); ++characters) {
        ++end;
        while (end < secret.size() && (static_cast<unsigned char>(secret[end]) & 0xC0U) == 0x80U) {
            ++end;
        }
    }
    return std::string(secret.substr(0, end)) + "…";
}

}  // namespace host
