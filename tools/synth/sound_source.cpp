/*
 * Turns JSON descriptions of sounds into checked settings, either an effect made of layers or a
 * song made of tracks. LoadSoundSource reads the files and ReadSoundSource picks the reader by
 * "type"; both readers merge library instruments in first and then read the result through Fields,
 * sharing ReadVoice and ReadMix. Absent optional fields take defaults, while unknown, mistyped or
 * out-of-range ones stop the reading at the first problem with a SourceError that carries the
 * field's path. Songs come out with their patterns already placed, transposed and repeated to fill
 * the length.
 */
#include "tools/synth/sound_source.h"

#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "tools/synth/note_pattern.h"

namespace tools::synth {
namespace {

using nlohmann::json;

// Eight nested uses are followed and a ninth is reported as a circle, even if the chain is merely
// long.
constexpr int kMaxUseDepth = 8;
// Finer arpeggios would be thousands of notes a second: a typo, not a sound.
constexpr double kShortestArpeggio = 0.125;

// The top level has an empty path, so its fields read "tempo" and not ".tempo".
std::string Join(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

std::string Indexed(const std::string& where, size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

// to_string gives six decimals, which are trimmed: "0.050000" becomes "0.05" and "30.000000"
// becomes "30". The point stops the trimming, so the zero of 30 survives.
std::string FormatNumber(double value) {
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// A JSON object together with where it sits in the source, so every complaint can say
// exactly which field is wrong.
class Fields {
  public:
    // Checking here means that Child also refuses anything but an object, with the path of the
    // nested field.
    Fields(const json& value, std::string where) : _value(value), _where(std::move(where)) {
        if (!_value.is_object()) {
            throw SourceError(Name() + ": must be an object");
        }
    }

    const std::string& Where() const { return _where; }
    const json& Value() const { return _value; }
    bool Has(const char* key) const { return _value.contains(key); }

    // Catches misspelled optional fields, which would otherwise silently take their defaults.
    void AllowOnly(const std::set<std::string>& keys) const {
        for (const auto& [key, unused] : _value.items()) {
            if (!keys.contains(key)) {
                throw SourceError(Join(_where, key) + ": unknown field");
            }
        }
    }

    // Both bounds are allowed. The fallback is not checked against them, so a caller can pass one
    // outside the range to tell "absent" from any given value, as the filter's cutoffEnd does.
    double Number(const char* key, double fallback, double min, double max) const {
        if (!Has(key)) {
            return fallback;
        }
        const json& value = _value.at(key);
        if (!value.is_number() || value.get<double>() < min || value.get<double>() > max) {
            throw SourceError(Join(_where, key) + ": must be a number from " + FormatNumber(min) + " to " +
                              FormatNumber(max));
        }
        return value.get<double>();
    }

    int Integer(const char* key, int fallback, int min, int max) const {
        if (!Has(key)) {
            return fallback;
        }
        const json& value = _value.at(key);
        // 4.0 is refused because the JSON library stores it as a floating-point number. Comparing
        // in 64 bits before narrowing keeps 4294967300 from wrapping round to 4.
        if (!value.is_number_integer() || value.get<int64_t>() < min || value.get<int64_t>() > max) {
            throw SourceError(Join(_where, key) + ": must be a whole number from " + std::to_string(min) +
                              " to " + std::to_string(max));
        }
        return value.get<int>();
    }

    // Required: there is no fallback, and a missing field gets the same message as one of the
    // wrong type.
    std::string Text(const char* key) const {
        if (!Has(key) || !_value.at(key).is_string()) {
            throw SourceError(Join(_where, key) + ": must be a text");
        }
        return _value.at(key).get<std::string>();
    }

    // Test Has first. For a missing key, at() throws the JSON library's own exception, not a
    // SourceError.
    Fields Child(const char* key) const { return Fields(_value.at(key), Join(_where, key)); }

    // Required like Text, but an empty list passes; callers that need an entry check for that
    // themselves.
    const json& Array(const char* key) const {
        if (!Has(key) || !_value.at(key).is_array()) {
            throw SourceError(Join(_where, key) + ": must be a list");
        }
        return _value.at(key);
    }

  private:
    std::string Name() const { return _where.empty() ? "the source" : _where; }

    // A reference, not a copy: the JSON must outlive this object and the ones Child returns. That
    // is why callers keep the result of ResolveUse in a named variable.
    const json& _value;
    std::string _where;
};

// Replaces "use": "<library name>" by the library entry with this object's fields laid
// over it (nested objects such as the envelope are merged field by field).
json ResolveUse(const json& object, const json& library, const std::string& where, int depth = 0) {
    // Values that are not objects pass through too; the Fields constructor complains about them
    // later.
    if (!object.is_object() || !object.contains("use")) {
        return object;
    }
    if (depth >= kMaxUseDepth) {
        throw SourceError(Join(where, "use") + ": instruments use each other in a circle");
    }
    if (!object.at("use").is_string()) {
        throw SourceError(Join(where, "use") + ": must be an instrument name");
    }
    const std::string name = object.at("use").get<std::string>();
    if (!library.is_object() || !library.contains(name)) {
        throw SourceError(Join(where, "use") + ": no instrument \"" + name + "\" in the instrument library");
    }
    // The library entry is resolved before this object is laid over it, so in a chain of uses the
    // fields closest to the sound win. The path switches to the library, where a fault further
    // down the chain would be.
    json merged = ResolveUse(library.at(name), library, "instrument library." + name, depth + 1);
    json overrides = object;
    // Left in place, "use" would end up in the result and be refused as an unknown field.
    overrides.erase("use");
    // Merge patch rules: nested objects merge, lists are replaced whole, and null removes a field.
    // If the library sets envelope attack 0.01 and release 0.5, an override of release 1 keeps the
    // attack. To swap an inherited "wave" for "oscillators", also set "wave" to null, since
    // ReadVoice refuses to see both.
    merged.merge_patch(overrides);
    return merged;
}

Waveform ReadWaveform(const json& value, const std::string& where) {
    static const std::map<std::string, Waveform> kWaves = {{"sine", Waveform::Sine},
                                                           {"square", Waveform::Square},
                                                           {"saw", Waveform::Saw},
                                                           {"triangle", Waveform::Triangle},
                                                           {"noise", Waveform::Noise}};
    // A value that is not a string and an unknown name both fall through to the same message.
    if (value.is_string()) {
        auto found = kWaves.find(value.get<std::string>());
        if (found != kWaves.end()) {
            return found->second;
        }
    }
    throw SourceError(where + ": must be one of sine, square, saw, triangle, noise");
}

OscillatorSettings ReadOscillator(const Fields& fields) {
    fields.AllowOnly({"wave", "volume", "semitones", "cents", "duty"});
    OscillatorSettings oscillator;
    if (!fields.Has("wave")) {
        throw SourceError(Join(fields.Where(), "wave") + ": missing");
    }
    oscillator.wave = ReadWaveform(fields.Value().at("wave"), Join(fields.Where(), "wave"));
    oscillator.volume = fields.Number("volume", 1.0, 0.0, 4.0);
    oscillator.semitones = fields.Number("semitones", 0.0, -48.0, 48.0);
    oscillator.cents = fields.Number("cents", 0.0, -100.0, 100.0);
    oscillator.duty = fields.Number("duty", 0.5, 0.01, 0.99);
    return oscillator;
}

// The fields allowed in each place are unions of these sets. Instruments take the first two and
// effect layers take all three, so a layer can use a library instrument that has a gate or an
// arpeggio without being refused.
const std::set<std::string> kVoiceKeys = {"wave",  "duty",    "oscillators", "envelope",
                                          "glide", "vibrato", "filter",      "volume"};
const std::set<std::string> kInstrumentKeys = {"gate", "arpeggio", "note"};
const std::set<std::string> kLayerKeys = {"start", "duration", "frequency", "notes", "noteLength"};

std::set<std::string> Union(std::initializer_list<const std::set<std::string>*> sets) {
    std::set<std::string> all;
    for (const auto* set : sets) {
        all.insert(set->begin(), set->end());
    }
    return all;
}

// Needs exactly one of "wave" and "oscillators". It does not check for unknown fields, because
// instruments and layers allow different ones; callers run AllowOnly beforehand.
VoiceSettings ReadVoice(const Fields& fields) {
    VoiceSettings voice;
    // This sees the merged object, so the clash may come from a library instrument and not from
    // the source's own text.
    if (fields.Has("oscillators") && fields.Has("wave")) {
        throw SourceError(Join(fields.Where(), "wave") + ": give either wave or oscillators, not both");
    }
    if (fields.Has("oscillators")) {
        const json& list = fields.Array("oscillators");
        if (list.empty()) {
            throw SourceError(Join(fields.Where(), "oscillators") + ": needs at least one oscillator");
        }
        for (size_t i = 0; i < list.size(); ++i) {
            voice.oscillators.push_back(
                ReadOscillator(Fields(list[i], Indexed(Join(fields.Where(), "oscillators"), i))));
        }
    } else if (fields.Has("wave")) {
        // Shorthand for a single oscillator; volume, semitones and cents keep the defaults of
        // OscillatorSettings.
        OscillatorSettings oscillator;
        oscillator.wave = ReadWaveform(fields.Value().at("wave"), Join(fields.Where(), "wave"));
        oscillator.duty = fields.Number("duty", 0.5, 0.01, 0.99);
        voice.oscillators.push_back(oscillator);
    } else {
        throw SourceError(fields.Where() + ": needs a wave or oscillators");
    }

    if (fields.Has("envelope")) {
        const Fields envelope = fields.Child("envelope");
        envelope.AllowOnly({"attack", "decay", "sustain", "release"});
        // The fallbacks are the values already in the struct, so a partial envelope changes only
        // the fields it names.
        voice.envelope.attack = envelope.Number("attack", voice.envelope.attack, 0.0, 30.0);
        voice.envelope.decay = envelope.Number("decay", voice.envelope.decay, 0.0, 30.0);
        voice.envelope.sustain = envelope.Number("sustain", voice.envelope.sustain, 0.0, 1.0);
        voice.envelope.release = envelope.Number("release", voice.envelope.release, 0.0, 30.0);
    }
    if (fields.Has("glide")) {
        const Fields glide = fields.Child("glide");
        glide.AllowOnly({"from", "to", "time"});
        voice.glide.from = glide.Number("from", 0.0, -96.0, 96.0);
        voice.glide.to = glide.Number("to", 0.0, -96.0, 96.0);
        voice.glide.time = glide.Number("time", 0.0, 0.0, 30.0);
    }
    if (fields.Has("vibrato")) {
        const Fields vibrato = fields.Child("vibrato");
        vibrato.AllowOnly({"rate", "depth", "delay"});
        voice.vibrato.rate = vibrato.Number("rate", 0.0, 0.0, 100.0);
        voice.vibrato.depth = vibrato.Number("depth", 0.0, 0.0, 12.0);
        voice.vibrato.delay = vibrato.Number("delay", 0.0, 0.0, 30.0);
    }
    if (fields.Has("filter")) {
        const Fields filter = fields.Child("filter");
        filter.AllowOnly({"type", "cutoff", "cutoffEnd", "time", "resonance"});
        static const std::map<std::string, FilterType> kTypes = {{"lowpass", FilterType::LowPass},
                                                                 {"highpass", FilterType::HighPass},
                                                                 {"bandpass", FilterType::BandPass}};
        const std::string type = filter.Text("type");
        auto found = kTypes.find(type);
        if (found == kTypes.end()) {
            throw SourceError(Join(filter.Where(), "type") + ": must be lowpass, highpass or bandpass");
        }
        voice.filter.type = found->second;
        voice.filter.cutoff = filter.Number("cutoff", 1000.0, 10.0, 22050.0);
        // Absent gives 0, which lies outside the accepted range and so cannot be mistaken for a
        // given end cutoff.
        voice.filter.cutoffEnd = filter.Number("cutoffEnd", 0.0, 10.0, 22050.0);
        voice.filter.time = filter.Number("time", 0.0, 0.0, 30.0);
        voice.filter.resonance = filter.Number("resonance", 0.707, 0.1, 20.0);
    }
    voice.volume = fields.Number("volume", 1.0, 0.0, 4.0);
    return voice;
}

// Only names are accepted: a bare MIDI number such as 60 is refused.
int ReadPitch(const json& value, const std::string& where) {
    if (value.is_string()) {
        if (const std::optional<int> pitch = ParseNoteName(value.get<std::string>())) {
            return *pitch;
        }
    }
    throw SourceError(where + ": must be a note name such as \"C4\" or \"F#5\"");
}

// Without an "echo" or "reverb" section the defaults stand, and with those the Echo and Reverb
// functions return silence. beatSeconds is used for music only; effects pass 0.
MixSettings ReadMix(const Fields& source, bool music, double beatSeconds) {
    MixSettings mix;
    mix.peak = source.Number("peak", mix.peak, 0.05, 0.95);
    mix.drive = source.Number("drive", 0.0, 0.0, 10.0);
    if (source.Has("echo")) {
        const Fields echo = source.Child("echo");
        if (music) {
            echo.AllowOnly({"beats", "feedback", "mix", "damping"});
            // Songs give the echo in beats so that it follows the tempo: 0.75 beats at tempo 120,
            // where a beat is 0.5 s, is 0.375 s. Each kind of source refuses the other's field,
            // "time" or "beats".
            mix.echo.time = echo.Number("beats", 0.75, 0.01, 16.0) * beatSeconds;
        } else {
            echo.AllowOnly({"time", "feedback", "mix", "damping"});
            mix.echo.time = echo.Number("time", 0.12, 0.001, 4.0);
        }
        mix.echo.feedback = echo.Number("feedback", 0.35, 0.0, 0.95);
        // Music defaults to full level here because each track carries its own echo and reverb
        // amounts.
        mix.echo.mix = echo.Number("mix", music ? 1.0 : 0.3, 0.0, 2.0);
        mix.echo.damping = echo.Number("damping", 0.3, 0.0, 0.95);
    }
    if (source.Has("reverb")) {
        const Fields reverb = source.Child("reverb");
        reverb.AllowOnly({"mix", "size", "damping"});
        mix.reverb.mix = reverb.Number("mix", music ? 1.0 : 0.2, 0.0, 2.0);
        mix.reverb.size = reverb.Number("size", 0.5, 0.0, 1.0);
        mix.reverb.damping = reverb.Number("damping", 0.5, 0.0, 1.0);
    }
    return mix;
}

EffectSource ReadEffect(const Fields& source, const json& library) {
    source.AllowOnly({"type", "sampleRate", "length", "peak", "drive", "echo", "reverb", "layers"});
    EffectSource effect;
    effect.sampleRate = source.Integer("sampleRate", 44100, 8000, 96000);
    // Narrower than the range above: 48000 passes there and is refused here.
    if (effect.sampleRate != 44100 && effect.sampleRate != 22050) {
        throw SourceError("sampleRate: must be 44100 or 22050");
    }
    // Set only when given, so an absent length keeps the default of EffectSource.
    if (source.Has("length")) {
        effect.length = source.Number("length", 0.0, 0.001, 60.0);
    }
    effect.mix = ReadMix(source, false, 0.0);
    const json& layers = source.Array("layers");
    if (layers.empty()) {
        throw SourceError("layers: needs at least one layer");
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string where = Indexed("layers", i);
        // The merged copy has to outlive `fields`, which refers to it. Faults in inherited values
        // are reported under the layer's path, since the merge does not record where a field came
        // from.
        const json resolved = ResolveUse(layers[i], library, where);
        const Fields fields(resolved, where);
        fields.AllowOnly(Union({&kVoiceKeys, &kInstrumentKeys, &kLayerKeys}));
        EffectLayer layer;
        layer.voice = ReadVoice(fields);
        layer.start = fields.Number("start", 0.0, 0.0, 60.0);
        layer.duration = fields.Number("duration", 0.1, 0.0, 60.0);
        // The first match wins: notes, then frequency, then note. A layer can thus give its own
        // frequency over a "note" inherited from a library instrument.
        if (fields.Has("notes")) {
            const json& notes = fields.Array("notes");
            if (notes.empty()) {
                throw SourceError(Join(where, "notes") + ": needs at least one note");
            }
            for (size_t n = 0; n < notes.size(); ++n) {
                layer.frequencies.push_back(
                    NoteFrequency(ReadPitch(notes[n], Indexed(Join(where, "notes"), n))));
            }
            // Read only along with "notes"; when absent, each note gets the layer's duration as
            // its length.
            layer.noteLength = fields.Number("noteLength", layer.duration, 0.001, 10.0);
        } else if (fields.Has("frequency")) {
            layer.frequencies.push_back(fields.Number("frequency", 440.0, 1.0, 20000.0));
        } else if (fields.Has("note")) {
            layer.frequencies.push_back(NoteFrequency(ReadPitch(resolved.at("note"), Join(where, "note"))));
        } else {
            layer.frequencies.push_back(440.0);  // noise layers have no pitch to speak of
        }
        effect.layers.push_back(std::move(layer));
    }
    return effect;
}

// An instrument after merging and checking. ReadMusic copies the voice, gate and arpeggio to each
// track, but uses hitPitch up while placing notes.
struct Instrument {
    VoiceSettings voice;
    double gate = 1.0;
    double arpeggio = 0.0;
    // 60 is C4. It stands in for the missing pitch of "x" and "X" hits.
    int hitPitch = 60;
};

Instrument ReadInstrument(const json& object, const json& library, const std::string& where) {
    const json resolved = ResolveUse(object, library, where);
    const Fields fields(resolved, where);
    fields.AllowOnly(Union({&kVoiceKeys, &kInstrumentKeys}));
    Instrument instrument;
    instrument.voice = ReadVoice(fields);
    instrument.gate = fields.Number("gate", 1.0, 0.01, 1.0);
    instrument.arpeggio = fields.Number("arpeggio", 0.0, 0.0, 16.0);
    // Number accepts 0 to 16; this closes the gap between 0, which means chords, and the shortest
    // step length allowed.
    if (instrument.arpeggio > 0.0 && instrument.arpeggio < kShortestArpeggio) {
        throw SourceError(Join(where, "arpeggio") + ": must be 0 (chords) or at least 0.125 steps");
    }
    if (fields.Has("note")) {
        instrument.hitPitch = ReadPitch(resolved.at("note"), Join(where, "note"));
    }
    return instrument;
}

// The song's own instruments come first, so an entry there hides a library instrument of the same
// name. A "use" inside a song entry looks in the library only, never among the song's other
// instruments.
Instrument FindInstrument(const std::string& name, const Fields& source, const json& library,
                          const std::string& where) {
    if (source.Has("instruments")) {
        const Fields songInstruments = source.Child("instruments");
        if (songInstruments.Has(name.c_str())) {
            const json& entry = songInstruments.Value().at(name);
            if (entry.is_string()) {  // an alias of a library instrument
                // Wrapping the name as a "use" sends aliases through the same merging and checks
                // as full entries.
                return ReadInstrument(json{{"use", entry}}, library, "instruments." + name);
            }
            return ReadInstrument(entry, library, "instruments." + name);
        }
    }
    if (library.is_object() && library.contains(name)) {
        return ReadInstrument(library.at(name), library, "instrument library." + name);
    }
    throw SourceError(where + ": no instrument \"" + name + "\" in the song or the instrument library");
}

// "melody", "melody:+5" (transposed up five semitones), "melody:-12", or "_" for one silent bar.
struct SequenceItem {
    std::string pattern;
    int transpose = 0;
};

// Splits at the first colon: "melody:-12" gives the pattern "melody" and -12, and a plain "melody"
// gives 0.
SequenceItem ReadSequenceItem(const json& value, const std::string& where) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw SourceError(where + ": must be a pattern name, optionally with \":+N\" or \":-N\"");
    }
    const std::string text = value.get<std::string>();
    const size_t colon = text.find(':');
    SequenceItem item{text.substr(0, colon), 0};
    if (colon != std::string::npos) {
        const std::string shift = text.substr(colon + 1);
        size_t used = 0;
        int semitones = 0;
        try {
            semitones = std::stoi(shift, &used);
        } catch (const std::exception&) {
            // stoi throws for text that is no number and for one too large for an int; 0 marks
            // both as refused below.
            used = 0;
        }
        // stoi alone is too lenient: it would take "5", " +5" and the start of "+5x". The sign
        // test and the length test refuse those.
        if (used == 0 || used != shift.size() || (shift[0] != '+' && shift[0] != '-') ||
            std::abs(semitones) > 48) {
            throw SourceError(where + ": \"" + text +
                              "\" must end in a transposition such as \":+5\" or \":-12\"");
        }
        item.transpose = semitones;
    }
    return item;
}

// Order matters here: the timing fields come first because the length check, the echo time and the
// bar size depend on them, and patterns are parsed before the tracks that refer to them.
MusicSource ReadMusic(const Fields& source, const json& library) {
    source.AllowOnly({"type", "sampleRate", "channels", "tempo", "beatsPerBar", "stepsPerBeat", "bars",
                      "peak", "drive", "echo", "reverb", "instruments", "patterns", "tracks"});
    MusicSource music;
    music.sampleRate = source.Integer("sampleRate", 44100, 8000, 96000);
    if (music.sampleRate != 44100 && music.sampleRate != 22050) {
        throw SourceError("sampleRate: must be 44100 or 22050");
    }
    music.channels = source.Integer("channels", 2, 1, 2);
    // Both are required, although the reads below carry fallbacks. If both are missing, tempo is
    // named first.
    if (!source.Has("tempo") || !source.Has("bars")) {
        throw SourceError(std::string(source.Has("tempo") ? "bars" : "tempo") + ": missing");
    }
    music.tempo = source.Number("tempo", 120.0, 40.0, 300.0);
    music.beatsPerBar = source.Integer("beatsPerBar", 4, 1, 16);
    music.stepsPerBeat = source.Integer("stepsPerBeat", 4, 1, 8);
    music.bars = source.Integer("bars", 8, 1, 256);
    // Each field can be within its range and the song still be far too long: 256 bars of 16 beats
    // at tempo 40 last 6144 s. Checking here refuses that before any notes are built.
    const double seconds = static_cast<double>(music.TotalSteps()) * music.StepSeconds();
    if (seconds > kLongestClipSeconds) {
        throw SourceError("bars: the song lasts " + FormatNumber(seconds) + " s, more than the " +
                          FormatNumber(kLongestClipSeconds) + " s a clip may");
    }
    music.mix = ReadMix(source, true, 60.0 / music.tempo);
    if (source.Has("instruments")) {
        source.Child("instruments");  // checks that it is an object
    }

    const int stepsPerBar = music.beatsPerBar * music.stepsPerBeat;
    std::map<std::string, Pattern> patterns;
    if (source.Has("patterns")) {
        const Fields patternFields = source.Child("patterns");
        // All patterns are parsed, so a mistake in one that no track plays is reported as well.
        for (const auto& [name, value] : patternFields.Value().items()) {
            const std::string where = "patterns." + name;
            // One text of bars separated by "|", or a list of such texts (one bar per line reads best).
            std::string text;
            if (value.is_string()) {
                text = value.get<std::string>();
            } else if (value.is_array() && !value.empty()) {
                for (size_t i = 0; i < value.size(); ++i) {
                    if (!value[i].is_string()) {
                        throw SourceError(Indexed(where, i) + ": must be a text of steps");
                    }
                    // List entries are joined by the bar separator, so a hold may run from one
                    // entry into the next and bar numbers in messages count through the whole
                    // list. An entry may hold several bars, but a closing "|" before the last
                    // entry makes an empty bar, which is refused.
                    text += (i == 0 ? "" : " | ") + value[i].get<std::string>();
                }
            } else {
                throw SourceError(where + ": must be a text of steps or a list of them");
            }
            // A pattern with such a name could never be played: "_" means a silent bar in a
            // sequence, and ReadSequenceItem cuts names at the colon.
            if (name == "_" || name.find(':') != std::string::npos) {
                throw SourceError(where + ": \"_\" and \":\" are kept for sequences");
            }
            try {
                patterns.emplace(name, ParsePattern(text, stepsPerBar));
            } catch (const std::invalid_argument& error) {
                // Puts the pattern's path in front of the bar and step that ParsePattern reports.
                throw SourceError(where + ": " + error.what());
            }
        }
    }

    const json& tracks = source.Array("tracks");
    if (tracks.empty()) {
        throw SourceError("tracks: needs at least one track");
    }
    for (size_t t = 0; t < tracks.size(); ++t) {
        const std::string where = Indexed("tracks", t);
        const Fields fields(tracks[t], where);
        fields.AllowOnly({"instrument", "volume", "pan", "echo", "reverb", "transpose", "sequence"});
        MusicTrack track;
        track.instrument = fields.Text("instrument");
        const Instrument instrument =
            FindInstrument(track.instrument, source, library, Join(where, "instrument"));
        track.voice = instrument.voice;
        track.gate = instrument.gate;
        track.arpeggio = instrument.arpeggio;
        track.volume = fields.Number("volume", 1.0, 0.0, 4.0);
        track.pan = fields.Number("pan", 0.0, -1.0, 1.0);
        track.echoSend = fields.Number("echo", 0.0, 0.0, 1.0);
        track.reverbSend = fields.Number("reverb", 0.0, 0.0, 1.0);
        // Added to the transposition of each sequence item.
        const int transpose = fields.Integer("transpose", 0, -48, 48);

        // Lay the sequence out once, then repeat it until the song is full.
        std::vector<MusicNote> once;
        // Both the length laid out so far and the start of the next item. With 16 steps per bar,
        // "_" followed by a pattern of two bars puts that pattern's step 3 at 19 and ends at 48.
        int64_t sequenceSteps = 0;
        const json& sequence = fields.Array("sequence");
        if (sequence.empty()) {
            throw SourceError(Join(where, "sequence") + ": needs at least one pattern");
        }
        for (size_t s = 0; s < sequence.size(); ++s) {
            const std::string itemWhere = Indexed(Join(where, "sequence"), s);
            const SequenceItem item = ReadSequenceItem(sequence[s], itemWhere);
            if (item.pattern == "_") {
                sequenceSteps += stepsPerBar;
                continue;
            }
            auto found = patterns.find(item.pattern);
            if (found == patterns.end()) {
                throw SourceError(itemWhere + ": no pattern \"" + item.pattern + "\"");
            }
            for (const PatternNote& note : found->second.notes) {
                MusicNote placed;
                placed.step = sequenceSteps + note.step;
                placed.length = note.length;
                placed.velocity = note.velocity;
                // Hits take the instrument's own pitch and skip both transpositions, so a
                // transposed track does not retune its drums.
                if (note.pitches.empty()) {
                    placed.pitches.push_back(instrument.hitPitch);
                } else {
                    for (int pitch : note.pitches) {
                        // A C4 with an item shift of +5 on a track shifted by -12 gives 60 + 5 -
                        // 12 = 53. The sum is checked, so two large shifts may cancel each other
                        // out.
                        const int shifted = pitch + item.transpose + transpose;
                        if (shifted < 0 || shifted > 127) {
                            throw SourceError(itemWhere + ": transposing takes a note out of range");
                        }
                        placed.pitches.push_back(shifted);
                    }
                }
                once.push_back(std::move(placed));
            }
            sequenceSteps += static_cast<int64_t>(found->second.bars) * stepsPerBar;
        }
        if (sequenceSteps > music.TotalSteps()) {
            throw SourceError(Join(where, "sequence") + ": is " +
                              std::to_string(sequenceSteps / stepsPerBar) +
                              " bars long, longer than the song's " + std::to_string(music.bars));
        }
        // The offset always advances, because the sequence is not empty and each item adds at
        // least one bar. A sequence of 3 bars in a song of 8 starts at steps 0, 48 and 96 with 16
        // steps per bar, and the last round is cut after 2 bars.
        for (int64_t offset = 0; offset < music.TotalSteps(); offset += sequenceSteps) {
            for (const MusicNote& note : once) {
                // Stopping at the first note past the end relies on `once` being in step order,
                // which the layout above guarantees. A note that starts in time keeps its full
                // length, even if it is held past the end of the song.
                if (offset + note.step >= music.TotalSteps()) {
                    break;
                }
                MusicNote repeated = note;
                repeated.step += offset;
                track.notes.push_back(std::move(repeated));
            }
        }
        music.tracks.push_back(std::move(track));
    }
    return music;
}

// Both kinds of failure name the file; a parse error also carries the JSON library's description
// of the problem.
json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw SourceError(file.string() + ": cannot open");
    }
    try {
        return json::parse(in);
    } catch (const json::parse_error& error) {
        throw SourceError(file.string() + ": not valid JSON: " + error.what());
    }
}

}  // namespace

