// The developer's level chooser on the menu: type a level's number (1 for the first) and select it
// to play that level through the level screen, without any fee and without moving the saved level.
// The menu only has it when the game is started with --test-levels.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/text_input.h"

namespace game {

class TestLayer : public engine::Behaviour {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/TestLayer";
    using GoToLevel = std::function<void(std::int32_t level)>;

    /// Builds the chooser's layout under `parent`; selecting runs `goToLevel` with the level index.
    static TestLayer& Show(engine::Node& parent, GoToLevel goToLevel);

    /// `inputField` is the chooser's text field; its "Select" button and Enter in the field select.
    TestLayer(engine::Node& node, engine::TextInput& inputField, GoToLevel goToLevel);

    /// Goes to the level the field names (see LevelOf); text that is not a number does nothing.
    void OnSelectLevel();

    /// The level index a decimal number n names, max(n, 1) - 1; nothing for text that is not a
    /// whole number (spaces around it and a sign are allowed) or does not fit 32 bits.
    static std::optional<std::int32_t> LevelOf(std::string_view text);

  private:
    engine::TextInput& _inputField;
    GoToLevel _goToLevel;
};

}  // namespace game
