/*
 * Turns a typed level number into a zero-based index and hands it to the callback given to Show.
 * The constructor leads both Enter in the field and the select button to OnSelectLevel, which
 * parses the text through LevelOf. Text that names no level ends there, before the log line and
 * the callback.
 */
#include "game/ui/menu/test_layer.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "platform/engine/log/platform_log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/layout.h"

namespace game {

TestLayer& TestLayer::Show(engine::Node& parent, GoToLevel goToLevel) {
    engine::Widget& top = engine::Layout::Instantiate(Prefab, parent);
    engine::Node* field = top.GetNode().FindDescendant("Input");
    auto* input = field != nullptr ? field->GetBehaviour<engine::TextInput>() : nullptr;
    // The behaviour keeps a reference to the field, so it cannot exist without one; a missing
    // Select button is tolerated because Enter still selects.
    if (input == nullptr) {
        throw std::runtime_error("Layout " + std::string(Prefab) + ": no text field named Input");
    }
    return top.GetNode().AddBehaviour<TestLayer>(*input, std::move(goToLevel));
}

TestLayer::TestLayer(engine::Node& node, engine::TextInput& inputField, GoToLevel goToLevel)
    : Behaviour(node), _inputField(inputField), _goToLevel(std::move(goToLevel)) {
    SetReceivesUpdates(false);
    _inputField.SetOnSubmit([this](const std::string&) { OnSelectLevel(); });
    if (engine::Node* select = node.FindDescendant("Select")) {
        if (auto* button = select->GetBehaviour<engine::Button>()) {
            button->SetOnClick([this] { OnSelectLevel(); });
        }
    }
}

void TestLayer::OnSelectLevel() {
    const std::optional<std::int32_t> level = LevelOf(_inputField.Value());
    if (!level) {
        return;
    }
    engine::PlatformLog::Info("Level chooser: level index " + std::to_string(*level));
    if (_goToLevel) {
        _goToLevel(*level);
    }
}

std::optional<std::int32_t> TestLayer::LevelOf(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars takes a minus but no plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        // "+7" becomes "7", while "+-7" keeps its plus and is refused below.
        text.remove_prefix(1);
    }
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number must use up the text: "12a" stops at the "a" and is refused.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    // 7 gives 6, and 0 or -3 gives 0; raising to 1 before subtracting also keeps the lowest 32-bit
    // value from overflowing.
    return std::max(number, 1) - 1;
}

}  // namespace game
