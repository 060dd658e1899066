// The families of pictures the art generator draws, one function per family. Each writes its
// sprite sources (and animation files) through the writer; the previews come last because they
// are composed from everything drawn before them.
#pragma once

#include <cstdint>

#include "tools/art/art_writer.h"

namespace art {

void DrawTiles(ArtWriter& writer);
void DrawItems(ArtWriter& writer);
void DrawBomb(ArtWriter& writer);
void DrawHero(ArtWriter& writer);
void DrawMonsters(ArtWriter& writer);
void DrawBosses(ArtWriter& writer);
void DrawBackdrops(ArtWriter& writer);
/// The boss theme transitions; they move sprites of the bosses, the backdrops and the UI.
void DrawThemeTransitions(ArtWriter& writer);
void DrawPreviews(ArtWriter& writer);

/// A small deterministic random source, so every run draws the same scatter of grass and stars.
class Scatter {
  public:
    explicit Scatter(uint32_t seed) : _state(seed * 2654435761u + 12345u) {}
    /// A number in [lo, hi).
    double Next(double lo, double hi) {
        _state = _state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<double>(_state >> 8) / static_cast<double>(1u << 24);
    }

  private:
    uint32_t _state;
};

}  // namespace art
