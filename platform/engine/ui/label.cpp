#include "platform/engine/ui/label.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/text/text_renderer.h"
#include "platform/engine/ui/paint_keeper.h"

namespace engine {

namespace {

// Every picture a label ever shows gets its own number, so no two look alike to the renderer.
std::uint64_t NextLabelPictureKey() {
    static std::uint64_t last = 0;
    return ++last;
}

bool SameLabelBox(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

struct Label::Paint {
    TextRenderer* renderer = nullptr;
    std::string text;
    TextStyle style;
    SDL_FRect box{};
    TextDrawOptions options;
    const Node* node = nullptr;
    bool failureReported = false;
    /// The picture's key for the renderer: 0 after the text or style changed, a fresh number once
    /// drawn, kept while nothing it shows changes.
    std::uint64_t key = 0;
    /// Where the picture of `key` lands on the canvas; nothing when that is unknown.
    std::optional<SDL_FRect> area;

    std::optional<SDL_FRect> DrawnArea() const {
        try {
            return renderer->DrawnArea(text, style, box, options);
        } catch (const std::exception&) {
            return std::nullopt;  // Draw reports it
        }
    }

    void Draw() {
        try {
            renderer->Draw(text, style, box, options);
        } catch (const std::exception& error) {
            // A missing font must not take the frame down, nor fill the log.
            if (!failureReported) {
                failureReported = true;
                PlatformLog::Error("Cannot draw the text of a label: " + std::string(error.what()));
            }
        }
    }
};

Label::Label(Node& node, std::string text, TextStyle style)
    : Widget(node), _paint(std::make_shared<Paint>()) {
    _paint->text = std::move(text);
    _paint->style = std::move(style);
}

Label::~Label() {
    PaintKeeper::Retire(std::move(_paint));
}

const std::string& Label::Text() const {
    return _paint->text;
}

void Label::SetText(std::string_view text) {
    if (_paint->text != text) {
        _paint->text.assign(text);
        _paint->key = 0;
    }
}

const TextStyle& Label::Style() const {
    return _paint->style;
}

void Label::SetStyle(const TextStyle& style) {
    // Setting the style it already has keeps its picture, so a screen that sets it every frame
    // still presents nothing new.
    if (!SameStyle(_paint->style, style)) {
        _paint->style = style;
        _paint->key = 0;
    }
}

void Label::Draw(DrawQueue& queue) {
    TextRenderer* renderer = Context().text;
    if (renderer == nullptr || _paint->text.empty()) {
        return;
    }
    const WidgetPlacement placement = Placement();
    const float opacity = GetNode().WorldTint().a;
    if (!(opacity > 0.0f) || !(placement.scale > 0.0f)) {
        return;
    }
    Paint& paint = *_paint;
    const SDL_FRect box{placement.rect.x, placement.rect.y, placement.rect.w, placement.rect.h};
    if (paint.key == 0 || paint.renderer != renderer || !SameLabelBox(paint.box, box) ||
        paint.options.opacity != opacity || paint.options.scale != placement.scale) {
        paint.key = 0;
    }
    paint.renderer = renderer;
    paint.box = box;
    paint.options.opacity = opacity;
    paint.options.scale = placement.scale;
    if (paint.key == 0) {
        paint.key = NextLabelPictureKey();
        paint.area = paint.DrawnArea();
    }
    Paint* drawn = _paint.get();
    DrawItem item = DrawItem::Custom([drawn](SDL_Renderer*) { drawn->Draw(); });
    item.contentKey = paint.key;
    item.drawnArea = paint.area;
    item.center = {placement.rect.x + placement.rect.w * 0.5f, placement.rect.y + placement.rect.h * 0.5f};
    queue.Submit(DrawLayer::Ui, std::move(item));
}

}  // namespace engine
