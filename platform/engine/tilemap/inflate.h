#pragma once

// Unpacking of zlib and gzip streams (layer data, and whole .tmx.gz files) with a size cap, so that
// a small hostile file cannot make us allocate without end.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

enum class Compression { Zlib, Gzip };

/// Thrown by Inflate when the unpacked data would be longer than the cap.
class InflateLimitError : public std::length_error {
  public:
    using std::length_error::length_error;
};

/// The unpacked bytes of one stream in the given format. Throws InflateLimitError when they would
/// exceed maxSize bytes, std::runtime_error with zlib's reason for corrupt or cut-off data.
std::string Inflate(std::string_view packed, Compression format, size_t maxSize);

/// True when the bytes start like a gzip stream.
inline bool LooksGzipped(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

}  // namespace engine
