#include "tools/art/art_parts.h"

namespace art {
void DrawBosses(ArtWriter&) {}
}  // namespace art
