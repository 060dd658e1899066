/*
 * Decodes base64 through a 256-entry table built at compile time. The loop collects six bits per
 * symbol and writes three bytes for every four symbols; the short last group is checked and
 * written after it, once the padding has been counted.
 */
#include "platform/engine/tilemap/base64.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace engine {

namespace {

constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    for (int& entry : table) {
        entry = kNotInAlphabet;
    }
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> kDecodeTable = MakeDecodeTable();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string DecodeBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    size_t symbols = 0;  // alphabet characters seen
    size_t padding = 0;  // '=' characters seen
    for (size_t position = 0; position < text.size(); ++position) {
        // The position counts whitespace too, so the offset in the error message points into the
        // original text.
        const char c = text[position];
        if (IsSpace(c)) {
            continue;
        }
        if (c == '=') {
            ++padding;
            continue;
        }
        // Without the cast, a char above 127 could be negative and index before the table.
        const int value = kDecodeTable[static_cast<unsigned char>(c)];
        if (value == kNotInAlphabet) {
            throw std::runtime_error("invalid base64 character at offset " + std::to_string(position));
        }
        if (padding > 0) {
            throw std::runtime_error("base64 data continues after its padding");
        }
        // "TWFu" gives 19, 22, 5 and 46, which join to 0x4D616E, the bytes of "Man".
        group = (group << 6) | static_cast<uint32_t>(value);
        ++symbols;
        if (symbols % 4 == 0) {
            bytes.push_back(static_cast<char>((group >> 16) & 0xFF));
            bytes.push_back(static_cast<char>((group >> 8) & 0xFF));
            bytes.push_back(static_cast<char>(group & 0xFF));
            group = 0;
        }
    }
    const size_t tail = symbols % 4;
    // A lone symbol carries only six bits, too few for a byte. Missing padding fails as well: "TQ"
    // has two characters, not four.
    if (tail == 1 || padding > 2 || (symbols + padding) % 4 != 0) {
        throw std::runtime_error("base64 data does not end on a whole group");
    }
    // Two symbols hold 12 bits, of which the low 4 are filler: "TQ==" gives 1232, and 1232 >> 4 is
    // 77, 'M'. Three hold 18 bits, with 2 of filler.
    if (tail == 2) {
        bytes.push_back(static_cast<char>((group >> 4) & 0xFF));
    } else if (tail == 3) {
        bytes.push_back(static_cast<char>((group >> 10) & 0xFF));
        bytes.push_back(static_cast<char>((group >> 2) & 0xFF));
    }
    return bytes;
}

}  // namespace engine
