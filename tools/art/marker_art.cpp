#include "tools/art/art_parts.h"

namespace art {
void DrawTileMarkers(ArtWriter&) {}
}  // namespace art
