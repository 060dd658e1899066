// Renders sound sources into audio: sound effects as one-shot clips, music as seamless
// loops. Rendering is deterministic: the same source always gives the same samples.
#pragma once

#include "tools/synth/audio_buffer.h"
#include "tools/synth/sound_source.h"

namespace tools::synth {

/// A one-shot effect, mono, ending when its last layer (and any echo or reverb) has died away.
AudioBuffer RenderEffect(const EffectSource& effect);

/// One pass of a looping piece: exactly music.Frames() frames. Notes and effects that ring
/// past the end are carried round to the start, so playing it on repeat has no seam.
AudioBuffer RenderMusic(const MusicSource& music);

/// Renders either kind.
AudioBuffer Render(const SoundSource& source);

}  // namespace tools::synth
