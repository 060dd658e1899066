// A scene with a canvas reading a hand-driven input state, and helpers that run frames at the game's
// 1/60 s and press at a point the way a finger or the mouse does.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/input/input_state.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/layer.h"

namespace engine {

class UiTest : public testing::Test {
  protected:
    static constexpr float Frame = 1.0f / 60.0f;

    UiTest() : canvas(scene.CreateNode("Canvas").AddBehaviour<Canvas>(UiContext{.input = &input})) {}

    void RunFrame() {
        input.BeginFrame();
        scene.Update(Frame);
        queue.Clear();
        scene.Draw(queue);
    }
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            RunFrame();
        }
    }
    void Tap(Vec2 at) {
        input.InjectPointerDown(at);
        RunFrame();
        input.InjectPointerUp(at);
        RunFrame();
    }
    void Key(SDL_Scancode key) {
        input.InjectKeyDown(key);
        RunFrame();
        input.InjectKeyUp(key);
        RunFrame();
    }
    Button& AddButton(Node& parent, const char* name, Vec2 offset, int* presses,
                      Anchor anchor = Anchor::Center) {
        auto& button = parent.CreateChild(name).AddBehaviour<Button>();
        button.SetAnchor(anchor);
        button.SetOffset(offset);
        button.SetSize({200.0f, 80.0f});
        button.SetOnClick([presses] { ++*presses; });
        return button;
    }
    Node& CanvasNode() { return canvas.GetNode(); }

    InputState input;
    Scene scene{"UiTest"};
    Canvas& canvas;
    DrawQueue queue;
};

}  // namespace engine
