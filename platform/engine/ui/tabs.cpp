/*
 * Keeps one selected index and applies it to the buttons' selected state and to the pages' active
 * state. A click selects and then runs the callback; selecting from code does not run it.
 */
#include "platform/engine/ui/tabs.h"

#include <stdexcept>

#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"

namespace engine {

void Tabs::AddTab(Button& button, std::string pageName) {
    const std::size_t index = _tabs.size();
    _tabs.push_back({&button, std::move(pageName)});
    button.SetOnClick([this, index] {
        Select(index);
        if (_onSelect) {
            _onSelect(index);
        }
    });
    // Selecting again after each addition also unmarks the new button and hides its page.
    Select(index == 0 ? 0 : _selected);
}

void Tabs::Refresh() {
    if (!_tabs.empty()) {
        Select(_selected);
    }
}

void Tabs::Select(std::size_t index) {
    if (index >= _tabs.size()) {
        throw std::out_of_range("index");
    }
    _selected = index;
    const Node* parent = GetNode().Parent();
    for (std::size_t at = 0; at < _tabs.size(); ++at) {
        _tabs[at].button->SetSelected(at == index);
        // A page that is not found is skipped, so tabs can be added before their pages exist.
        if (Node* page = parent != nullptr ? parent->FindDescendant(_tabs[at].page) : nullptr) {
            page->SetActive(at == index);
        }
    }
}

}  // namespace engine
