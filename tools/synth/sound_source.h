// The sound sources in assets/Audio, read from JSON: sound effects as layered parameter
// sets and music as note patterns on instrument tracks. assets/Audio/README.md describes
// the format for whoever writes the sources.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "tools/synth/master_effects.h"
#include "tools/synth/voice_settings.h"

namespace tools::synth {

/// No clip may be longer than this; a longer one is a mistake that would eat gigabytes.
inline constexpr double kLongestClipSeconds = 600.0;

/// A mistake in a sound source; the message says where ("tracks[1].volume: ...").
class SourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// What is done to the finished mix.
struct MixSettings {
    double peak = 0.9;   ///< the loudest sample after normalisation (never above 0.95)
    double drive = 0.0;  ///< saturation, see Saturate()
    EchoSettings echo;
    ReverbSettings reverb;
};

/// One layer of a sound effect: a voice playing one note, or several notes one after another.
struct EffectLayer {
    VoiceSettings voice;
    double start = 0.0;               ///< seconds from the start of the effect
    double duration = 0.1;            ///< seconds each note is held
    std::vector<double> frequencies;  ///< Hz of each note, played noteLength apart
    double noteLength = 0.0;          ///< seconds between note starts
};

struct EffectSource {
    int sampleRate = 44100;
    std::optional<double> length;  ///< seconds; when absent, the layers and their tails decide
    MixSettings mix;
    std::vector<EffectLayer> layers;
};

struct MusicNote {
    int64_t step = 0;          ///< grid step from the start of the song
    int length = 1;            ///< steps held
    std::vector<int> pitches;  ///< MIDI pitches (the instrument's hit pitch for drum hits)
    double velocity = 0.8;
};

struct MusicTrack {
    std::string instrument;  ///< name, for messages
    VoiceSettings voice;
    double gate = 1.0;  ///< share of a note's length that it is held before release
    double arpeggio =
        0.0;  ///< steps per chord note when chords are played one note at a time; 0 plays chords
    double volume = 1.0;
    double pan = 0.0;         ///< -1 left .. 1 right
    double echoSend = 0.0;    ///< share of the track sent to the echo
    double reverbSend = 0.0;  ///< share of the track sent to the reverb
    std::vector<MusicNote> notes;
};

struct MusicSource {
    int sampleRate = 44100;
    int channels = 2;
    double tempo = 120.0;  ///< beats per minute
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    int bars = 8;
    MixSettings mix;  ///< echo time is already in seconds here
    std::vector<MusicTrack> tracks;

    /// Seconds of one grid step.
    double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
    /// Grid steps in the whole song.
    int64_t TotalSteps() const { return static_cast<int64_t>(bars) * beatsPerBar * stepsPerBeat; }
    /// Sample frames in one pass of the loop.
    size_t Frames() const;
};

using SoundSource = std::variant<EffectSource, MusicSource>;

/// Reads a parsed source. `instruments` is the shared instrument library (an object of
/// named voices, possibly empty). Throws SourceError.
SoundSource ReadSoundSource(const nlohmann::json& source, const nlohmann::json& instruments);

/// Reads a source file and, when instrumentsFile is not empty, the library. Throws
/// SourceError whose message starts with the file's path.
SoundSource LoadSoundSource(const std::filesystem::path& sourceFile,
                            const std::filesystem::path& instrumentsFile);

}  // namespace tools::synth
