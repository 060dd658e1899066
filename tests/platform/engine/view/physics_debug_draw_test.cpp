/*
 * Draws the colliders of a small physics world as outlines and checks when they appear, in which
 * colours and in what order against sprites. The fixture builds one solid box and one sensor
 * circle; the tests update the scene with injected keys, then read the draw queue or the painted
 * pixels. The last test needs no physics and checks that a camera binding carries a controller's
 * view to the renderer's camera.
 */
#include "platform/engine/view/physics_debug_draw.h"

#include <gtest/gtest.h>

#include "platform/engine/view/camera_binding.h"
#include "platform/engine/view/sprite_renderer.h"
#include "view_fixture.h"

namespace engine {
namespace {

class PhysicsDebugDrawTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        world = std::make_unique<PhysicsWorld>(PhysicsLayers::Parse(
            R"({"layers": ["Default", "Trigger"], "collide": {}, "overlap": {}})", "layers"));
        // The box is 1 wide around x = 2, so its left edge is at 1.5, where the outline test
        // samples a pixel.
        PhysicsBody wall = world->CreateBody({.type = BodyType::Static, .position = {2.0f, 0.0f}});
        wall.AddCollider({.shape = BoxShape{{1.0f, 3.0f}}});
        PhysicsBody pickup = world->CreateBody({.type = BodyType::Static, .position = {-2.0f, 0.0f}});
        // Layer 1 is the second name in the list above, Trigger.
        pickup.AddCollider({.shape = CircleShape{0.4f}, .layer = 1, .sensor = true});
    }

    // Press and release get an update each, so that a second call is a new press and not a key
    // still held.
    void PressToggle() {
        input.InjectKeyDown(SDL_SCANCODE_F4);
        input.BeginFrame();
        scene->Update(1.0f / 60.0f);
        input.InjectKeyUp(SDL_SCANCODE_F4);
        input.BeginFrame();
        scene->Update(1.0f / 60.0f);
    }

    InputState input;
    std::unique_ptr<PhysicsWorld> world;
};

TEST_F(PhysicsDebugDrawTest, F4SwitchesTheColliderOutlinesOnAndOff) {
    PhysicsDebugDraw& debug = scene->CreateNode("Debug").AddBehaviour<PhysicsDebugDraw>(*view, *world, input);
    scene->Update(1.0f / 60.0f);
    // Without the last constructor argument the outlines start switched off.
    EXPECT_EQ(0u, Queue().Count(DrawLayer::World));

    PressToggle();
    EXPECT_TRUE(debug.IsEnabled());
    Paint();
    const std::vector<const DrawItem*> items = renderer->Queue().Ordered(DrawLayer::World);
    // One item per collider, the solid box before the sensor circle.
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(PhysicsDebugDraw::SolidColor, items[0]->tint);
    EXPECT_EQ(DrawKind::OutlineCircle, items[1]->kind);
    EXPECT_EQ(PhysicsDebugDraw::SensorColor, items[1]->tint);
    // The wall's left edge is outlined, its inside left empty.
    const Vec2 edge = renderer->Camera().WorldToScreen({1.5f, 0.0f});
    const Vec2 inside = renderer->Camera().WorldToScreen({2.0f, 0.0f});
    EXPECT_EQ(255, PixelAt(edge).b);
    EXPECT_NE(255, PixelAt(inside).b);

    PressToggle();
    EXPECT_FALSE(debug.IsEnabled());
    EXPECT_EQ(0u, Queue().Count(DrawLayer::World));
}

TEST_F(PhysicsDebugDrawTest, OutlinesAreDrawnOverEveryWorldSprite) {
    // The last argument starts it switched on, so no key is needed.
    scene->CreateNode("Debug").AddBehaviour<PhysicsDebugDraw>(*view, *world, input, true);
    Node& sprite = scene->CreateNode("Sprite");
    // A smaller depth is nearer the viewer, so this sprite is far in front of ordinary ones. It
    // must still come first of the three items, painted before both outlines.
    sprite.SetLocalPosition(1.5f, 0.0f, -100.0f);
    sprite.AddBehaviour<SpriteRenderer>(*view, "solid");
    const std::vector<const DrawItem*> items = Queue().Ordered(DrawLayer::World);
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ(-100.0f, items[0]->depth);
}

TEST_F(ViewTest, ACameraBindingShowsWhereTheControllerLooks) {
    CameraController controller(4.0f);
    controller.SetPosition({3.0f, -2.0f});
    scene->CreateNode("Camera").AddBehaviour<CameraBinding>(controller, renderer->Camera(), false);
    // Called for its effect, not its result: the binding has done its work once the queue has been
    // gathered.
    Queue();
    EXPECT_EQ((Vec2{3.0f, -2.0f}), renderer->Camera().Center());
    EXPECT_EQ(4.0f, renderer->Camera().HalfHeight());
    EXPECT_FLOAT_EQ(16.0f / 9.0f, controller.Aspect());
}

}  // namespace
}  // namespace engine
