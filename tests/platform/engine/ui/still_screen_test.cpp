// A screen that stands still allocates nothing from one frame to the next, and a pressed button
// settles back and stops updating.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/engine/ui/label.h"
#include "platform/engine/ui/progress_bar.h"
#include "platform/engine/ui/toggle.h"
#include "tests/platform/engine/ui/ui_fixture.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// Counts this test binary's allocations while a test asks for it. The compiler cannot see that this
// operator new is malloc, so it takes free() in the matching delete for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
// Every other form as well, so no allocation of this binary meets a foreign delete (AddressSanitizer
// brings operators of its own).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace engine {
namespace {

class StillScreenTest : public UiTest {};

TEST_F(StillScreenTest, FramesOfAStillScreenAllocateNothing) {
    int presses = 0;
    auto& dialog = CanvasNode().CreateChild("Dialog").AddBehaviour<Layer>(true);
    AddButton(dialog.GetNode(), "Ok", {0.0f, 100.0f}, &presses).SetText("OK");
    dialog.GetNode().CreateChild("Music").AddBehaviour<Toggle>().SetOn(true);
    dialog.GetNode().CreateChild("Title").AddBehaviour<Label>("Settings");
    dialog.GetNode().CreateChild("Bar").AddBehaviour<ProgressBar>().SetValue(0.5f);
    RunFrames(5);

    allocations = 0;
    counting = true;
    RunFrames(60);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

TEST_F(StillScreenTest, APressedButtonPushesInAndSettlesBackAtTheFrameRate) {
    int presses = 0;
    Button& button = AddButton(CanvasNode(), "Play", {0.0f, 0.0f}, &presses);
    input.InjectPointerDown(button.ScreenCenter());
    RunFrames(10);
    EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, Button::PressedScale);
    input.InjectPointerUp({640.0f, 360.0f});
    RunFrame();
    EXPECT_EQ(presses, 1);
    RunFrames(30);  // half a second of 1/60 s frames
    EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 1.0f);
    EXPECT_FALSE(button.ReceivesUpdates());

    // A key press pushes it in for a moment too.
    Key(SDL_SCANCODE_RETURN);
    EXPECT_LT(button.GetNode().LocalScale().x, 1.0f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 1.0f);
    EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace engine
