#include "tools/art/art_parts.h"

namespace art {
void DrawPreviews(ArtWriter&) {}
}  // namespace art
