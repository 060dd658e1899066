// The description of one synthesised voice: what an instrument plays for every note and
// what one layer of a sound effect plays. Read from the JSON sources by source_reader.h.
#pragma once

#include <vector>

namespace tools::synth {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

struct OscillatorSettings {
    Waveform wave = Waveform::Sine;
    double volume = 1.0;
    double semitones = 0.0;  ///< fixed interval above (or below) the played pitch
    double cents = 0.0;      ///< fine detune, for chorus-like doubling
    double duty = 0.5;       ///< high share of a square wave's cycle (0.125 and 0.25 sound reedy)
};

/// Attack-decay-sustain-release amplitude shape; times in seconds, sustain as a level 0..1.
struct EnvelopeSettings {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.08;
};

/// A pitch slide in semitones relative to the played pitch: from `from` to `to` over `time`
/// seconds (linear in semitones), then holding `to`. Kicks drop, pickups rise.
struct GlideSettings {
    double from = 0.0;
    double to = 0.0;
    double time = 0.0;
};

struct VibratoSettings {
    double rate = 0.0;   ///< Hz
    double depth = 0.0;  ///< semitones, peak
    double delay = 0.0;  ///< seconds before it fades in
};

enum class FilterType { None, LowPass, HighPass, BandPass };

/// A resonant filter whose cutoff may slide from `cutoff` to `cutoffEnd` over `time` seconds.
struct FilterSettings {
    FilterType type = FilterType::None;
    double cutoff = 20000.0;   ///< Hz
    double cutoffEnd = 0.0;    ///< Hz; 0 keeps the cutoff fixed
    double time = 0.0;         ///< seconds of the slide
    double resonance = 0.707;  ///< filter Q
};

struct VoiceSettings {
    std::vector<OscillatorSettings> oscillators;
    EnvelopeSettings envelope;
    GlideSettings glide;
    VibratoSettings vibrato;
    FilterSettings filter;
    double volume = 1.0;
};

}  // namespace tools::synth
