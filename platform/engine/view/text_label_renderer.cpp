#include "platform/engine/view/text_label_renderer.h"

#include <cmath>
#include <exception>
#include <memory>

#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"

namespace engine {

TextLabelRenderer::TextLabelRenderer(Node& node, const ViewContext& view, std::string text, TextStyle style)
    : Behaviour(node), _view(view), _text(std::move(text)), _style(std::move(style)) {
    SetReceivesUpdates(false);
}

void TextLabelRenderer::Draw(DrawQueue& queue) {
    TextRenderer* text = _view.Text();
    if (text == nullptr || _text.empty()) {
        return;
    }
    const Node& node = GetNode();
    const Vec3 position = node.WorldPosition();
    const Vec2 scale = node.WorldScale();
    TextDrawOptions options;
    options.opacity = node.WorldTint().a;
    options.scale = std::abs(scale.x);
    if (!(options.opacity > 0.0f) || !(options.scale > 0.0f)) {
        return;
    }
    const WorldCamera* camera = _layer == DrawLayer::World ? &_view.Camera() : nullptr;
    // The callback keeps its own copies: the label may change or go before the frame is repainted.
    auto label = std::make_shared<const std::string>(_text);
    auto style = std::make_shared<const TextStyle>(_style);
    DrawItem item = DrawItem::Custom(
        [text, camera, label, style, options, at = Vec2{position.x, position.y}, nodeName = node.Name(),
         reported = _failureReported](SDL_Renderer*) {
            const Vec2 screen = camera != nullptr ? camera->WorldToScreen(at) : at;
            try {
                text->Draw(*label, *style, SDL_FRect{screen.x, screen.y, 0.0f, 0.0f}, options);
            } catch (const std::exception& error) {
                // A missing font must not take the whole frame down with it, nor fill the log.
                if (!*reported) {
                    *reported = true;
                    PlatformLog::Error("Cannot draw the text of " + nodeName + ": " + error.what());
                }
            }
        },
        position.z);
    item.center = {position.x, position.y};
    item.tint = node.WorldTint();
    queue.Submit(_layer, std::move(item));
}

}  // namespace engine
