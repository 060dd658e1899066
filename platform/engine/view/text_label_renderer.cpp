#include "platform/engine/view/text_label_renderer.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>

#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"

namespace engine {

struct TextLabelRenderer::Painted {
    TextRenderer* text = nullptr;
    const WorldCamera* camera = nullptr;
    std::string label;
    TextStyle style;
    TextDrawOptions options;
    Vec2 at;
    std::string nodeName;
    std::shared_ptr<bool> reported;
    std::uint64_t revision = 0;
    std::uint64_t key = 0;
    // Where the picture lands, worked out for the screen point `areaAt`.
    mutable bool areaKnown = false;
    mutable Vec2 areaAt;
    mutable std::optional<SDL_FRect> area;
};

TextLabelRenderer::TextLabelRenderer(Node& node, const ViewContext& view, std::string text, TextStyle style)
    : Behaviour(node), _view(view), _text(std::move(text)), _style(std::move(style)) {
    SetReceivesUpdates(false);
}

std::optional<SDL_FRect> TextLabelRenderer::DrawnArea(const Painted& painted) {
    const Vec2 screen = painted.camera != nullptr ? painted.camera->WorldToScreen(painted.at) : painted.at;
    if (painted.areaKnown && painted.areaAt == screen) {
        return painted.area;
    }
    painted.areaKnown = false;
    try {
        painted.area = painted.text->DrawnArea(painted.label, painted.style,
                                               SDL_FRect{screen.x, screen.y, 0.0f, 0.0f}, painted.options);
    } catch (const std::exception&) {
        // The draw reports it; without an area the label only costs whole repaints.
        return std::nullopt;
    }
    painted.areaAt = screen;
    painted.areaKnown = true;
    return painted.area;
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
    const Vec2 at{position.x, position.y};
    const Painted* last = _painted.get();
    if (last == nullptr || last->revision != _revision || last->text != text || last->camera != camera ||
        !(last->at == at) || last->options.opacity != options.opacity ||
        last->options.scale != options.scale || last->nodeName != node.Name()) {
        // The item keeps its own copy: the label may change or go before the frame is repainted.
        // Two copies, both made when the label is first drawn, take turns: a label whose text keeps
        // changing (a clock) refills the one the last frame's items have let go of, keeping the
        // room of its strings.
        static std::uint64_t lastKey = 0;
        std::shared_ptr<Painted> next = std::move(_spare);
        if (!next || next.use_count() != 1) {
            next = std::make_shared<Painted>();
        }
        _spare = std::move(_painted);
        next->text = text;
        next->camera = camera;
        next->label = _text;
        next->style = _style;
        next->options = options;
        next->at = at;
        next->nodeName = node.Name();
        next->reported = _failureReported;
        next->revision = _revision;
        next->key = ++lastKey;
        next->areaKnown = false;
        next->area.reset();
        if (!_spare) {
            _spare = std::make_shared<Painted>(*next);  // a copy has room for texts like this one
        }
        _painted = std::move(next);
    }
    const Painted* painted = _painted.get();
    DrawItem item = DrawItem::Custom(
        [painted](SDL_Renderer*) {
            const Vec2 screen =
                painted->camera != nullptr ? painted->camera->WorldToScreen(painted->at) : painted->at;
            try {
                painted->text->Draw(painted->label, painted->style, SDL_FRect{screen.x, screen.y, 0.0f, 0.0f},
                                    painted->options);
            } catch (const std::exception& error) {
                // A missing font must not take the whole frame down with it, nor fill the log.
                if (!*painted->reported) {
                    *painted->reported = true;
                    PlatformLog::Error("Cannot draw the text of " + painted->nodeName + ": " + error.what());
                }
            }
        },
        position.z);
    item.keepAlive = _painted;
    // The same snapshot paints the same picture (the world camera is compared by the renderer).
    item.contentKey = painted->key;
    item.drawnArea = DrawnArea(*painted);
    item.center = at;
    item.tint = node.WorldTint();
    queue.Submit(_layer, std::move(item));
}

}  // namespace engine
