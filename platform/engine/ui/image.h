// A picture on the canvas: a sprite from the atlases stretched over the widget's rectangle, or cut in
// nine (corners kept, edges and middle stretched) so that one panel picture frames any size; or,
// without a sprite, a flat colour with an optional border. The node's tint colours and fades it.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/ui/widget.h"

namespace engine {

/// The sprite's own pixels kept unstretched at each edge of a nine-sliced picture.
struct SliceBorders {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

class Image : public Widget {
  public:
    explicit Image(Node& node);
    ~Image() override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// A border of `width` reference pixels; width 0 draws none.
    void SetBorder(Color color, float width);

    const std::string& SpriteName() const { return _spriteName; }
    /// "Atlas/name" or a name unique across the atlases; empty for a flat colour. A name no atlas has
    /// draws the flat colour instead.
    void SetSprite(std::string name, SliceBorders slice = {});
    /// Whether the colour also tints the sprite (on by default: grey button faces take their colour
    /// from it); off, the colour only shows where the sprite is missing.
    void SetColorTintsSprite(bool tints) { _colorTintsSprite = tints; }

    void Draw(DrawQueue& queue) override;

  protected:
    /// The fill colour this frame (buttons change it with their state).
    virtual Color FillColor() const { return _color; }
    /// Draws the picture into `rect` with `tint`; used by widgets that draw more than one.
    void DrawPicture(DrawQueue& queue, const Rect& rect, Color fill, float scale);

  private:
    struct Paint;

    Color _color = Color::White();
    Color _borderColor = Color::FromBytes(0, 0, 0);
    float _borderWidth = 0.0f;
    std::string _spriteName;
    SliceBorders _slice;
    bool _spriteLooked = false;
    bool _colorTintsSprite = true;
    std::shared_ptr<Paint> _paint;
};

}  // namespace engine
