/*
 * Makes text fit for a single log line in one pass from left to right. ASCII bytes are decided on
 * their own; a byte from 0x80 up is measured by SequenceLength, and the whole sequence is then
 * either copied or written byte by byte through AppendHex.
 */
#include "platform/engine/log/log_escape.h"

#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// Writes the high four bits first, always as two digits: 0x1b becomes \x1b and 0x07 becomes \x07.
void AppendHex(std::string& out, unsigned char byte) {
    constexpr const char* kDigits = "0123456789abcdef";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0f];
}

// Length of the well-formed UTF-8 sequence that starts at `at`, or 0 when the bytes there are not
// one (a stray continuation byte, an overlong form, a surrogate, a cut sequence, beyond U+10FFFF).
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t low = 0;
    // The lead byte fixes the length and the smallest code point that needs it. C0 and C1 are left
    // out because they could only begin overlong forms, and 80 to BF are continuation bytes.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        low = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to length - 1 bytes past the lead.
    if (at + length > text.size()) {
        return 0;
    }
    // The shift leaves just the lead's payload bits: 0x1f, 0x0f or 0x07 for lengths 2, 3 and 4.
    // For C3 A9, 0xc3 gives 3, and (3 << 6) | 0x29 is 0xe9, U+00E9.
    std::uint32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3f);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below 0x800, and ED A0 80
    // to the surrogate 0xd800.
    if (code < low || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string EscapeForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            if (byte == '\n') {
                out += "\\n";
            } else if (byte == '\r') {
                out += "\\r";
            } else if (byte == '\t') {
                out += "\\t";
            } else if (byte < 0x20 || byte == 0x7f) {
                AppendHex(out, byte);
            } else {
                out += static_cast<char>(byte);
            }
            ++at;
            continue;
        }
        const std::size_t length = SequenceLength(text, at);
        // U+0080 to U+009F are C2 80 to C2 9F: controls, which some terminals obey.
        const bool control = length == 2 && byte == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0;
        if (length == 0 || control) {
            // A malformed start costs one byte only, so scanning resumes at the next byte and good
            // text after it survives: C3 41 becomes \xc3A. A C1 control is escaped whole: C2 85
            // becomes \xc2\x85.
            const std::size_t bytes = length == 0 ? 1 : length;
            for (std::size_t i = 0; i < bytes; ++i) {
                AppendHex(out, static_cast<unsigned char>(text[at + i]));
            }
            at += bytes;
            continue;
        }
        out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

}  // namespace engine
