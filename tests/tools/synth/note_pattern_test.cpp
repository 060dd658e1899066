/*
 * Tests the text notation for music from the bottom up: note names to pitch numbers, pitch numbers
 * to frequencies, then whole patterns in which bars are separated by a vertical line and steps by
 * spaces. ParsePattern returns notes with a start step, a length and pitches, and throws a message
 * giving the bar and step when the text is wrong.
 */
#include "tools/synth/note_pattern.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tools::synth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Pitches are MIDI numbers, twelve times the octave plus one, plus the semitone: C4 is 12 * 5 =
// 60. Accidentals may cross the octave, so B#3 is 48 + 11 + 1 = 60. G9 is the top at 127, and G#9
// would be 128, hence no value.
TEST(ParseNoteName, ReadsLettersAccidentalsAndOctaves) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"C4", 60},           {"A4", 69},
        {"C#4", 61},          {"Db4", 61},
        {"Bb3", 58},          {"B#3", 60},
        {"Cb4", 59},          {"C-1", 0},
        {"G9", 127},          {"G#9", std::nullopt},
        {"H4", std::nullopt}, {"C", std::nullopt},
        {"c4", std::nullopt}, {"C10", std::nullopt},
        {"C#", std::nullopt}, {"", std::nullopt}};
    for (const auto& [name, pitch] : cases) {
        EXPECT_EQ(ParseNoteName(name), pitch) << name;
    }
}

// Each semitone multiplies by the twelfth root of two from A4 at 440: pitch 81 is twelve up and
// doubles it, 60 is nine down.
TEST(NoteFrequency, IsConcertPitchInEqualTemperament) {
    EXPECT_DOUBLE_EQ(NoteFrequency(69), 440.0);
    EXPECT_DOUBLE_EQ(NoteFrequency(81), 880.0);
    EXPECT_NEAR(NoteFrequency(60), 261.6256, 1e-4);
}

TEST(ParsePattern, HoldsRestsChordsHitsAndAccents) {
    const Pattern pattern = ParsePattern("C4 - - . E4+G4 - x X | D5! - . . . . . .", 8);
    ASSERT_EQ(pattern.bars, 2);
    ASSERT_EQ(pattern.notes.size(), 5u);

    EXPECT_EQ(pattern.notes[0].step, 0);
    // The note's own step and the two dashes after it; the dot then ends it.
    EXPECT_EQ(pattern.notes[0].length, 3);
    EXPECT_THAT(pattern.notes[0].pitches, ElementsAre(60));

    EXPECT_EQ(pattern.notes[1].step, 4);
    EXPECT_EQ(pattern.notes[1].length, 2);
    EXPECT_THAT(pattern.notes[1].pitches, ElementsAre(64, 67));

    EXPECT_TRUE(pattern.notes[2].pitches.empty());  // a drum hit
    // A capital X is the accented hit, so it must be louder than x.
    EXPECT_LT(pattern.notes[2].velocity, pattern.notes[3].velocity);

    // Steps count on across the bar line.
    EXPECT_EQ(pattern.notes[4].step, 8);
    EXPECT_EQ(pattern.notes[4].length, 2);
    EXPECT_DOUBLE_EQ(pattern.notes[4].velocity, 1.0);
}

TEST(ParsePattern, HoldsANoteAcrossTheBarLine) {
    const Pattern pattern = ParsePattern(". . . C5 | - - . .", 4);
    ASSERT_EQ(pattern.notes.size(), 1u);
    EXPECT_EQ(pattern.notes[0].step, 3);
    // Step 3 and two held steps of the next bar, kept as one note instead of being cut at the bar
    // line.
    EXPECT_EQ(pattern.notes[0].length, 3);
}

TEST(ParsePattern, AcceptsBarsAsSeparateLinesWithATrailingBarLine) {
    // The line at the end closes the second bar and does not open an empty third one.
    EXPECT_EQ(ParsePattern("C4 . | D4 . |", 2).bars, 2);
}

TEST(ParsePattern, SaysWhichBarAndStepIsWrong) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C4 . . | C4 . . .", "bar 1 has 3 steps, expected 4"},
        {"C4 . . . | . . . . | C4 . . . . .", "bar 3 has 6 steps"},
        {". - . .", "bar 1, step 2: \"-\" has no note to hold"},
        {"C4 . Q7 .", "bar 1, step 3: \"Q7\" is not a note"},
        {"C4+ . . .", "\"C4+\" is not a note"},
        {"", "bar 1 has 0 steps"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParsePattern(text, 4);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << text;
        }
    }
}

}  // namespace
}  // namespace tools::synth
