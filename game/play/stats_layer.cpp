/*
 * Keeps five counter values with their texts and mirrors each text to a label when there is one.
 * Writes and the start of the panel both go through Redraw, so value, text and label change
 * together.
 */
#include "game/play/stats_layer.h"

#include <fmt/format.h>

#include "platform/engine/scene/node.h"
#include "platform/engine/view/text_label_renderer.h"
#include "platform/engine/view/view_context.h"

namespace game {

namespace {

// Child node names in Counter order, since the same index selects the value, text, node and label.
constexpr const char* kNames[] = {"Health", "Bomb", "Fire", "Speed", "Shield"};

}  // namespace

StatsLayer::StatsLayer(engine::Node& node, const engine::ViewContext* view, const engine::TextStyle& style,
                       float spacing)
    : engine::Behaviour(node) {
    SetReceivesUpdates(false);
    for (std::size_t i = 0; i < kCount; ++i) {
        engine::Node& label = node.CreateChild(kNames[i]);
        // With the default spacing of 96 the labels sit at x = 0, 96, 192, 288 and 384.
        label.SetLocalPosition(spacing * static_cast<float>(i), 0.0f, 0.0f);
        _nodes[i] = &label;
        if (view != nullptr && view->Text() != nullptr) {
            _labels[i] = &label.AddBehaviour<engine::TextLabelRenderer>(*view, std::string(), style);
        }
    }
}

void StatsLayer::SetValue(Counter counter, int32_t value) {
    _values[Index(counter)] = value;
    Redraw(counter);
}

void StatsLayer::Start() {
    for (std::size_t i = 0; i < kCount; ++i) {
        Redraw(static_cast<Counter>(i));
    }
}

void StatsLayer::Redraw(Counter counter) {
    const std::size_t index = Index(counter);
    _texts[index] = fmt::format("x{0}", _values[index]);
    // The label is null when the view has no text renderer; the text above is stored regardless.
    if (_labels[index] != nullptr) {
        _labels[index]->SetText(_texts[index]);
    }
}

}  // namespace game
