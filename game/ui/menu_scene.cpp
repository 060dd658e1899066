#include "game/ui/menu_scene.h"

#include <cmath>

#include "game/ui/title_art.h"

namespace game {

void MenuScene::Build(engine::Scene& scene) {
    scene.CreateNode("MenuScene").AddBehaviour<MenuScene>();
}

void MenuScene::Draw(engine::DrawQueue& queue) {
    // A calm backdrop of alternating stripes, the title, and a pulsing play button shape.
    const engine::Color stripeA = engine::Color::FromBytes(34, 58, 96);
    const engine::Color stripeB = engine::Color::FromBytes(40, 66, 108);
    for (int stripe = 0; stripe < 16; ++stripe) {
        engine::DrawItem band =
            engine::DrawItem::Rectangle({40.0f + 80.0f * static_cast<float>(stripe), 360.0f}, {80.0f, 720.0f},
                                        stripe % 2 == 0 ? stripeA : stripeB);
        band.depth = 100.0f;
        queue.Submit(engine::DrawLayer::Ui, band);
    }
    engine::DrawItem panel =
        engine::DrawItem::Rectangle({640.0f, 200.0f}, {TitleArt::Size(12.0f).x + 80.0f, 150.0f},
                                    engine::Color{0.05f, 0.06f, 0.12f, 0.8f});
    panel.depth = 50.0f;
    queue.Submit(engine::DrawLayer::Ui, panel);
    TitleArt::Draw(queue, {640.0f, 200.0f}, 12.0f);

    const float pulse = 1.0f + 0.04f * std::sin(_seconds * 4.0f);
    engine::DrawItem button = engine::DrawItem::Rectangle({640.0f, 470.0f}, {300.0f * pulse, 96.0f * pulse},
                                                          engine::Color::FromBytes(92, 196, 84));
    button.depth = 40.0f;
    queue.Submit(engine::DrawLayer::Ui, button);
    engine::DrawItem rim = engine::DrawItem::Rectangle({640.0f, 470.0f}, {300.0f * pulse, 96.0f * pulse},
                                                       engine::Color::FromBytes(40, 110, 40), false);
    rim.lineWidth = 5.0f;
    rim.depth = 39.0f;
    queue.Submit(engine::DrawLayer::Ui, rim);
    // A play triangle made of narrowing bars.
    for (int bar = 0; bar < 8; ++bar) {
        const float height = 52.0f - 6.0f * static_cast<float>(bar);
        engine::DrawItem slice = engine::DrawItem::Rectangle(
            {616.0f + 6.0f * static_cast<float>(bar), 470.0f}, {6.0f, height}, engine::Color::White());
        slice.depth = 38.0f;
        queue.Submit(engine::DrawLayer::Ui, slice);
    }
}

}  // namespace game
