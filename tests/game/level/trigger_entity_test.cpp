/*
 * Checks how a touch between two things in a level becomes a game effect. Each relay stands for
 * the entity that owns it; when it is told of another relay, the classes of the two owners decide
 * which effect runs, and the effects object comes from the level of the relay that was called. A
 * recording fake notes the effect's name and both classes in argument order. The earlier tests
 * call Relay directly, while the last one lets a physics step do it.
 */
#include "game/level/trigger_entity.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/actors/blocks/level_exit.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/bosses/boss.h"
#include "game/actors/hero/character.h"
#include "game/actors/monsters/monster.h"
#include "game/level/level_manager.h"
#include "level_core_world.h"
#include "platform/engine/physics/physics_world.h"

namespace game::coretest {
namespace {

using ::testing::ElementsAre;

/// Records which effect ran with which pair; can be told to kill an owner when it runs.
class RecordingEffects : public ITriggerEffects {
  public:
    void CharacterTouchedMonster(Entity& a, Entity& b) override { Note("CharacterTouchedMonster", a, b); }
    void CharacterTouchedBombFire(Entity& a, Entity& b) override { Note("CharacterTouchedBombFire", a, b); }
    void CharacterTouchedLevelExit(Entity& a, Entity& b) override { Note("CharacterTouchedLevelExit", a, b); }
    void CharacterTouchedBoss(Entity& a, Entity& b) override { Note("CharacterTouchedBoss", a, b); }
    void CharacterTouchedBossWeapon(Entity& a, Entity& b) override {
        Note("CharacterTouchedBossWeapon", a, b);
    }
    void MonsterTouchedBomb(Entity& a, Entity& b) override { Note("MonsterTouchedBomb", a, b); }
    void MonsterTouchedBombFire(Entity& a, Entity& b) override { Note("MonsterTouchedBombFire", a, b); }
    void BossTouchedBombFire(Entity& a, Entity& b) override { Note("BossTouchedBombFire", a, b); }

    std::vector<std::string> calls;
    bool killSecond = false;

  private:
    void Note(const char* name, Entity& first, Entity& second) {
        // The class names are taken from the entities themselves, so a pair handed over in the
        // wrong order shows up in the log.
        calls.push_back(std::string(name) + "(" + first.Class().Name() + ", " + second.Class().Name() + ")");
        if (killSecond) {
            second.Kill();
        }
    }
};

/// A level whose contacts record what they do.
class TriggerEntityTest : public ::testing::Test {
  protected:
    TriggerEntityTest() { level.SetTriggerEffects(effects); }

    /// A bare entity of class T of `owner`'s level, with a relay owned by it, on its own node.
    template <class T>
    TriggerEntity& Relay(DefaultLevelManager* owner = nullptr) {
        engine::Node& node = scene.CreateNode();
        T& entity = node.AddBehaviour<T>();
        // A test can put the entity in another level; without an argument it joins the fixture's
        // level and so uses the recording effects.
        entity.SetLevelManager(owner != nullptr ? owner : &level);
        TriggerEntity& relay = node.AddBehaviour<TriggerEntity>();
        relay.SetOwner(&entity);
        return relay;
    }

