/*
 * Turns a JSON description into a tree of nodes with widgets on them. Instantiate loads and caches
 * the parsed asset, then passes it to Build, which runs a Builder over it and can also be called
 * directly with JSON. BuildWidget creates one node, lets Make add the behaviour for its type,
 * applies the settings shared by all widgets and recurses into the children. Bad input throws with
 * the path of the widget concerned, and Build then removes what was already created. Tabs are
 * refreshed only after the whole tree stands, because they may refer to pages built later.
 */
#include "platform/engine/ui/layout.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/assets/assets.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layer.h"
#include "platform/engine/ui/press_area.h"
#include "platform/engine/ui/progress_bar.h"
#include "platform/engine/ui/scroll_list.h"
#include "platform/engine/ui/tabs.h"
#include "platform/engine/ui/text_input.h"
#include "platform/engine/ui/toggle.h"

namespace engine {

namespace {

using nlohmann::json;

// Local to this file, so callers elsewhere catch it as std::runtime_error.
class LayoutError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Holds nothing but the name used in error messages, as a view, so a Builder must not outlive the
// string behind it. Build makes one for a single call. The Optional readers share a rule: a
// missing member gives an empty result, while one of the wrong type throws.
struct Builder {
    std::string_view source;

    // Produces messages such as "Layout menu: Dialog/Close: unknown type x". Because it never
    // returns, callers can use the value they checked right after it, and Make can end with it
    // instead of a return.
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw LayoutError("Layout " + std::string(source) + ": " + path + ": " + what);
    }

    // Returns null only when the key is absent. An explicit JSON null is still found, so the
    // readers reject it as a wrong type instead of treating it as left out. The pointer leads into
    // the description and is valid only as long as that is.
    const json* Member(const json& object, const char* key) const {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    std::string String(const json& object, const char* key, const std::string& path) const {
        const json* value = Member(object, key);
        if (value == nullptr || !value->is_string()) {
            Fail(path, std::string("\"") + key + "\" must be a text");
        }
        return value->get<std::string>();
    }

    // Absence is checked first because String treats a missing member as an error.
    std::optional<std::string> OptionalString(const json& object, const char* key,
                                              const std::string& path) const {
        if (Member(object, key) == nullptr) {
            return std::nullopt;
        }
        return String(object, key, path);
    }

    std::optional<float> OptionalNumber(const json& object, const char* key, const std::string& path) const {
        const json* value = Member(object, key);
        if (value == nullptr) {
            return std::nullopt;
        }
        if (!value->is_number()) {
            Fail(path, std::string("\"") + key + "\" must be a number");
        }
        return value->get<float>();
    }

    std::optional<bool> OptionalBool(const json& object, const char* key, const std::string& path) const {
        const json* value = Member(object, key);
        if (value == nullptr) {
            return std::nullopt;
        }
        if (!value->is_boolean()) {
            Fail(path, std::string("\"") + key + "\" must be true or false");
        }
        return value->get<bool>();
    }

    // The list must have exactly N entries, all numbers; a shorter one is refused and not filled
    // up with zeros.
    template <std::size_t N>
    std::optional<std::array<float, N>> OptionalNumbers(const json& object, const char* key,
                                                        const std::string& path) const {
        const json* value = Member(object, key);
        if (value == nullptr) {
            return std::nullopt;
        }
        if (!value->is_array() || value->size() != N) {
            Fail(path, std::string("\"") + key + "\" must be a list of " + std::to_string(N) + " numbers");
        }
        std::array<float, N> numbers{};
        for (std::size_t index = 0; index < N; ++index) {
            if (!(*value)[index].is_number()) {
                Fail(path,
                     std::string("\"") + key + "\" must be a list of " + std::to_string(N) + " numbers");
            }
            numbers[index] = (*value)[index].get<float>();
        }
        return numbers;
    }

    // Reads two hex digits per channel. "#ff8000" gives 255, 128, 0 and keeps the preset alpha of
    // 255; "#ff800080" has a fourth pair, which sets alpha to 128.
    std::optional<Color> OptionalColor(const json& object, const char* key, const std::string& path) const {
        const std::optional<std::string> text = OptionalString(object, key, path);
        if (!text) {
            return std::nullopt;
        }
        const auto bad = [&] {
            Fail(path, std::string("\"") + key + "\" must be \"#rrggbb\" or \"#rrggbbaa\"");
        };
        // The length is checked before the first character, so an empty text never reaches the
        // index.
        if ((text->size() != 7 && text->size() != 9) || (*text)[0] != '#') {
            bad();
        }
        unsigned bytes[4] = {0, 0, 0, 255};
        for (std::size_t index = 0; index * 2 + 1 < text->size(); ++index) {
            const std::string pair = text->substr(1 + index * 2, 2);
            // std::stoul alone would accept a pair like "+f" or one with a leading space, so both
            // characters must be hex digits first.
            if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                bad();
            }
            bytes[index] = static_cast<unsigned>(std::stoul(pair, nullptr, 16));
        }
        return Color::FromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                                static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
    }

