#include "platform/engine/tilemap/inflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {

namespace {

// Frees the zlib state on every way out, exceptions included.
class InflateStream {
  public:
    explicit InflateStream(Compression format) {
        const int windowBits = format == Compression::Gzip ? 16 + MAX_WBITS : MAX_WBITS;
        if (inflateInit2(&_stream, windowBits) != Z_OK) {
            throw std::runtime_error("cannot start zlib");
        }
    }
    ~InflateStream() { inflateEnd(&_stream); }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    z_stream& Get() { return _stream; }

  private:
    z_stream _stream{};
};

constexpr size_t kChunk = 64 * 1024;

}  // namespace

std::string Inflate(std::string_view packed, Compression format, size_t maxSize) {
    const char* formatName = format == Compression::Gzip ? "gzip" : "zlib";
    if (packed.size() > UINT_MAX) {
        throw InflateLimitError(std::string(formatName) + " data is too large");
    }
    InflateStream holder(format);
    z_stream& stream = holder.Get();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string output;
    while (true) {
        if (output.size() == maxSize + 1) {
            throw InflateLimitError(std::string(formatName) + " data unpacks to more than " +
                                    std::to_string(maxSize) + " bytes");
        }
        // Room for one byte past the cap, so that reaching the cap exactly is told apart from
        // going beyond it.
        const size_t room = std::min(kChunk, maxSize + 1 - output.size());
        const size_t before = output.size();
        output.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + before);
        stream.avail_out = static_cast<uInt>(room);
        const int result = inflate(&stream, Z_NO_FLUSH);
        output.resize(before + room - stream.avail_out);
        if (result == Z_STREAM_END) {
            if (output.size() > maxSize) {
                throw InflateLimitError(std::string(formatName) + " data unpacks to more than " +
                                        std::to_string(maxSize) + " bytes");
            }
            return output;
        }
        // There is always output room, so a buffer error means zlib ran out of input.
        if (result == Z_BUF_ERROR) {
            throw std::runtime_error(std::string(formatName) + " data ends early");
        }
        if (result != Z_OK) {
            throw std::runtime_error(
                std::string("corrupt ") + formatName + " data" +
                (stream.msg != nullptr ? std::string(": ") + stream.msg : std::string()));
        }
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            // zlib took all input and wants more: the stream is cut off.
            throw std::runtime_error(std::string(formatName) + " data ends early");
        }
    }
}

}  // namespace engine
