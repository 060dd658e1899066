// Text on the canvas, drawn through the game's text renderer inside the widget's rectangle by the
// style's alignment. The style's size is in reference pixels; the text grows with the canvas's scale
// and the node's, and fades with the node's tint.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/text/text_style.h"
#include "platform/engine/ui/widget.h"

namespace engine {

class Label : public Widget {
  public:
    explicit Label(Node& node, std::string text = {}, TextStyle style = {});
    ~Label() override;

    const std::string& Text() const;
    void SetText(std::string_view text);
    const TextStyle& Style() const;
    void SetStyle(const TextStyle& style);

    void Draw(DrawQueue& queue) override;

  private:
    struct Paint;
    std::shared_ptr<Paint> _paint;
};

}  // namespace engine
