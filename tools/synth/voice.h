// Renders one note of a voice: oscillators, pitch glide and vibrato, a filter and the
// amplitude envelope. Band-limited square and saw waves keep high notes free of the
// harsh aliasing that naive waves have.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/synth/voice_settings.h"

namespace tools::synth {

struct NoteRequest {
    double frequency = 440.0;  ///< Hz of the played pitch
    double gateSeconds = 0.1;  ///< how long the note is held before its release starts
    double velocity = 1.0;     ///< loudness 0..1
    uint32_t noiseSeed = 1;    ///< seeds the noise oscillator, so renders repeat exactly
};

/// Seconds a note lasts including its release tail.
double NoteLengthSeconds(const VoiceSettings& voice, double gateSeconds);

/// The mono samples of one note, from its start to the end of its release.
std::vector<float> RenderNote(const VoiceSettings& voice, const NoteRequest& note, int sampleRate);

/// Level of the envelope at time t (seconds) of a note held for gate seconds; 0 outside the note.
double EnvelopeLevel(const EnvelopeSettings& envelope, double t, double gate);

}  // namespace tools::synth
