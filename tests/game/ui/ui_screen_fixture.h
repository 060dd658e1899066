// A canvas on a scene of its own with hand-driven input and its own tween runner, advanced by frames
// of the game's 1/60 s as the app does: input, the scene's update, the tweens, then drawing.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/input/input_state.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/tween/tween_runner.h"
#include "platform/engine/ui/canvas.h"

namespace game {

class UiScreenTest : public ::testing::Test {
  protected:
    static constexpr float Frame = 1.0f / 60.0f;

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            input.BeginFrame();
            scene.Update(Frame);
            tweens.Advance(Frame);
            queue.Clear();
            scene.Draw(queue);
        }
    }
    void Tap(engine::Vec2 at) {
        input.InjectPointerDown(at);
        RunFrames(1);
        input.InjectPointerUp(at);
        RunFrames(1);
    }

    engine::InputState input;
    engine::TweenRunner tweens;
    engine::Scene scene{"UiScreenTest"};
    engine::Canvas& canvas = scene.CreateNode("Canvas").AddBehaviour<engine::Canvas>(
        engine::UiContext{.input = &input, .tweens = &tweens});
    engine::DrawQueue queue;
};

}  // namespace game