    std::shared_ptr<RecordingEffects> effects = std::make_shared<RecordingEffects>();
    DefaultLevelManager level;
    // Declared after level, so it is destroyed before it: the entities on its nodes hold the
    // level's address.
    engine::Scene scene{"TriggerTest"};
};

TEST_F(TriggerEntityTest, RunsOnlyTheHandlersWhoseClassesMatchInTheirOrder) {
    struct Case {
        TriggerEntity* first;
        TriggerEntity* second;
        std::vector<std::string> calls;
    };
    TriggerEntity& hero = Relay<Character>();
    TriggerEntity& monster = Relay<Monster>();
    TriggerEntity& bomb = Relay<Bomb>();
    TriggerEntity& fire = Relay<BombFire>();
    TriggerEntity& exit = Relay<LevelExit>();
    TriggerEntity& boss = Relay<Boss>();
    // The order of a pair matters, because the first relay is the one that is called. Hero with
    // bomb and bomb with fire have no effect at all and must leave the log empty.
    const std::vector<Case> cases{
        {&hero, &monster, {"CharacterTouchedMonster(Character, Monster)"}},
        {&monster, &hero, {}},  // the hero's own relay runs that pair
        {&hero, &fire, {"CharacterTouchedBombFire(Character, BombFire)"}},
        {&hero, &exit, {"CharacterTouchedLevelExit(Character, LevelExit)"}},
        {&hero, &boss, {"CharacterTouchedBoss(Character, Boss)"}},
        {&monster, &bomb, {"MonsterTouchedBomb(Monster, Bomb)"}},
        {&monster, &fire, {"MonsterTouchedBombFire(Monster, BombFire)"}},
        {&boss, &fire, {"BossTouchedBombFire(Boss, BombFire)"}},
        {&hero, &bomb, {}},
        {&bomb, &fire, {}},
    };
    for (const Case& test : cases) {
        // All cases share one log, so without this a case would also see the calls of those before
        // it.
        effects->calls.clear();
        test.first->Relay(*test.second);
        EXPECT_EQ(effects->calls, test.calls);
    }
}

TEST_F(TriggerEntityTest, DeadOrMissingOwnersRunNothing) {
    TriggerEntity& hero = Relay<Character>();
    TriggerEntity& monster = Relay<Monster>();
    // Killed while out of the level, so that no entity manager is asked to remove it.
    monster.Owner()->SetLevelManager(nullptr);
    monster.Owner()->Kill();
    // Back in the level, so that being dead is the only thing left that can stop the effect.
    monster.Owner()->SetLevelManager(&level);
    hero.Relay(monster);
    // This relay never gets an owner. It is tried on both sides, since either missing owner has to
    // end the call early.
    TriggerEntity& unowned = scene.CreateNode().AddBehaviour<TriggerEntity>();
    hero.Relay(unowned);
    unowned.Relay(hero);
    EXPECT_TRUE(effects->calls.empty());
}

TEST_F(TriggerEntityTest, EachLevelRunsItsOwnEffectsAndALevelWithoutThemNothing) {
    auto otherEffects = std::make_shared<RecordingEffects>();
    DefaultLevelManager other;
    other.SetTriggerEffects(otherEffects);
    // No effects are set on this level, so its hero and monster match a handler but have nothing
    // to run it on.
    DefaultLevelManager bare;

    // Both entities are in the other level, so the call has to land in its log and leave the
    // fixture's empty.
    Relay<Character>(&other).Relay(Relay<Monster>(&other));
    Relay<Character>(&bare).Relay(Relay<Monster>(&bare));
    TriggerEntity& unregistered = Relay<Character>();
    // Only the hero loses its level; the monster stays in the fixture's. The log still has to stay
    // empty, so the effects of the touched entity's level do not step in.
    unregistered.Owner()->SetLevelManager(nullptr);
    unregistered.Relay(Relay<Monster>());

    EXPECT_TRUE(effects->calls.empty());
    EXPECT_THAT(otherEffects->calls, ElementsAre("CharacterTouchedMonster(Character, Monster)"));
}

TEST_F(TriggerEntityTest, ContactsOfTheLevelPhysicsReachTheRelaysAfterTheStep) {
    // This world only supplies the physics and its step. The relays belong to the fixture's level,
    // so their effects land in the fixture's log.
    CoreWorld world;
    engine::PhysicsWorld& physics = world.entities->Physics();
    const engine::PhysicsLayers& layers = physics.Layers();
    TriggerEntity& monster = Relay<Monster>();
    TriggerEntity& bomb = Relay<Bomb>();

    // A monster is a dynamic sensor moved by position; a bomb reports touches through its trigger.
    engine::PhysicsBody monsterBody = physics.CreateBody({engine::BodyType::Dynamic, {0.0f, 0.0f}});
    // The collider carries the relay's address, which is how a contact between two shapes finds
    // its way back to the entities.
    monsterBody.AddCollider({engine::CircleShape{0.35f}, layers.IndexOf("Normal"), true, &monster});
    engine::PhysicsBody bombBody = physics.CreateBody({engine::BodyType::Static, {3.0f, 0.0f}});
    bombBody.AddCollider({engine::BoxShape{{1.0f, 1.0f}}, layers.IndexOf("Trigger"), true, &bomb});

    // The circle reaches only to x 0.35 and the bomb is centred at 3, so this step has no contact
    // to report.
    world.entities->ProcessUpdate(0.02f);
    EXPECT_TRUE(effects->calls.empty());

    // From 2.6 the circle of radius 0.35 reaches x 2.95, well into the box around 3. Moving the
    // body does not run the effect by itself; the step that follows does.
    monsterBody.SetPosition({2.6f, 0.0f});
    world.entities->ProcessUpdate(0.02f);
    // There is exactly one entry although both colliders carry a relay: the pair has an effect
    // from the monster's side only.
    EXPECT_THAT(effects->calls, ElementsAre("MonsterTouchedBomb(Monster, Bomb)"));
}

}  // namespace
}  // namespace game::coretest
