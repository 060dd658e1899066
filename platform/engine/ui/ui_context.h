// What widgets draw and animate with: the input state the canvas reads, the text renderer, the
// sprite atlases and the tween runner. It only refers to them; whoever builds a screen keeps them
// alive for as long as the screen stands. Any of them may be null where a screen does not need it
// (text then draws nothing, sprites fall back to the widget's colour).
#pragma once

namespace engine {

class InputState;
class SpriteLibrary;
class TextRenderer;
class TweenRunner;

struct UiContext {
    InputState* input = nullptr;
    TextRenderer* text = nullptr;
    const SpriteLibrary* sprites = nullptr;
    TweenRunner* tweens = nullptr;
};

}  // namespace engine
