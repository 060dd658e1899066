// Draws a line (or lines) of text at its node through the game's text renderer: aligned about the
// node's position by the style's alignment, grown by the node's world scale and faded by the alpha
// of its world tint (tweens of a panel carry its labels along). UI text draws on the UI layer in
// logical pixels; world text (a floating score) on the World layer, where the node's position is
// in world units and the font size stays in pixels.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/text/text_style.h"
#include "platform/engine/view/view_context.h"

namespace engine {

class TextLabelRenderer : public Behaviour {
  public:
    /// Draws nothing when `view` has no text renderer or the text is empty.
    TextLabelRenderer(Node& node, const ViewContext& view, std::string text = {}, TextStyle style = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string text) {
        // Screens often set the same text every frame; only a new one needs a new picture.
        if (text != _text) {
            _text = std::move(text);
            ++_revision;
        }
    }
    const TextStyle& Style() const { return _style; }
    void SetStyle(TextStyle style) {
        _style = std::move(style);
        ++_revision;
    }

    /// Ui (the default) or World / Overlay.
    DrawLayer Layer() const { return _layer; }
    void SetLayer(DrawLayer layer) { _layer = layer; }

    void Draw(DrawQueue& queue) override;

  private:
    ViewContext _view;
    std::string _text;
    TextStyle _style;
    DrawLayer _layer = DrawLayer::Ui;
    /// Set once a failure to draw has been logged, so a missing font is reported once, not per frame.
    std::shared_ptr<bool> _failureReported = std::make_shared<bool>(false);
    /// Counts changes of text and style.
    std::uint64_t _revision = 0;
    /// What the last queued item paints: made again only when the label changes, so a label that
    /// stays as it is queues its item without allocating. The item keeps it alive.
    struct Painted;
    // The canvas pixels the snapshot's text covers where it is now; nothing if that is unknown.
    static std::optional<SDL_FRect> DrawnArea(const Painted& painted);
    std::shared_ptr<Painted> _painted;
    std::shared_ptr<Painted> _spare;  // the copy painted before the last one
};

}  // namespace engine
