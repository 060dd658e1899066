#include "tools/art/art_parts.h"

namespace art {
void DrawMonsters(ArtWriter&) {}
}  // namespace art
