/*
 * Stands in for a boss that has left the level and plays its death. The factory adds the behaviour
 * to a node, and Assemble gives it a renderer and hooks into the update component. Begin starts
 * the death animation, Update advances it, and its end kills this entity. Skin and direction go
 * straight to the renderer, so they only show once Assemble has run.
 */
#include "game/actors/boss_die.h"

#include "game/level/update_component.h"
#include "platform/engine/scene/node.h"

namespace game {

BossDie::BossDie(engine::Node& node) : EntityBase(node) {}

EntityFactory BossDie::Factory(const engine::ViewContext* view, BossRenderer::SkeletonLoader loader) {
    return [view, loader = std::move(loader)](engine::Node& node,
                                              const EntityTemplate& entityTemplate) -> Entity& {
        BossDie& die = node.AddBehaviour<BossDie>();
        die.Assemble(entityTemplate, view, loader);
        return die;
    };
}

void BossDie::Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view,
                       const BossRenderer::SkeletonLoader& loader) {
    _renderer =
        &GetNode().AddBehaviour<BossRenderer>(view, BossRenderer::ReadSkins(entityTemplate.Data(), loader));
    GetNode().AddBehaviour<UpdateComponent>().OnBegin([this] { Begin(); }).OnUpdate([this](float delta) {
        Update(delta);
    });
}

void BossDie::SetSkin(MonsterSkin skin) {
    _skin = skin;
    // The skin is stored either way; only the picture needs a renderer.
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

void BossDie::Update(float delta) {
    if (_renderer != nullptr) {
        _renderer->Advance(delta);
    }
}

}  // namespace game
