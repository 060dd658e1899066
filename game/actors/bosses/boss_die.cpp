/*
 * Puts a renderer and an update component on one node and lets the update component drive the
 * death. Its begin callback starts the animation, its update callback advances it, and the
 * animation's completion kills the entity.
 */
#include "game/actors/bosses/boss_die.h"

#include "game/level/update_component.h"
#include "platform/engine/scene/node.h"

namespace game {

BossDie::BossDie(engine::Node& node) : EntityBase(node) {}

EntityFactory BossDie::Factory(const engine::ViewContext* view, BossRenderer::SkeletonLoader loader) {
    // The returned factory keeps this cache alive through its capture, so entities made by it
    // share one parse of the template, while each still receives its own copy of the configs.
    auto skins = std::make_shared<BossRenderer::SkinCache>(std::move(loader));
    return [view, skins](engine::Node& node, const EntityTemplate& entityTemplate) -> Entity& {
        BossDie& die = node.AddBehaviour<BossDie>();
        die.Assemble(view, skins->Get(entityTemplate.Data()));
        return die;
    };
}

void BossDie::Assemble(const engine::ViewContext* view, std::vector<BossRendererSkin::Config> skins) {
    _renderer = &GetNode().AddBehaviour<BossRenderer>(view, std::move(skins));
    GetNode().AddBehaviour<UpdateComponent>().OnBegin([this] { Begin(); }).OnUpdate([this](float delta) {
        Step(delta);
    });
}

void BossDie::SetSkin(MonsterSkin skin) {
    _skin = skin;
    if (_renderer != nullptr) {
        _renderer->SetSkin(skin);
    }
}

void BossDie::SetDirection(MoveDirection direction) {
    if (_renderer != nullptr) {
        _renderer->SetDirection(direction);
    }
}

void BossDie::Begin() {
    if (_renderer != nullptr) {
        _renderer->PlayDie([this] { Kill(); });
    }
}

void BossDie::Step(float delta) {
    if (_renderer != nullptr) {
        _renderer->Advance(delta);
    }
}

}  // namespace game
