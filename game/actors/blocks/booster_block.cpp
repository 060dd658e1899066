/*
 * Builds a dropped booster from its template and handles its pick-up. The factory assembles the
 * body, a trigger and one picture layer per authored type, of which only the current type's is
 * visible. Once the booster begins, contacts reach the trigger, which passes them to OnTouched; a
 * hero's touch plays a sound, applies the booster and kills it. Ending takes the body out of the
 * physics world and frees the map tile.
 */
#include "game/actors/blocks/booster_block.h"

#include <cmath>

#include <fmt/format.h>

#include "framework/core/audio_manager.h"
#include "framework/core/record_fields.h"
#include "framework/core/service_locator.h"
#include "game/actors/blocks/booster_renderer.h"
#include "game/actors/body/physics_utils.h"
#include "game/actors/hero/character.h"
#include "game/level/booster_manager.h"
#include "game/level/character_manager.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/map_manager.h"
#include "game/level/update_component.h"
#include "game/services/audio.h"
#include "platform/engine/scene/node.h"

namespace game {

namespace {

/// One picture slot per booster type value.
constexpr std::size_t kTypeCount = static_cast<std::size_t>(BoosterType::MegaHeart) + 1;

}  // namespace

BoosterBlock::BoosterBlock(engine::Node& node) : EntityBase(node) {}

EntityFactory BoosterBlock::Factory(const engine::ViewContext* view,
                                    const std::shared_ptr<brenvik::IAudioManager>& audioManager) {
    return [view, audioManager](engine::Node& node, const EntityTemplate& entityTemplate) -> Entity& {
        BoosterBlock& booster = node.AddBehaviour<BoosterBlock>();
        booster.Assemble(entityTemplate, view, audioManager);
        return booster;
    };
}

void BoosterBlock::Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view,
                            std::shared_ptr<brenvik::IAudioManager> audioManager) {
    const JsonReader& data = entityTemplate.Data();
    _audioManager = std::move(audioManager);
    _body = ActorBody::FromTemplate(data, engine::BodyType::Static);
    _trigger = &GetNode().AddBehaviour<BoosterBlockTrigger>(*this);
    _trigger->SetOwner(this);
    // Types without an authored picture keep a null slot, so users of the layers have to check for
    // null.
    _layers.assign(kTypeCount, nullptr);
    if (data.Has("sprites")) {
        for (const JsonReader& entry : data.ObjectArray("sprites")) {
            const std::string name = entry.String("booster");
            const std::optional<BoosterType> type = brenvik::EnumValueOf<BoosterType>(name);
            if (!type || static_cast<std::size_t>(*type) >= kTypeCount) {
                // Must not return: the type is dereferenced and used as an index right after.
                entry.Fail("booster", fmt::format("names no booster type: \"{}\"", name));
            }
            engine::Node& layer = GetNode().CreateChild(name);
            _layers[static_cast<std::size_t>(*type)] =
                &layer.AddBehaviour<BoosterRenderer>(view, entry.String("sprite"));
        }
    }
    // Run once the layers exist, so that only the default type's picture shows until another type
    // is set.
    SetType(_type);
    GetNode().AddBehaviour<UpdateComponent>().OnBegin([this] { Begin(); }).OnEnd([this] { End(); });
}

// Before assembly there are no layers, and this only stores the type.
void BoosterBlock::SetType(BoosterType type) {
    _type = type;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        if (_layers[i] != nullptr) {
            _layers[i]->SetIsVisible(i == static_cast<std::size_t>(type));
        }
    }
}

void BoosterBlock::Begin() {
    // Looked up only when the factory was given none; the result is kept for later pick-ups and
    // checked for null before playing.
    if (_audioManager == nullptr) {
        _audioManager = brenvik::ServiceLocator::Resolve<brenvik::IAudioManager>();
    }
    // The position is read at this moment, so the node must be on its tile before the booster
    // begins.
    const engine::Vec3 at = GetNode().LocalPosition();
    _body.Attach(LevelManager()->EntityManager().Physics(), {at.x, at.y}, _trigger, _trigger);
}

void BoosterBlock::OnTouched(const engine::Contact& contact) {
    // Several contacts can arrive for one booster; once it is dead, further ones must not apply it
    // again.
    if (!IsAlive() || LevelManager() == nullptr) {
        return;
    }
    Character* hero = PhysicsUtils::GetEntity<Character>(contact);
    // Anything but a hero leaves the booster lying there.
    if (hero == nullptr) {
        return;
    }
    if (_audioManager != nullptr) {
        switch (_type) {
            case BoosterType::Skate:
                _audioManager->PlaySound(Audio::PickSkate);
                break;
            case BoosterType::Heart:
                _audioManager->PlaySound(Audio::PickHeart);
                break;
            default:
                _audioManager->PlaySound(Audio::PickBooster);
                break;
        }
    }
    // The hero's own manager goes first, so the effect lands on the hero who touched the booster;
    // the level's manager stands in when the hero has none.
    ICharacterManager* manager = hero->CharacterManager();
    if (manager == nullptr) {
        manager = &LevelManager()->CharacterManager();
    }
    manager->BoosterManager().ApplyBooster(_type);
    // Comes last, after the type has been applied, because it ends this booster.
    Kill();
}

void BoosterBlock::End() {
    _body.Detach();
    IMapManager& map = LevelManager()->MapManager();
    const engine::Vec3 at = GetNode().LocalPosition();
    // Rounded to the nearest tile, with halves going to the even one: 2.5 gives 2 and 3.5 gives 4.
    const auto x = static_cast<int32_t>(std::nearbyint(at.x));
    const auto y = static_cast<int32_t>(std::nearbyint(at.y));
    // Only its own record: the exit may have been placed on the same tile since.
    const std::optional<TileRecord> record = map.GetTile(x, y);
    if (record && record->Entity == this) {
        map.SetTile(x, y, std::nullopt, nullptr);
    }
}

void BoosterBlockTrigger::OnTriggerBegin(const engine::Contact& contact) {
    // The ordinary relay goes first. Should one of its listeners kill the booster, OnTouched finds
    // it dead and gives nothing.
    TriggerEntity::OnTriggerBegin(contact);
    _booster.OnTouched(contact);
}

}  // namespace game
