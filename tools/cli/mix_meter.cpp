// boomgrid_mix_meter: measures a raw capture of the game's mixed sound, such as the file SDL's
// "disk" audio driver writes (scripts/capture-mix makes one from a real run): how long it is, how
// many samples reach full scale (heard as clipping), the loudest sample, and the loudest sample of
// each second, so the music's level and the effects' peaks can be told apart.
//
//   boomgrid_mix_meter --format f32 --channels 2 --rate 44100 mix.raw
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace {

// A 16-bit sample at its largest magnitude; float captures are held to the same mark, since the
// card turns anything louder into that.
constexpr double kFullScale = 32767.0 / 32768.0;

std::vector<double> ReadSamples(const std::string& file, const std::string& format) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<double> samples;
    if (format == "s16") {
        samples.reserve(bytes.size() / 2);
        for (std::size_t i = 0; i + 2 <= bytes.size(); i += 2) {
            int16_t value = 0;
            std::memcpy(&value, &bytes[i], 2);
            samples.push_back(static_cast<double>(value) / 32768.0);
        }
    } else {
        samples.reserve(bytes.size() / 4);
        for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            float value = 0.0f;
            std::memcpy(&value, &bytes[i], 4);
            samples.push_back(value);
        }
    }
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Measures a raw capture of the mixed sound: full-scale samples and peaks"};
    std::string file;
    std::string format = "f32";
    int channels = 2;
    int rate = 44100;
    app.add_option("capture", file, "the raw capture (interleaved, native byte order)")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--format", format, "sample format: f32 (the game's mix) or s16")
        ->check(CLI::IsMember({"f32", "s16"}));
    app.add_option("--channels", channels, "interleaved channels")->check(CLI::Range(1, 8));
    app.add_option("--rate", rate, "frames per second")->check(CLI::Range(8000, 192000));
    CLI11_PARSE(app, argc, argv);

    const std::vector<double> samples = ReadSamples(file, format);
    const auto perSecond = static_cast<std::size_t>(rate) * static_cast<std::size_t>(channels);
    std::size_t fullScale = 0;
    double peak = 0.0;
    std::vector<double> secondPeaks;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double level = std::abs(samples[i]);
        if (level >= kFullScale) {
            ++fullScale;
        }
        peak = std::max(peak, level);
        if (i % perSecond == 0) {
            secondPeaks.push_back(0.0);
        }
        secondPeaks.back() = std::max(secondPeaks.back(), level);
    }
    std::cout << "seconds: " << static_cast<double>(samples.size()) / static_cast<double>(perSecond) << '\n'
              << "full-scale samples: " << fullScale << '\n'
              << "peak: " << peak << " (" << (peak > 0.0 ? 20.0 * std::log10(peak) : -INFINITY) << " dBFS)\n"
              << "peak of each second:";
    for (double second : secondPeaks) {
        std::cout << ' ' << std::round(second * 100.0) / 100.0;
    }
    std::cout << '\n';
    return 0;
}
