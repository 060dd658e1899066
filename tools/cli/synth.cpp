// boomgrid_synth: renders one sound source of assets/Audio into a 16-bit WAV clip.
//
//   boomgrid_synth --instruments assets/Audio/instruments.json assets/Audio/sfx-click.json -o sfx-click.wav
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#include "tools/synth/synthesizer.h"
#include "tools/synth/wave_file.h"

int main(int argc, char** argv) {
    CLI::App app{"Renders a sound source (effect parameters or music patterns) into a WAV clip"};
    std::string source;
    std::string output;
    std::string instruments;
    app.add_option("source", source, "the sound source (JSON)")->required()->check(CLI::ExistingFile);
    app.add_option("-o,--output", output, "the WAV file to write")->required();
    // Optional: when it is left out, the string stays empty and reaches LoadSoundSource that way.
    app.add_option("--instruments", instruments, "the shared instrument library (JSON)")
        ->check(CLI::ExistingFile);
    // Returns from main on bad arguments or --help, before any sound is loaded.
    CLI11_PARSE(app, argc, argv);

    try {
        const tools::synth::SoundSource sound = tools::synth::LoadSoundSource(source, instruments);
        // Render is an argument of WriteWav and so finishes first; a source that fails to load or
        // render never reaches the writer.
        tools::synth::WriteWav(output, tools::synth::Render(sound));
    } catch (const std::exception& error) {
        std::cerr << "boomgrid_synth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
