// Writes tiny WAV files for tests: a short sine, so no binary audio lives in the repository.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::test_support {

inline void WriteSineWav(const std::filesystem::path& file, int samples = 400, int rate = 22050) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&out](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples) * 2;
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);  // format chunk size
    u16(1);   // PCM
    u16(1);   // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);  // bytes per second
    u16(2);                                     // bytes per frame
    u16(16);                                    // bits per sample
    out.write("data", 4);
    u32(dataBytes);
    for (int i = 0; i < samples; ++i) {
        double value = std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 12000)));
    }
}

}  // namespace engine::test_support
