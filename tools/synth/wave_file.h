// Writing rendered sound as 16-bit PCM WAV, the format the game's audio player loads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/synth/audio_buffer.h"

namespace tools::synth {

/// The complete bytes of a 16-bit PCM WAV file holding the buffer. Samples outside [-1, 1]
/// are clamped; conversion rounds to nearest, so equal buffers give equal bytes.
std::vector<uint8_t> EncodeWav(const AudioBuffer& buffer);

/// Writes EncodeWav(buffer) to path, creating parent folders. Throws std::runtime_error naming the file.
void WriteWav(const std::filesystem::path& path, const AudioBuffer& buffer);

}  // namespace tools::synth
