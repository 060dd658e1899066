// Screens and dialogs described as data: a JSON tree of named widgets ("Prefabs/UI/SettingsDialog"
// is assets/Prefabs/UI/SettingsDialog.json), built onto a canvas. Every widget has a name, so code,
// tests and scripts find it by name; the code of a screen only binds actions to what the layout made.
//
// A widget is an object with "name" and "type" (layer, image, press-area, text, button,
// toggle, progress, input, tabs, scroll)
// and any of: "anchor" (see ParseAnchor), "offset" [x, y], "size" [w, h], "stretch" (true, or margins
// [left, top, right, bottom]), "active", "enabled", "defaultFocus", "blocksPointer", "color" and
// "textColor" ("#rrggbb" or "#rrggbbaa"), "border" {"color", "width"}, "sprite" and "slice"
// [left, top, right, bottom], "text", "font", "fontSize", "align" (left, center, right), "valign"
// (top, middle, bottom), "outline", "modal" (layers), "on", "onSprite", "offSprite" (toggles),
// "value" (bars), "placeholder", "maxLength" (fields), "contentHeight" (scroll: its children go in
// its column), "page" (each button of a tabs widget: the page it shows), and "children", drawn in
// order over it.
// Buttons and toggles wear the atlas's "UI/Button" face unless they name a sprite of their own.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

class Node;
class Widget;

class Layout {
  public:
    /// Builds the widget tree `description` under `parent` (a canvas's node or a widget's) and returns
    /// its top widget. `source` names the layout in errors. Throws std::runtime_error
    /// "Layout <source>: <widget path>: <what is wrong>" for a missing name or type, an unknown type,
    /// anchor or alignment, or a value of the wrong kind; nothing is left under `parent` then.
    static Widget& Build(const nlohmann::json& description, Node& parent, std::string_view source = "layout");

    /// Builds the layout asset `assetPath` (a ".json" file under the asset folder); files are read and
    /// parsed once. Throws std::runtime_error naming the asset when it is missing or not valid JSON,
    /// and as Build.
    static Widget& Instantiate(std::string_view assetPath, Node& parent);

    /// Forgets the layouts read so far (tests that write layout files).
    static void ClearCache();
};

}  // namespace engine
