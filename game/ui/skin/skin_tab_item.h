// A tab button of the skin screen, showing whether it is selected as every tab of the game does
// (TabLook). A press hands over to the screen through the tab's callback (no
// sound).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/ui/skin/skin_scene.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class SkinTabItem : public engine::Behaviour {
  public:
    using TabType = SkinScene::TabType;

    /// Sits on a tab button's node; the node's child "Highlight" is the selected look.
    explicit SkinTabItem(engine::Node& node);

    TabType GetTabType() const { return _tabType; }
    /// Takes the type and shows its label ("HERO", "BOMB").
    void SetTabType(TabType type);
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);
    void SetPressedCallback(std::function<void()> callback) { _pressedCallback = std::move(callback); }

    void OnPressed();

    engine::Button& GetButton() const { return _button; }

  private:
    void ShowState();

    engine::Button& _button;
    engine::Node* _highlightBackground = nullptr;
    engine::Label& _text;
    std::map<TabType, std::string> _tabParser{{TabType::Hero, "HERO"}, {TabType::Bomb, "BOMB"}};
    TabType _tabType = TabType::Hero;
    bool _isSelected = false;
    std::function<void()> _pressedCallback;
};

}  // namespace game
