/*
 * Turns authored shape lists into trigger entities and moves their colliders in and out of the
 * physics world. The constructor makes one trigger per shape, so index i means the same shape in
 * the configuration and in the trigger list. SwitchOn must come before SetWeaponsOn(true), which
 * needs the body it stored. Whether the set or its weapons are on is not kept in flags but read
 * from that body and from the list of weapon colliders.
 */
#include "game/actors/bosses/boss_triggers.h"

#include <optional>
#include <string>

#include "framework/core/record_fields.h"
#include "game/actors/body/actor_body.h"
#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/boss_weapon.h"
#include "game/level/trigger_entity.h"
#include "platform/engine/scene/node.h"

namespace game {

namespace {

/// The shapes of one list. Their layer is not authored: it follows the boss's abilities.
std::vector<engine::ColliderShape> ReadShapes(const JsonReader& entry, std::string_view field) {
    std::vector<engine::ColliderShape> shapes;
    // A missing list means a kind without such shapes, not an error.
    if (!entry.Has(field)) {
        return shapes;
    }
    for (const JsonReader& shape : entry.ObjectArray(field)) {
        nlohmann::json object = shape.Json();
        // Written into a copy of the entry, replacing any authored layer. It goes no further,
        // since only the shape of the result is kept and the real layer arrives with SwitchOn.
        object["layer"] = "Normal";
        shapes.push_back(
            ActorBody::ReadCollider(JsonReader(shape.Source(), std::move(object), shape.Path())).shape);
    }
    return shapes;
}

}  // namespace

std::vector<BossTriggers::Config> BossTriggers::ReadConfigs(const JsonReader& data) {
    std::vector<Config> configs;
    if (!data.Has("triggers")) {
        return configs;
    }
    for (const JsonReader& entry : data.ObjectArray("triggers")) {
        const std::optional<MonsterSkin> skin = brenvik::EnumValueOf<MonsterSkin>(entry.String("skin"));
        // Two mistakes end here: a name that is no skin at all, and a skin that belongs to an
        // ordinary monster.
        if (!skin || !MonsterSkinExtensions::IsBoss(*skin)) {
            entry.Fail("skin", "must name a boss kind");
        }
        configs.push_back(
            {.Skin = *skin, .Bodies = ReadShapes(entry, "bodies"), .Weapons = ReadShapes(entry, "weapons")});
    }
    return configs;
}

BossTriggers::BossTriggers(engine::Node& node, Config config) : _config(std::move(config)) {
    const std::string name{brenvik::EnumNameOf(_config.Skin).value_or("Boss")};
    engine::Node& root = node.CreateChild(name + " triggers");
    engine::Node& weaponNode = root.CreateChild("Weapon");
    _weapon = &weaponNode.AddBehaviour<BossWeapon>();
    for (size_t i = 0; i < _config.Bodies.size(); ++i) {
        _bodies.push_back(&root.AddBehaviour<TriggerEntity>());
    }
    for (size_t i = 0; i < _config.Weapons.size(); ++i) {
        TriggerEntity& weapon = weaponNode.AddBehaviour<TriggerEntity>();
        // Weapon triggers get their owner at once because the weapon is made here; body triggers
        // wait for SetOwner.
        weapon.SetOwner(_weapon);
        _weapons.push_back(&weapon);
    }
    _bodyColliders.reserve(_bodies.size());
    _weaponColliders.reserve(_weapons.size());
}

void BossTriggers::SetOwner(Boss* owner) {
    _owner = owner;
    for (TriggerEntity* body : _bodies) {
        body->SetOwner(owner);
    }
    for (TriggerEntity* weapon : _weapons) {
        weapon->SetOwner(_weapon);
    }
}

void BossTriggers::SwitchOn(const engine::PhysicsBody& body, int layer) {
    // An invalid body is refused because IsOn is read from the stored body.
    if (IsOn() || !body.IsValid()) {
        return;
    }
    _body = body;
    _layer = layer;
    for (size_t i = 0; i < _bodies.size(); ++i) {
        _bodyColliders.push_back(_body.AddCollider(
            {.shape = _config.Bodies[i], .layer = layer, .sensor = true, .owner = _bodies[i]}));
    }
}

void BossTriggers::SwitchOff() {
    SetWeaponsOn(false);
    for (const engine::PhysicsCollider& collider : _bodyColliders) {
        // A handle may have gone invalid before this point; it is then only dropped from the list.
        if (collider.IsValid()) {
            collider.Destroy();
        }
    }
    _bodyColliders.clear();
    _body = {};
}

void BossTriggers::SetWeaponsOn(bool on) {
    // A kind without weapon shapes always reads as off here, so switching it on falls through to a
    // loop that adds nothing.
    if (on == AreWeaponsOn()) {
        return;
    }
    if (!on) {
        for (const engine::PhysicsCollider& collider : _weaponColliders) {
            if (collider.IsValid()) {
                collider.Destroy();
            }
        }
        _weaponColliders.clear();
        return;
    }
    if (!IsOn() || !_body.IsValid()) {
        return;
    }
    for (size_t i = 0; i < _weapons.size(); ++i) {
        _weaponColliders.push_back(_body.AddCollider(
            {.shape = _config.Weapons[i], .layer = _layer, .sensor = true, .owner = _weapons[i]}));
    }
}

void BossTriggers::SetLayer(int layer) {
    // Kept even while the weapon shapes are out, so that a later SetWeaponsOn(true) adds them on
    // the current layer.
    _layer = layer;
    for (const auto* list : {&_bodyColliders, &_weaponColliders}) {
        for (const engine::PhysicsCollider& collider : *list) {
            if (collider.IsValid() && collider.Layer() != layer) {
                collider.SetLayer(layer);
            }
        }
    }
}

std::vector<engine::PhysicsCollider> BossTriggers::Colliders() const {
    std::vector<engine::PhysicsCollider> colliders = _bodyColliders;
    colliders.insert(colliders.end(), _weaponColliders.begin(), _weaponColliders.end());
    return colliders;
}

}  // namespace game