    // Starts from the label's present style, so members left out keep their values. The style is
    // set once, after every member has been read.
    void ApplyTextStyle(Label& label, const json& object, const std::string& path) const {
        TextStyle style = label.Style();
        if (auto font = OptionalString(object, "font", path)) {
            style.font = *font;
        }
        if (auto size = OptionalNumber(object, "fontSize", path)) {
            // Checked before the cast, which drops the fraction: 12.9 becomes 12, while 0.9 is
            // refused instead of turning into 0.
            if (*size < 1.0f) {
                Fail(path, "\"fontSize\" must be at least 1");
            }
            style.size = static_cast<int>(*size);
        }
        if (auto color = OptionalColor(object, "textColor", path)) {
            style.color = {ColorByte(color->r), ColorByte(color->g), ColorByte(color->b),
                           ColorByte(color->a)};
        }
        if (auto align = OptionalString(object, "align", path)) {
            if (*align == "left") {
                style.horizontal = HorizontalAlign::Left;
            } else if (*align == "center") {
                style.horizontal = HorizontalAlign::Center;
            } else if (*align == "right") {
                style.horizontal = HorizontalAlign::Right;
            } else {
                Fail(path, "unknown \"align\" " + *align);
            }
        }
        if (auto align = OptionalString(object, "valign", path)) {
            if (*align == "top") {
                style.vertical = VerticalAlign::Top;
            } else if (*align == "middle") {
                style.vertical = VerticalAlign::Middle;
            } else if (*align == "bottom") {
                style.vertical = VerticalAlign::Bottom;
            } else {
                Fail(path, "unknown \"valign\" " + *align);
            }
        }
        if (auto outline = OptionalNumber(object, "outline", path)) {
            style.outline.width = static_cast<int>(*outline);
        }
        label.SetStyle(style);
        if (auto text = OptionalString(object, "text", path)) {
            label.SetText(*text);
        }
    }

    // Applies only the members present, so whatever the caller set beforehand stays as the
    // default.
    void ApplyImage(Image& image, const json& object, const std::string& path) const {
        if (auto color = OptionalColor(object, "color", path)) {
            image.SetColor(*color);
        }
        if (const json* border = Member(object, "border")) {
            if (!border->is_object()) {
                Fail(path, "\"border\" must be an object");
            }
            // An empty border object still gives a border: black, 2 reference pixels wide.
            image.SetBorder(OptionalColor(*border, "color", path).value_or(Color::FromBytes(0, 0, 0)),
                            OptionalNumber(*border, "width", path).value_or(2.0f));
        }
        if (auto sprite = OptionalString(object, "sprite", path)) {
            SliceBorders slice;
            // The order is left, top, right, bottom, in the sprite's own pixels. "slice" is read
            // only together with "sprite"; by itself it changes nothing.
            if (auto edges = OptionalNumbers<4>(object, "slice", path)) {
                slice = {static_cast<int>((*edges)[0]), static_cast<int>((*edges)[1]),
                         static_cast<int>((*edges)[2]), static_cast<int>((*edges)[3])};
            }
            image.SetSprite(*sprite, slice);
        }
    }

