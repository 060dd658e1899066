// Renders sound sources into audio: sound effects as one-shot clips, music as seamless
// loops. Rendering is deterministic: the same source always gives the same samples.
#pragma once

#include "tools/synth/audio_buffer.h"
#include "tools/synth/sound_source.h"

namespace tools::synth {

/// A one-shot effect, mono. Without an explicit length it ends once its last layer and any echo
/// or reverb have died away (below about -56 dB), never later than the layers' end plus the tails.
AudioBuffer RenderEffect(const EffectSource& effect);

/// One pass of a looping piece: exactly music.Frames() frames. Notes and effects that ring
/// past the end are carried round to the start, so playing it on repeat has no seam.
AudioBuffer RenderMusic(const MusicSource& music);

/// Renders either kind.
AudioBuffer Render(const SoundSource& source);

}  // namespace tools::synth
