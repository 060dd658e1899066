/*
 * Feeds JSON descriptions of effects and songs to ReadSoundSource together with a small instrument
 * library, and checks either the settings and notes that come out or the complaint. Complaints
 * must carry the path of the wrong field, such as layers[0].atack, so that it can be found in a
 * long file. LoadSoundSource does the same from disk and puts the file name in front.
 */
#include "tools/synth/sound_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace tools::synth {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// Shared by the tests and never changed. The values of lead are distinct, so an inherited one can
// be recognised, and loop_a and loop_b use each other on purpose for the test of circular use.
const json kLibrary = json::parse(R"({
  "lead": {"wave": "square", "envelope": {"attack": 0.1, "decay": 0.2, "sustain": 0.5, "release": 0.3}, "volume": 0.4},
  "drum": {"wave": "noise", "note": "D2"},
  "loop_a": {"use": "loop_b"},
  "loop_b": {"use": "loop_a"}
})");

// Glues the arguments into the text as they are, so both must be valid JSON themselves. At one
// step per beat and the default four beats, a bar has four steps.
json Music(const std::string& patterns, const std::string& tracks, int bars = 4) {
    return json::parse(R"({"type": "music", "tempo": 120, "bars": )" + std::to_string(bars) +
                       R"(, "stepsPerBeat": 1, "patterns": )" + patterns + R"(, "tracks": )" + tracks + "}");
}

// Throws std::bad_variant_access if the source is an effect. The reference points into the
// argument, so callers copy the result within the same statement, before a temporary source is
// gone.
const MusicSource& AsMusic(const SoundSource& source) {
    return std::get<MusicSource>(source);
}

// Each source has one fault, and its message is matched as a part of the whole text. The length
// limit is computed before any sound is made: 256 bars of 16 beats are 4096 beats, at 40 a minute
// 6144 s. Misspelt fields are errors too, since ignoring them would silently leave the default in
// force.
TEST(ReadSoundSource, NamesTheFieldThatIsWrong) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"type": "song"})", "type: must be \"effect\" or \"music\""},
        {R"({"type": "effect", "layers": [{"wave": "sine", "atack": 1}]})", "layers[0].atack: unknown field"},
        {R"({"type": "effect", "layers": [{"wave": "sine", "envelope": {"sustain": 2}}]})",
         "layers[0].envelope.sustain: must be a number from 0 to 1"},
        {R"({"type": "effect", "peak": 1.0, "layers": [{"wave": "sine"}]})",
         "peak: must be a number from 0.05 to 0.95"},
        {R"({"type": "effect", "sampleRate": 48000, "layers": [{"wave": "sine"}]})",
         "sampleRate: must be 44100 or 22050"},
        {R"({"type": "effect", "layers": [{"volume": 1}]})", "layers[0]: needs a wave or oscillators"},
        {R"({"type": "effect", "layers": [{"wave": "sine", "oscillators": []}]})",
         "give either wave or oscillators"},
        {R"({"type": "effect", "layers": [{"wave": "organ"}]})", "layers[0].wave: must be one of"},
        {R"({"type": "effect", "layers": [{"wave": "sine", "notes": ["C5", "Z9"]}]})",
         "layers[0].notes[1]: must be a note name"},
        {R"({"type": "effect", "layers": [{"use": "piano"}]})", "layers[0].use: no instrument \"piano\""},
        {R"({"type": "effect", "layers": [{"use": "loop_a"}]})", "instruments use each other in a circle"},
        {R"({"type": "effect", "layers": []})", "layers: needs at least one layer"},
        {R"({"type": "music", "bars": 2, "tracks": []})", "tempo: missing"},
        // Sizes that would take minutes and gigabytes to render are refused up front.
        {R"({"type": "music", "tempo": 40, "beatsPerBar": 16, "bars": 256, "tracks": []})",
         "bars: the song lasts 6144 s, more than the 600 s a clip may"},
        {R"({"type": "music", "tempo": 120, "bars": 1, "stepsPerBeat": 1, "patterns": {"a": "C4 . . ."},
            "instruments": {"buzz": {"wave": "saw", "arpeggio": 0.001}}, "tracks": [{"instrument": "buzz", "sequence": ["a"]}]})",
         "instruments.buzz.arpeggio: must be 0 (chords) or at least 0.125 steps"},
    };
    for (const auto& [source, message] : cases) {
        try {
            // The texts must be well-formed JSON: a parse error has another type than SourceError,
            // would not be caught below and would fail the test.
            ReadSoundSource(json::parse(source), kLibrary);
            ADD_FAILURE() << "accepted " << source;
        } catch (const SourceError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << source;
        }
    }
}

