// Builds one picture out of sprites drawn earlier in the run: the previews of whole scenes, the map
// editor's pictures of actors and the bosses' avatars. Sprites are inlined (their ids renamed so they
// cannot clash), and skeletons are posed by the engine's own animation code, so a preview shows what
// the game will draw.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/art/art_writer.h"
#include "tools/art/svg_document.h"

namespace art {

class Composer {
  public:
    explicit Composer(const ArtWriter& writer) : _writer(writer) {}

    /// Draws sprite `name` into `target` with its anchor (pivot, else centre) at (x, y) in target units,
    /// `scale` times its own size, turned `rotation` degrees counter-clockwise, mirrored when `mirror`.
    void Sprite(SvgDocument& target, std::string_view name, double x, double y, double scale = 1.0,
                double rotation = 0.0, double scaleX = 1.0, double scaleY = 1.0, double opacity = 1.0);

    /// Draws a skeleton file written earlier (path below Animations/) as posed `time` seconds into
    /// `animation` with `skin`, its origin at (x, y) in target units, `scale` target tiles per tile.
    /// Throws std::runtime_error when the file, animation, skin or a sprite is missing.
    void Skeleton(SvgDocument& target, std::string_view file, std::string_view animation,
                  std::string_view skin, double time, double x, double y, double scale = 1.0,
                  bool mirror = false);

  private:
    std::string Rename(const std::string& inner);

    const ArtWriter& _writer;
    int _next = 0;
};

}  // namespace art