    // Adds the behaviour for `type` to the node and reads the members special to that type.
    // Settings common to all widgets are left to BuildWidget, which applies them afterwards and so
    // can override what a constructor chose. A new type needs a branch here.
    Widget& Make(const std::string& type, Node& node, const json& object, const std::string& path) const {
        if (type == "layer") {
            auto& layer = node.AddBehaviour<Layer>(OptionalBool(object, "modal", path).value_or(false));
            return layer;
        }
        if (type == "image") {
            auto& image = node.AddBehaviour<Image>();
            ApplyImage(image, object, path);
            return image;
        }
        if (type == "press-area") {
            auto& area = node.AddBehaviour<PressArea>();
            ApplyImage(area, object, path);
            return area;
        }
        if (type == "tabs") {
            // The tab buttons are children that do not exist yet; BuildWidget registers them as it
            // builds them.
            return node.AddBehaviour<Tabs>();
        }
        if (type == "scroll") {
            auto& list = node.AddBehaviour<ScrollList>();
            list.SetContentHeight(OptionalNumber(object, "contentHeight", path).value_or(0.0f));
            return list;
        }
        if (type == "text") {
            auto& label = node.AddBehaviour<Label>();
            ApplyTextStyle(label, object, path);
            return label;
        }
        // A toggle is also a Button, so both types meet in one pointer and share the face and
        // caption code below.
        if (type == "button" || type == "toggle") {
            Button* button = nullptr;
            if (type == "toggle") {
                auto& toggle = node.AddBehaviour<Toggle>();
                const std::optional<std::string> onSprite = OptionalString(object, "onSprite", path);
                const std::optional<std::string> offSprite = OptionalString(object, "offSprite", path);
                // One sprite is enough: the other state is then passed an empty name.
                if (onSprite || offSprite) {
                    toggle.SetStateSprites(onSprite.value_or(""), offSprite.value_or(""));
                }
                toggle.SetOn(OptionalBool(object, "on", path).value_or(false));
                button = &toggle;
            } else {
                button = &node.AddBehaviour<Button>();
            }
            // The standard look has to be set before ApplyImage, so that "color" and "sprite" in
            // the description replace it. The other way round, every button would end up with this
            // face.
            button->SetColor(Color::FromBytes(92, 160, 236));
            // The grey button face of the UI atlas, tinted by the button's colour; a flat colour
            // where the atlas is missing.
            button->SetSprite("UI/Button", {30, 30, 30, 30});
            ApplyImage(*button, object, path);
            // The caption's text members sit on the button's own object, next to its image
            // members.
            ApplyTextStyle(button->Caption(), object, path);
            return *button;
        }
        if (type == "progress") {
            auto& bar = node.AddBehaviour<ProgressBar>();
            bar.SetValue(OptionalNumber(object, "value", path).value_or(0.0f));
            return bar;
        }
        if (type == "input") {
            auto& field = node.AddBehaviour<TextInput>();
            ApplyImage(field, object, path);
            if (auto placeholder = OptionalString(object, "placeholder", path)) {
                field.SetPlaceholder(*placeholder);
            }
            if (auto length = OptionalNumber(object, "maxLength", path)) {
                // Zero and negative lengths become 0, since converting a negative float to an
                // unsigned size is undefined.
                field.SetMaxLength(*length > 0.0f ? static_cast<std::size_t>(*length) : 0);
            }
            if (auto text = OptionalString(object, "text", path)) {
                field.SetValue(*text);
            }
            return field;
        }
        Fail(path, "unknown type " + type);
    }

    // Builds one widget and, through recursion, everything below it. The path grows by one name
    // per level, such as Dialog/Close, and serves error messages only. Object, name and type text
    // are checked before the node is created; failures after that leave a partial tree, which
    // Build removes.
    Widget& BuildWidget(const json& object, Node& parent, const std::string& parentPath) const {
        if (!object.is_object()) {
            Fail(parentPath.empty() ? "(top)" : parentPath, "a widget must be an object");
        }
        const json* nameValue = Member(object, "name");
        if (nameValue == nullptr || !nameValue->is_string() || nameValue->get<std::string>().empty()) {
            // The widget has no usable name to report, so "?" stands in for it below its parent's
            // path.
            Fail(parentPath.empty() ? "(top)" : parentPath + "/?", "every widget needs a \"name\"");
        }
        const std::string name = nameValue->get<std::string>();
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const std::string type = String(object, "type", path);

        Node& node = parent.CreateChild(name);
        Widget& widget = Make(type, node, object, path);
        // From here on, members override the defaults that Make's constructors set. For example, a
        // layer stretches by itself, and "stretch": false turns that off.
        if (auto anchor = OptionalString(object, "anchor", path)) {
            const std::optional<Anchor> parsed = ParseAnchor(*anchor);
            if (!parsed) {
                Fail(path, "unknown \"anchor\" " + *anchor);
            }
            widget.SetAnchor(*parsed);
        }
        if (auto offset = OptionalNumbers<2>(object, "offset", path)) {
            widget.SetOffset({(*offset)[0], (*offset)[1]});
        }
        if (auto size = OptionalNumbers<2>(object, "size", path)) {
            // Zero is allowed; only negative sides are refused.
            if ((*size)[0] < 0.0f || (*size)[1] < 0.0f) {
                Fail(path, "\"size\" must not be negative");
            }
            widget.SetSize({(*size)[0], (*size)[1]});
        }
        if (const json* stretch = Member(object, "stretch")) {
            // Two forms are accepted: true or false, or four margins, which also switch stretching
            // on. Anything else fails inside OptionalNumbers.
            if (stretch->is_boolean()) {
                widget.SetStretch(stretch->get<bool>());
            } else if (auto margins = OptionalNumbers<4>(object, "stretch", path)) {
                widget.SetStretch(true, {(*margins)[0], (*margins)[1], (*margins)[2], (*margins)[3]});
            }
        }
        if (auto enabled = OptionalBool(object, "enabled", path)) {
            widget.SetEnabled(*enabled);
        }
        if (auto preferred = OptionalBool(object, "defaultFocus", path)) {
            widget.SetDefaultFocus(*preferred);
        }
        if (auto blocks = OptionalBool(object, "blocksPointer", path)) {
            widget.SetBlocksPointer(*blocks);
        }
        if (const json* children = Member(object, "children")) {
            if (!children->is_array()) {
                Fail(path, "\"children\" must be a list");
            }
            // A scrolled list keeps its widgets in its column.
            auto* list = dynamic_cast<ScrollList*>(&widget);
            // Children of a scroll list go below its content node, but their error paths still
            // name the list itself, as the description does.
            Node& under = list != nullptr ? list->Content().GetNode() : node;
            auto* tabs = dynamic_cast<Tabs*>(&widget);
            for (const json& child : *children) {
                Widget& built = BuildWidget(child, under, path);
                if (tabs == nullptr) {
                    continue;
                }
                auto* button = dynamic_cast<Button*>(&built);
                const std::optional<std::string> page = OptionalString(child, "page", path);
                // The button is already built when this is checked, because its type is known only
                // from the finished widget. A toggle passes too, being a Button.
                if (button == nullptr || !page) {
                    Fail(path + "/" + built.GetNode().Name(), "a tab must be a button with a \"page\"");
                }
                tabs->AddTab(*button, *page);
            }
        }
        // Applied once the widget's settings and children are complete.
        if (auto active = OptionalBool(object, "active", path)) {
            node.SetActive(*active);
        }
        return widget;
    }
};

// Parsed layouts by asset path, created on first use. The transparent std::less<> lets Instantiate
// search with a string_view without building a string.
std::map<std::string, json, std::less<>>& Cache() {
    static std::map<std::string, json, std::less<>> cache;
    return cache;
}

}  // namespace