// A two-bar pattern played three times makes 6 bars and overruns the song's 4. A transposition
// needs its sign, so a:5 is refused, and a:-70 is refused for its size with the same message.
TEST(ReadSoundSource, NamesTheMusicFieldThatIsWrong) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {R"({"a": "C4 . . ."})", R"([{"instrument": "lead", "sequence": ["a", "b"]}])",
         "tracks[0].sequence[1]: no pattern \"b\""},
        {R"({"a": "C4 . . ."})", R"([{"instrument": "piano", "sequence": ["a"]}])",
         "tracks[0].instrument: no instrument \"piano\""},
        {R"({"a": "C4 . ."})", R"([{"instrument": "lead", "sequence": ["a"]}])",
         "patterns.a: bar 1 has 3 steps"},
        {R"({"a": ["C4 . . .", "C4 . . ."]})", R"([{"instrument": "lead", "sequence": ["a", "a", "a"]}])",
         "tracks[0].sequence: is 6 bars long, longer than the song's 4"},
        {R"({"a": "C4 . . ."})", R"([{"instrument": "lead", "sequence": ["a:5"]}])",
         "must end in a transposition"},
        {R"({"a": "C4 . . ."})", R"([{"instrument": "lead", "sequence": ["a:-70"]}])",
         "must end in a transposition"},
        {R"({"a": "C4 . . ."})", R"([{"instrument": "lead", "pan": 2, "sequence": ["a"]}])",
         "tracks[0].pan: must be a number from -1 to 1"},
        {R"({"a": "C4 . . ."})", R"([{"instrument": "lead", "sequence": []}])",
         "tracks[0].sequence: needs at least one"},
    };
    for (const auto& [patterns, tracks, message] : cases) {
        try {
            ReadSoundSource(Music(patterns, tracks), kLibrary);
            ADD_FAILURE() << "accepted " << patterns << " " << tracks;
        } catch (const SourceError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << tracks;
        }
    }
}

TEST(ReadSoundSource, UseStartsFromTheLibraryAndOverridesFieldByField) {
    json source = Music(R"({"a": "C4 . . ."})", R"([{"instrument": "soft", "sequence": ["a"]}])");
    // The song's own instruments may build on those of the library. Only release is given here,
    // and the envelope is merged field by field: release becomes 0.9 while attack and sustain keep
    // the values of lead.
    source["instruments"] = json::parse(R"({"soft": {"use": "lead", "envelope": {"release": 0.9}}})");
    const MusicSource music = AsMusic(ReadSoundSource(source, kLibrary));
    const VoiceSettings& voice = music.tracks[0].voice;
    EXPECT_DOUBLE_EQ(voice.envelope.attack, 0.1);
    EXPECT_DOUBLE_EQ(voice.envelope.sustain, 0.5);
    EXPECT_DOUBLE_EQ(voice.envelope.release, 0.9);
    EXPECT_DOUBLE_EQ(voice.volume, 0.4);
    // The short form with a single wave is turned into a list of one oscillator.
    ASSERT_EQ(voice.oscillators.size(), 1u);
    EXPECT_EQ(voice.oscillators[0].wave, Waveform::Square);
}

TEST(ReadSoundSource, RepeatsASequenceUntilTheSongIsFullWithItsTranspositions) {
    // The track's transposition and the entry's add up: C4 is 60, so a gives 60 + 12 = 72 and a:+2
    // gives 74. The underscore is a bar of silence, which still takes its four steps, so a:+2
    // starts at step 8.
    const MusicSource music = AsMusic(
        ReadSoundSource(Music(R"({"a": "C4 . . ."})",
                              R"([{"instrument": "lead", "transpose": 12, "sequence": ["a", "_", "a:+2"]}])",
                              /*bars=*/4),
                        kLibrary));
    std::vector<std::pair<int64_t, int>> notes;
    for (const MusicNote& note : music.tracks[0].notes) {
        notes.emplace_back(note.step, note.pitches.at(0));
    }
    // Three bars of sequence in a four-bar song: the fourth bar starts it again.
    EXPECT_THAT(notes, ElementsAre(std::pair<int64_t, int>{0, 72}, std::pair<int64_t, int>{8, 74},
                                   std::pair<int64_t, int>{12, 72}));
}

TEST(ReadSoundSource, DrumHitsPlayTheInstrumentsOwnPitch) {
    const MusicSource music = AsMusic(ReadSoundSource(
        Music(R"({"beat": "x . X ."})", R"([{"instrument": "drum", "sequence": ["beat"]}])", 1), kLibrary));
    // Only the two hits count; rests make no notes.
    ASSERT_EQ(music.tracks[0].notes.size(), 2u);
    // The pattern parser leaves the pitches of a hit empty, and the reader fills in the
    // instrument's note, here 12 * 3 + 2 = 38.
    EXPECT_THAT(music.tracks[0].notes[0].pitches, ElementsAre(38));  // D2
}

TEST(MusicSource, LastsExactlyItsBars) {
    // 120 beats a minute, 4 beats a bar: 2 s a bar.
    const MusicSource music = AsMusic(ReadSoundSource(
        json::parse(
            R"({"type": "music", "tempo": 120, "bars": 3, "patterns": {"a": ". . . . . . . . . . . . . . . ."},
                        "tracks": [{"instrument": "lead", "sequence": ["a"]}]})"),
        kLibrary));
    // The pattern holds only rests, so the length comes from bars and tempo and not from the last
    // note: 3 bars of 2 s at 44100 frames a second are 264600.
    EXPECT_EQ(music.Frames(), 6u * 44100u);
}

TEST(LoadSoundSource, PutsTheFileNameInFrontOfEveryComplaint) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "boomgrid-synth-bad-source.json";
    // The temporary stream closes the file at the end of the statement, before it is loaded.
    std::ofstream(file) << R"({"type": "effect", "layers": [{"wave": "sine", "volume": -1}]})";
    try {
        LoadSoundSource(file, "");
        FAIL() << "a bad source loaded";
    } catch (const SourceError& error) {
        EXPECT_THAT(error.what(), HasSubstr(file.string() + ": layers[0].volume"));
    }
    // Broken JSON and a missing file must arrive as SourceError too, so that a caller needs to
    // catch only one type.
    std::ofstream(file) << "{ not json";
    EXPECT_THROW(LoadSoundSource(file, ""), SourceError);
    EXPECT_THROW(LoadSoundSource("/nonexistent/sound.json", ""), SourceError);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace tools::synth
