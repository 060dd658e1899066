/*
 * Edits one line of UTF-8 text and shows it through a child label. HandleText changes the value
 * from typed bytes and Backspace, and a press while focused submits it unless the pointer made
 * that press. Changes only mark the field dirty; the next Draw rewrites the label before drawing
 * the image.
 */
#include "platform/engine/ui/text_input.h"

#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/node.h"

namespace engine {

namespace {

bool IsContinuationByte(char byte) {
    // In UTF-8 every byte of a character after its first has the top bits 10.
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (char byte : text) {
        count += IsContinuationByte(byte) ? 0 : 1;
    }
    return count;
}

}  // namespace

TextInput::TextInput(Node& node) : Image(node) {
    SetColor(Color::FromBytes(250, 248, 240));
    SetBorder(Color::FromBytes(60, 60, 80), 3.0f);
    Node& text = node.CreateChild("Text");
    TextStyle style;
    style.size = 28;
    style.color = {30, 30, 40, 255};
    style.horizontal = HorizontalAlign::Left;
    style.vertical = VerticalAlign::Middle;
    _label = &text.AddBehaviour<Label>(std::string{}, style);
    _label->SetStretch(true, {14.0f, 0.0f, 14.0f, 0.0f});
}

void TextInput::SetValue(std::string value) {
    _value = std::move(value);
    _dirty = true;
}

void TextInput::SetPlaceholder(std::string placeholder) {
    _placeholder = std::move(placeholder);
    _dirty = true;
}

void TextInput::HandleText(InputState& input) {
    for (char byte : input.TypedText()) {
        // Control characters never belong in a one-line field.
        if (static_cast<unsigned char>(byte) < 0x20U) {
            continue;
        }
        // The limit is tested only at a character's first byte, so the last character let in still
        // gets its remaining bytes. At the limit the rest of the typed text is dropped.
        if (_maxLength != 0 && !IsContinuationByte(byte) && CharacterCount(_value) >= _maxLength) {
            break;
        }
        _value.push_back(byte);
        _dirty = true;
    }
    if (input.IsKeyPressed(SDL_SCANCODE_BACKSPACE) && !_value.empty()) {
        // Whole characters go, never half of one.
        while (!_value.empty() && IsContinuationByte(_value.back())) {
            // For a two-byte character this loop removes the second byte and the pop after it
            // removes the first.
            _value.pop_back();
        }
        if (!_value.empty()) {
            _value.pop_back();
        }
        _dirty = true;
    }
}

void TextInput::OnPointerHeldChanged(bool held) {
    if (held) {
        _pointerPress = true;
    }
}

void TextInput::OnPress() {
    if (_pointerPress) {
        // The mark is used up by one press, so a later press from a key can submit.
        _pointerPress = false;
        return;
    }
    if (IsFocused() && _onSubmit) {
        _onSubmit(_value);
    }
}

void TextInput::Refresh() {
    TextStyle style = _label->Style();
    // An empty field that has the focus shows just the caret, not the placeholder.
    if (_value.empty() && !IsFocused()) {
        _label->SetText(_placeholder);
        style.color.a = 120;
    } else {
        _label->SetText(IsFocused() ? _value + "|" : _value);
        style.color.a = 255;
    }
    _label->SetStyle(style);
}

void TextInput::Draw(DrawQueue& queue) {
    // Focus is compared here because gaining or losing it changes the caret and placeholder
    // without touching the value.
    if (_dirty || _shownFocused != IsFocused()) {
        _shownFocused = IsFocused();
        _dirty = false;
        Refresh();
    }
    Image::Draw(queue);
}

}  // namespace engine