// Adds the described tree below `parent` and returns its top widget, or throws and takes the new
// node away again. `source` only labels error messages.
Widget& Layout::Build(const nlohmann::json& description, Node& parent, std::string_view source) {
    // This count is also the index the new top node will have: with 3 children before, it is
    // ChildAt(3). The clean-up below depends on that, so nothing else may add to or remove from
    // `parent` during the build.
    const std::size_t before = parent.ChildCount();
    try {
        Widget& top = Builder{source}.BuildWidget(description, parent, "");
        // Pages usually come after their tabs: now that every page exists, hide the unselected ones.
        const auto refresh = [](const auto& self, Node& node) -> void {
            // The lambda receives itself as `self`, since a lambda cannot call itself by name. It
            // visits the whole new tree, so nested tabs are refreshed too.
            if (auto* tabs = node.GetBehaviour<Tabs>()) {
                tabs->Refresh();
            }
            for (std::size_t index = 0; index < node.ChildCount(); ++index) {
                self(self, node.ChildAt(index));
            }
        };
        refresh(refresh, top.GetNode());
        return top;
    } catch (...) {
        // A half-built tree is no use to anyone: take it away again.
        if (parent.ChildCount() > before) {
            // Reached only if the top node was created. A description refused before that, for a
            // missing name say, leaves the count unchanged, and an older child must not be
            // destroyed.
            parent.ChildAt(before).Destroy();
        }
        // The original exception goes on to the caller with its message intact.
        throw;
    }
}

// Loads and parses an asset on its first use and builds from the cached JSON afterwards, so a
// changed file shows only after ClearCache. Every call creates a new, separate tree.
Widget& Layout::Instantiate(std::string_view assetPath, Node& parent) {
    auto found = Cache().find(assetPath);
    if (found == Cache().end()) {
        const std::string text = Assets::LoadText(assetPath);
        // With exceptions switched off, a syntax error yields a discarded value, which is turned
        // into an error naming the asset. It is thrown before the cache is filled, so the next
        // call reads the file again.
        json parsed = json::parse(text, nullptr, false);
        if (parsed.is_discarded()) {
            throw std::runtime_error("Layout " + std::string(assetPath) + " is not valid JSON");
        }
        found = Cache().emplace(std::string(assetPath), std::move(parsed)).first;
    }
    // Build works on a reference into the cache, so the cache must not be cleared until it
    // returns.
    return Build(found->second, parent, assetPath);
}

// Widgets already built are unaffected, since the builder copies names, texts and numbers out of
// the JSON.
void Layout::ClearCache() {
    Cache().clear();
}

}  // namespace engine
