/*
 * Picks and draws the sprite of a flame from a list of animations, one per skin, read from
 * template data. SetSkin and SetTime each choose the sprite again through Redraw, and Draw only
 * submits the last choice.
 */
#include "game/actors/bombs/bomb_fire_renderer.h"

#include <array>

#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_item.h"
#include "platform/engine/view/view_context.h"

namespace game {

namespace {

// The position of a name is cast to BombSkin, so the order here must match the enum's values:
// "Duck" at index 3 becomes skin 3.
constexpr std::array<std::string_view, 8> kSkinIds = {"Default", "Skull", "Purple",  "Duck",
                                                      "Pig",     "Blue",  "Rainbow", "Frog"};

BombSkin ReadSkin(const JsonReader& entry) {
    const std::string id = entry.String("skin");
    for (std::size_t i = 0; i < kSkinIds.size(); ++i) {
        if (kSkinIds[i] == id) {
            return static_cast<BombSkin>(i);
        }
    }
    entry.Fail("skin", "must name a bomb skin (\"Default\", \"Skull\", ... \"Frog\")");
}

SpriteAnimatorConfig ReadAnimation(const JsonReader& entry) {
    return SpriteAnimatorConfig(entry.Float("duration"), entry.StringArray("sprites"));
}

}  // namespace

// "skins" takes precedence over "animation". With neither the list is empty, and the flame has no
// picture.
std::vector<BombFireRenderer::SkinAnimation> BombFireRenderer::ReadAnimations(const JsonReader& data) {
    std::vector<SkinAnimation> animations;
    if (data.Has("skins")) {
        for (const JsonReader& entry : data.ObjectArray("skins")) {
            animations.emplace_back(ReadSkin(entry), ReadAnimation(entry));
        }
    } else if (data.Has("animation")) {
        // One animation for all looks is copied under each of the eight skins, so the search in
        // Redraw works the same for both forms of data.
        const SpriteAnimatorConfig shared = ReadAnimation(data.Object("animation"));
        for (std::size_t i = 0; i < kSkinIds.size(); ++i) {
            animations.emplace_back(static_cast<BombSkin>(i), shared);
        }
    }
    return animations;
}

BombFireRenderer::BombFireRenderer(engine::Node& node, const engine::ViewContext* view,
                                   std::vector<SkinAnimation> animations)
    : engine::Behaviour(node), _view(view), _animations(std::move(animations)) {
    // Time comes in through SetTime, so the behaviour needs no updates of its own.
    SetReceivesUpdates(false);
    Redraw();
}

void BombFireRenderer::SetSkin(BombSkin skin) {
    _skin = skin;
    Redraw();
}

void BombFireRenderer::SetTime(float time) {
    _time = time;
    Redraw();
}

void BombFireRenderer::Redraw() {
    _current = nullptr;
    // If a skin is listed twice, the first entry wins.
    for (const SkinAnimation& animation : _animations) {
        if (animation.first == _skin) {
            _current = &animation.second;
            break;
        }
    }
    // A skin without its own entry borrows the first one: with only Skull and Pig listed, Duck
    // burns as Skull. The pointer refers into the list, which must therefore stay unchanged while
    // it is in use.
    if (_current == nullptr && !_animations.empty()) {
        _current = &_animations.front().second;
    }
    // A pointer into the authored list: choosing the picture every step copies no text.
    _sprite = _current != nullptr ? _current->GetSprite(_time) : nullptr;
}

void BombFireRenderer::Draw(engine::DrawQueue& queue) {
    if (_view == nullptr || _sprite == nullptr) {
        return;
    }
    const std::optional<engine::SpriteRef> sprite =
        _lookup.Find(_view->Sprites(), *_sprite, "BombFireRenderer", GetNode().Name());
    // A sprite name that the lookup cannot resolve leaves the flame undrawn for this pass.
    if (!sprite) {
        return;
    }
    queue.Submit(engine::DrawLayer::World, engine::MakeSpriteItem(*_view, engine::DrawLayer::World, *sprite,
                                                                  engine::PlacementAt(GetNode())));
}

}  // namespace game
