// Note names and the step-pattern notation of the music sources.
//
// A pattern is a string of bars separated by "|"; each bar has one whitespace-separated
// token per grid step:
//   C4, F#5, Bb3   a note (MIDI pitch; C4 = 60), optionally followed by "!" for an accent
//   C4+E4+G4       a chord (all notes at once, or arpeggiated by instruments that arpeggiate)
//   x  X           a hit at the instrument's own pitch (drums), X accented
//   -              keeps the previous note or hit sounding for one more step
//   .              silence
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tools::synth {

/// MIDI note number of a name such as "C4" (60), "F#3", "Bb5", or nothing when it is not a note name.
std::optional<int> ParseNoteName(std::string_view name);

/// Frequency in Hz of a MIDI pitch (A4 = 69 = 440 Hz).
double NoteFrequency(double midiPitch);

struct PatternNote {
    int step = 0;              ///< first grid step, counted from the pattern's start
    int length = 1;            ///< steps it is held
    std::vector<int> pitches;  ///< MIDI pitches; empty for a hit at the instrument's own pitch
    double velocity = 0.8;
};

struct Pattern {
    int bars = 0;
    std::vector<PatternNote> notes;
};

/// Parses a pattern whose bars have stepsPerBar steps each.
/// Throws std::invalid_argument saying which bar and token is wrong.
Pattern ParsePattern(std::string_view text, int stepsPerBar);

}  // namespace tools::synth
