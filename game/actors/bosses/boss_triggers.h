// The contact shapes of one boss kind: its body triggers, which speak for the boss, and its weapon
// triggers, which speak for the kind's BossWeapon. A boss holds one set per kind and switches on
// only the set of its own kind. The body shapes are in the level's physics world while the set is
// on; the weapon shapes only while the boss is attacking, since that is when the weapon reaches out.
//
// Authored in the boss template:
//     "triggers": [{"skin": "BossForest",
//                   "bodies": [{"shape": "Circle", "radius": 0.8}],
//                   "weapons": [{"shape": "Box", "size": [2.6, 0.6], "offset": [0, -0.4]}]}]
#pragma once

#include <vector>

#include "game/level/json_reader.h"
#include "game/level/monster_skin.h"
#include "platform/engine/physics/physics_body.h"
#include "platform/engine/physics/physics_collider.h"
#include "platform/engine/physics/physics_types.h"

namespace engine {
class Node;
}

namespace game {

class Boss;
class BossWeapon;
class TriggerEntity;

class BossTriggers {
  public:
    /// The authored shapes of one kind.
    struct Config {
        MonsterSkin Skin = MonsterSkin::BossForest;
        std::vector<engine::ColliderShape> Bodies;
        std::vector<engine::ColliderShape> Weapons;
    };

    /// Reads the "triggers" list of a boss template (none when missing); errors name the file and
    /// the field.
    static std::vector<Config> ReadConfigs(const JsonReader& data);

    /// Makes the relays and the weapon on children of `node` (the boss's node).
    BossTriggers(engine::Node& node, Config config);
    BossTriggers(const BossTriggers&) = delete;
    BossTriggers& operator=(const BossTriggers&) = delete;

    MonsterSkin Skin() const { return _config.Skin; }
    /// Makes `owner` the owner of every body trigger and the weapon the owner of every weapon
    /// trigger.
    void SetOwner(Boss* owner);
    Boss* Owner() const { return _owner; }
    const std::vector<TriggerEntity*>& Bodies() const { return _bodies; }
    const std::vector<TriggerEntity*>& Weapons() const { return _weapons; }
    BossWeapon& Weapon() const { return *_weapon; }

    /// Puts the body shapes on `body` as sensors on `layer`. Nothing when already on.
    void SwitchOn(const engine::PhysicsBody& body, int layer);
    /// Takes every shape (bodies and weapons) out of the world; their contacts end.
    void SwitchOff();
    bool IsOn() const { return _body.IsValid(); }
    /// Puts the weapon shapes in (or takes them out of) the world; only while the set is on.
    void SetWeaponsOn(bool on);
    bool AreWeaponsOn() const { return !_weaponColliders.empty(); }
    /// Moves every shape of the set to `layer`.
    void SetLayer(int layer);
    /// The shapes in the world now (bodies first).
    std::vector<engine::PhysicsCollider> Colliders() const;

  private:
    Config _config;
    Boss* _owner = nullptr;
    std::vector<TriggerEntity*> _bodies;
    std::vector<TriggerEntity*> _weapons;
    BossWeapon* _weapon = nullptr;
    engine::PhysicsBody _body;
    int _layer = 0;
    std::vector<engine::PhysicsCollider> _bodyColliders;
    std::vector<engine::PhysicsCollider> _weaponColliders;
};

}  // namespace game
