#include "tools/art/art_parts.h"

namespace art {
void DrawBackdrops(ArtWriter&) {}
}  // namespace art