size_t MusicSource::Frames() const {
    // Rounds once, on the whole song, so that rounding errors do not add up over the steps: 128
    // steps of 0.125 s at 44100 Hz are 705600 frames.
    return static_cast<size_t>(std::llround(static_cast<double>(TotalSteps()) * StepSeconds() * sampleRate));
}

SoundSource ReadSoundSource(const json& source, const json& instruments) {
    // The empty path keeps a prefix off the names of top-level fields in messages.
    const Fields fields(source, "");
    const std::string type = fields.Text("type");
    if (type == "effect") {
        return ReadEffect(fields, instruments);
    }
    if (type == "music") {
        return ReadMusic(fields, instruments);
    }
    throw SourceError("type: must be \"effect\" or \"music\"");
}

SoundSource LoadSoundSource(const std::filesystem::path& sourceFile,
                            const std::filesystem::path& instrumentsFile) {
    // Without an instruments file the library is an empty object, so a source that names a library
    // instrument fails with the usual "no instrument" message.
    json library = json::object();
    if (!instrumentsFile.empty()) {
        library = ReadJsonFile(instrumentsFile);
        if (!library.is_object()) {
            throw SourceError(instrumentsFile.string() + ": must be an object of named instruments");
        }
    }
    // Kept outside the try block because ReadJsonFile already names the file; inside, the name
    // would appear twice.
    const json source = ReadJsonFile(sourceFile);
    try {
        return ReadSoundSource(source, library);
    } catch (const SourceError& error) {
        // The source file is named even when the fault lies in a library entry; the path that
        // follows then tells which instrument it is.
        throw SourceError(sourceFile.string() + ": " + error.what());
    }
}

}  // namespace tools::synth
