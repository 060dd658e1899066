// A row of tab buttons, each showing one page: selecting a tab marks its button as selected and shows
// its page while hiding the pages of the other tabs (the shop's gold, gem and booster pages). The tab
// buttons are the widget's children; each names its page, which is looked up by name among the
// nodes of the tabs' parent when a tab is selected.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/widget.h"

namespace engine {

class Button;

class Tabs : public Widget {
  public:
    explicit Tabs(Node& node) : Widget(node) {}

    /// Makes `button` a tab that shows the page named `pageName`; the first tab added is selected.
    void AddTab(Button& button, std::string pageName);
    std::size_t TabCount() const { return _tabs.size(); }
    /// Throws std::out_of_range("index").
    void Select(std::size_t index);
    std::size_t Selected() const { return _selected; }
    /// Shows the selected tab's page again and hides the others: for pages made after the tabs.
    void Refresh();
    void Start() override { Refresh(); }
    /// Runs after the player selects a tab, with its index.
    void SetOnSelect(std::function<void(std::size_t)> action) { _onSelect = std::move(action); }

  private:
    struct Tab {
        Button* button;
        std::string page;
    };

    std::vector<Tab> _tabs;
    std::size_t _selected = 0;
    std::function<void(std::size_t)> _onSelect;
};

}  // namespace engine
