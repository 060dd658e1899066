/*
 * Turns an audio buffer into WAV bytes in memory, then puts them on disk. The encoder checks the
 * format, writes a 44-byte header and appends the interleaved samples through two small byte
 * helpers. The writer encodes before it touches the disk, so a rejected format creates no folder
 * or file.
 */
#include "tools/synth/wave_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace tools::synth {
namespace {

void PutText(std::vector<uint8_t>& out, std::string_view text) {
    // Byte by byte: g++ 12 at -O3 takes a range insert of a four-letter tag for an overflow.
    for (const char letter : text) {
        out.push_back(static_cast<uint8_t>(letter));
    }
}

// Emits the lowest byte first, whatever the host's byte order: 0x0102 in 2 bytes becomes 02 01.
// Bits above the requested width are dropped.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

std::vector<uint8_t> EncodeWav(const AudioBuffer& buffer) {
    if (buffer.channels < 1 || buffer.channels > 2 || buffer.sampleRate <= 0) {
        throw std::invalid_argument("EncodeWav: only mono or stereo with a positive sample rate");
    }
    constexpr int kBitsPerSample = 16;
    // Bytes per frame across the channels: 2 for mono, 4 for stereo.
    const uint32_t blockAlign = static_cast<uint32_t>(buffer.channels) * kBitsPerSample / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(buffer.Frames()) * blockAlign;

    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and size field, hence 36 rather than 44.
    PutLittleEndian(out, 36 + dataBytes, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLittleEndian(out, 16, 4);  // size of the PCM format chunk
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, static_cast<uint32_t>(buffer.channels), 2);
    PutLittleEndian(out, static_cast<uint32_t>(buffer.sampleRate), 4);
    PutLittleEndian(out, static_cast<uint32_t>(buffer.sampleRate) * blockAlign, 4);
    PutLittleEndian(out, blockAlign, 2);
    PutLittleEndian(out, kBitsPerSample, 2);
    PutText(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    const size_t values = buffer.Frames() * static_cast<size_t>(buffer.channels);
    for (size_t i = 0; i < values; ++i) {
        const float clamped = std::clamp(buffer.samples[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps +1.0 within int16_t; -1.0 gives -32767, so -32768 never occurs.
        const auto value = static_cast<int16_t>(std::lround(clamped * 32767.0f));
        PutLittleEndian(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

void WriteWav(const std::filesystem::path& path, const AudioBuffer& buffer) {
    const std::vector<uint8_t> bytes = EncodeWav(buffer);
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    // Written aside and then renamed, so an interrupted build never leaves half a clip that
    // looks up to date.
    std::filesystem::path partial = path;
    // Appending keeps the temporary file in the target's folder, so the rename needn't cross file
    // systems.
    partial += ".partial";
    {
        // The inner scope closes the stream, flushing its buffer, before the rename.
        std::ofstream out(partial, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error(path.string() + ": cannot write");
        }
    }
    std::filesystem::rename(partial, path);
}

}  // namespace tools::synth
