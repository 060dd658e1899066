/*
 * Plays the death animation once and ends its own entity after kLifetime seconds. Begin starts
 * both the animation and the timer, and End cancels a timer that is still pending; _scheduleKey is
 * -1 whenever there is none.
 */
#include "game/actors/hero/character_die.h"

#include "game/level/level_manager.h"
#include "game/level/schedule_manager.h"
#include "game/level/update_component.h"
#include "platform/engine/scene/node.h"

namespace game {

CharacterDie::CharacterDie(engine::Node& node, const engine::ViewContext* view,
                           std::vector<CharacterLook> looks)
    : EntityBase(node) {
    _renderer = &node.AddBehaviour<CharacterRenderer>(view, std::move(looks));
    node.AddBehaviour<UpdateComponent>().OnBegin([this] { Begin(); }).OnEnd([this] { End(); });
}

EntityFactory CharacterDie::Factory(const engine::ViewContext* view,
                                    const std::vector<CharacterLook>& looks) {
    // The looks are copied into the closure, but `view` stays a plain pointer and must outlive the
    // factory.
    return [view, looks](engine::Node& node, const EntityTemplate&) -> Entity& {
        return node.AddBehaviour<CharacterDie>(view, looks);
    };
}

void CharacterDie::Begin() {
    _renderer->Animation().Play(kAnimation, false);
    _scheduleKey = LevelManager()->ScheduleManager().ScheduleOnce(kLifetime, [this](int32_t) {
        // Reset before Kill, so End finds no key to clear for a timer that has already fired.
        _scheduleKey = -1;
        Kill();
    });
}

void CharacterDie::End() {
    if (_scheduleKey >= 0) {
        LevelManager()->ScheduleManager().Clear(_scheduleKey);
        _scheduleKey = -1;
    }
}

}  // namespace game
