/*
 * Runs a monster's death from assembly to removal. The factory adds the skeleton renderer, the
 * puff's child node and an UpdateComponent whose callbacks drive the rest: Begin starts both
 * animations and schedules the kill, Update advances the puff, End cancels what is still pending.
 * Skin and facing have to be set between assembly and Begin, because the renderer answers a change
 * with a looping move animation that would replace the die animation.
 */
#include "game/actors/monsters/monster_die.h"

#include "game/level/level_manager.h"
#include "game/level/schedule_manager.h"
#include "game/level/update_component.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_renderer.h"

namespace game {

namespace {

/// The puff draws just in front of the monster's picture.
constexpr float kPictureDepthOffset = -0.001f;

}  // namespace

MonsterDie::MonsterDie(engine::Node& node) : EntityBase(node) {}

EntityFactory MonsterDie::Factory(const engine::ViewContext* view,
                                  const std::vector<MonsterRendererSkin>& looks) {
    MonsterLooks shared = std::make_shared<const std::vector<MonsterRendererSkin>>(looks);
    return [view, shared](engine::Node& node, const EntityTemplate& entityTemplate) -> Entity& {
        MonsterDie& die = node.AddBehaviour<MonsterDie>();
        die.Assemble(entityTemplate, view, shared);
        return die;
    };
}

void MonsterDie::Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view,
                          MonsterLooks looks) {
    const JsonReader& data = entityTemplate.Data();
    if (data.Has("animation")) {
        const JsonReader animation = data.Object("animation");
        _animation = SpriteAnimatorConfig(animation.Float("duration"), animation.StringArray("sprites"));
    }
    if (data.Has("lifetime")) {
        _lifetime = data.Float("lifetime");
    }
    _renderer = &GetNode().AddBehaviour<MonsterRenderer>(view, std::move(looks));
    _pictureNode = &GetNode().CreateChild("Puff");
    _pictureNode->SetLocalPosition(0.0f, 0.0f, kPictureDepthOffset);
    // Without a view only the drawing is left out: the node is still switched and Picture() still
    // reports the frame.
    if (view != nullptr) {
        _pictureRenderer = &_pictureNode->AddBehaviour<engine::SpriteRenderer>(*view);
    }
    _pictureNode->SetActive(false);
    GetNode()
        .AddBehaviour<UpdateComponent>()
        .OnBegin([this] { Begin(); })
        .OnEnd([this] { End(); })
        .OnUpdate([this](float delta) { Update(delta); });
}

void MonsterDie::SetSkin(MonsterSkin skin) {
    _skin = skin;
    if (_renderer != nullptr) {
        _renderer->SetSkin(skin);
    }
}

void MonsterDie::SetDirection(MoveDirection direction) {
    _direction = direction;
    if (_renderer != nullptr) {
        _renderer->SetDirection(direction);
    }
}

// Keeps the pointer, not a copy, so the string must live as long as it is shown; null hides the
// puff.
void MonsterDie::ShowPicture(const std::string* picture) {
    _picture = picture;
    _pictureShown = picture != nullptr;
    if (_pictureNode != nullptr) {
        _pictureNode->SetActive(_pictureShown);
    }
    if (_pictureRenderer != nullptr && picture != nullptr && _pictureRenderer->SpriteName() != *picture) {
        _pictureRenderer->SetSpriteName(*picture);
    }
}

void MonsterDie::Begin() {
    _time = 0.0f;
    ShowPicture(_animation.GetSprite(0.0f));
    if (_renderer != nullptr) {
        _renderer->PlayDie();
    }
    _scheduleKey = LevelManager()->ScheduleManager().ScheduleOnce(_lifetime, [this](int32_t) {
        // Reset before Kill, so an End that follows does not clear a key that has already fired.
        _scheduleKey = -1;
        Kill();
    });
}

// The bound is inclusive: with a duration of 0.5 the puff still shows at 0.5 and is hidden at the
// first step past it, while the entity itself waits for the scheduled kill.
void MonsterDie::Update(float delta) {
    _time += delta;
    if (_time <= _animation.Duration()) {
        ShowPicture(_animation.GetSprite(_time));
    } else if (_pictureShown) {
        ShowPicture(nullptr);
    }
}

// A key of 0 or more means the kill is still pending; its callback captures this, so it is
// cancelled here.
void MonsterDie::End() {
    if (_scheduleKey >= 0) {
        LevelManager()->ScheduleManager().Clear(_scheduleKey);
        _scheduleKey = -1;
    }
    ShowPicture(nullptr);
}

}  // namespace game
