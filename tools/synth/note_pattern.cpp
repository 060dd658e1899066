/*
 * Turns step text into notes placed on a grid. ParsePattern cuts the text into bars, the bars into
 * tokens and chords into names, which ParseNoteName maps to MIDI pitches; NoteFrequency converts
 * such pitches to Hz on its own. The pieces are views into the caller's text and are dropped
 * before returning, so the resulting Pattern does not depend on that text. A malformed token or
 * bar throws, and no partial pattern is returned.
 */
#include "tools/synth/note_pattern.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tools::synth {
namespace {

constexpr double kNormalVelocity = 0.8;
constexpr double kHitVelocity = 0.75;
constexpr double kAccentVelocity = 1.0;

// Empty parts are kept, and callers rely on it: "C4++E4" yields an empty name that ParseNoteName
// refuses, and a closing "|" yields an empty last bar.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// Runs of whitespace count as one gap, so a blank bar gives no tokens. The casts matter because
// isspace is undefined for negative char values.
std::vector<std::string_view> Tokens(std::string_view bar) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < bar.size()) {
        while (i < bar.size() && std::isspace(static_cast<unsigned char>(bar[i]))) {
            ++i;
        }
        const size_t start = i;
        while (i < bar.size() && !std::isspace(static_cast<unsigned char>(bar[i]))) {
            ++i;
        }
        if (i > start) {
            tokens.push_back(bar.substr(start, i - start));
        }
    }
    return tokens;
}

}  // namespace

std::optional<int> ParseNoteName(std::string_view name) {
    if (name.size() < 2) {
        return std::nullopt;
    }
    // Indexed from A, though octaves start at C.
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') {
        return std::nullopt;
    }
    int semitone = kSemitoneOfLetter[letter - 'A'];
    size_t at = 1;
    // An accidental may step out of the octave: Cb4 is 59, the same as B3, and B#4 is 72, the same
    // as C5.
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    bool negative = false;
    if (at < name.size() && name[at] == '-') {
        negative = true;
        ++at;
    }
    // Exactly one digit must be left, so "C10" and "C4x" are refused. For "C#" the length test
    // fails first, which keeps the index inside the name.
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) {
        return std::nullopt;
    }
    const int octave = (name[at] - '0') * (negative ? -1 : 1);
    // C4 gives (4 + 1) * 12 + 0 = 60. The range runs from C-1 (0) to G9 (127).
    const int pitch = (octave + 1) * 12 + semitone;
    if (pitch < 0 || pitch > 127) {
        return std::nullopt;
    }
    return pitch;
}

double NoteFrequency(double midiPitch) {
    // Twelve semitones double the frequency, so 81 gives 880 Hz; fractional pitches work too.
    return 440.0 * std::exp2((midiPitch - 69.0) / 12.0);
}

Pattern ParsePattern(std::string_view text, int stepsPerBar) {
    if (stepsPerBar <= 0) {
        throw std::invalid_argument("stepsPerBar");
    }
    Pattern pattern;
    const std::vector<std::string_view> bars = Split(text, '|');
    bool holding = false;  // whether a "-" has a note to hold, the last one added

    for (size_t barIndex = 0; barIndex < bars.size(); ++barIndex) {
        const std::vector<std::string_view> tokens = Tokens(bars[barIndex]);
        const std::string where = "bar " + std::to_string(barIndex + 1);
        // Only a blank part after the last "|" is forgiven. A blank bar elsewhere, or an empty
        // text, fails the step count below.
        if (tokens.empty() && bars.size() > 1 && barIndex + 1 == bars.size()) {
            break;  // a trailing "|" closes the last bar
        }
        if (static_cast<int>(tokens.size()) != stepsPerBar) {
            throw std::invalid_argument(where + " has " + std::to_string(tokens.size()) +
                                        " steps, expected " + std::to_string(stepsPerBar));
        }
        for (size_t t = 0; t < tokens.size(); ++t) {
            const std::string_view token = tokens[t];
            // Counted from 0 across the bars: with 16 steps per bar, the third token of the second
            // bar is step 18.
            const int step = pattern.bars * stepsPerBar + static_cast<int>(t);
            if (token == ".") {
                // Silence ends the hold, so "C4 . -" is an error. A new bar does not, so a "-" at
                // its start lengthens the last note of the bar before.
                holding = false;
                continue;
            }
            if (token == "-") {
                if (!holding) {
                    throw std::invalid_argument(where + ", step " + std::to_string(t + 1) +
                                                ": \"-\" has no note to hold");
                }
                ++pattern.notes.back().length;
                continue;
            }
            PatternNote note;
            note.step = step;
            // A hit leaves `pitches` empty; whoever places the note picks the pitch.
            if (token == "x" || token == "X") {
                note.velocity = token == "X" ? kAccentVelocity : kHitVelocity;
            } else {
                std::string_view body = token;
                note.velocity = kNormalVelocity;
                // The accent covers the whole chord and must come last: "C4+E4!" works, "C4!+E4"
                // does not.
                if (body.ends_with('!')) {
                    note.velocity = kAccentVelocity;
                    body.remove_suffix(1);
                }
                for (std::string_view name : Split(body, '+')) {
                    const std::optional<int> pitch = ParseNoteName(name);
                    if (!pitch) {
                        throw std::invalid_argument(where + ", step " + std::to_string(t + 1) + ": \"" +
                                                    std::string(token) +
                                                    "\" is not a note, chord, x, X, - or .");
                    }
                    note.pitches.push_back(*pitch);
                }
            }
            pattern.notes.push_back(std::move(note));
            holding = true;
        }
        ++pattern.bars;
    }
    if (pattern.bars == 0) {
        throw std::invalid_argument("the pattern has no bars");
    }
    return pattern;
}

}  // namespace tools::synth
