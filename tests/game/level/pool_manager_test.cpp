/*
 * Covers how entities are made, handed out and taken back. The creator needs both a template and a
 * factory for a class, and the pool manager keeps a pool for each class on top of it, reusing
 * inactive objects before asking for new ones. The first tests work through a CoreWorld and its
 * crates; the later ones build a creator from templates written in place, so that a single missing
 * or wrong part can be tried alone.
 */
#include "game/level/pool_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level_core_world.h"

namespace game::coretest {
namespace {

TEST(DefaultPoolManagerTest, AKilledEntityIsTheNextOneHandedOutAgain) {
    CoreWorld world;
    Crate& first = world.Make("first");
    Crate& second = world.Make("second");
    first.Kill();
    second.Kill();

    // The most recently returned object comes back first, alive and active.
    Crate& reused = world.Make("reused");
    // The inactive objects behave as a stack: first was killed before second, so second comes out
    // now and first on the following call.
    EXPECT_EQ(&reused, &second);
    EXPECT_TRUE(reused.IsAlive());
    EXPECT_TRUE(reused.GetNode().IsActiveSelf());
    EXPECT_EQ(&world.Make("again"), &first);

    const ComponentPool<Entity>* pool = world.pools->FindPool(EntityClass::Of<Crate>());
    ASSERT_NE(pool, nullptr);
    // Both crates are out again and four calls to Make needed only two objects.
    EXPECT_EQ(pool->ActiveCount(), 2u);
    EXPECT_EQ(pool->InactiveCount(), 0u);
    // A derived class has a pool of its own.
    EXPECT_EQ(world.pools->FindPool(EntityClass::Of<HeavyCrate>()), nullptr);
}

TEST(DefaultPoolManagerTest, RefusesObjectsItDidNotHandOutOrAlreadyTookBack) {
    CoreWorld world;
    // Attached straight to a node, so the pool manager never handed this object out. Destroy must
    // answer false instead of adopting it.
    Crate& crate = world.Make("crate");
    // No pool for this class yet.
    HeavyCrate& stray = world.Scene().CreateNode().AddBehaviour<HeavyCrate>();
    EXPECT_FALSE(world.pools->Destroy(stray));

    EXPECT_TRUE(world.pools->Destroy(crate));
    EXPECT_FALSE(crate.GetNode().IsActiveSelf());
    // Taking it twice would put it on the inactive list twice and hand it out to two owners.
    EXPECT_FALSE(world.pools->Destroy(crate));
    EXPECT_EQ(world.pools->FindPool(EntityClass::Of<Crate>())->InactiveCount(), 1u);
}

TEST(ComponentPoolTest, RemovingFromTheMiddleKeepsTheOthersReturnable) {
    CoreWorld world;
    Crate& a = world.Make("a");
    Crate& b = world.Make("b");
    Crate& c = world.Make("c");
    // The first, the last and then the remaining crate go back, so the active list changes around
    // b before its turn. If removing one entry left the pool with a stale position for another, a
    // later Destroy would be refused or would take out the wrong crate.
    EXPECT_TRUE(world.pools->Destroy(a));
    EXPECT_TRUE(world.pools->Destroy(c));
    EXPECT_TRUE(world.pools->Destroy(b));
    const ComponentPool<Entity>* pool = world.pools->FindPool(EntityClass::Of<Crate>());
    EXPECT_EQ(pool->ActiveCount(), 0u);
    EXPECT_EQ(pool->InactiveCount(), 3u);
}

TEST(DefaultPoolManagerTest, ReadyObjectsAreMadeBeforePlayAndHandedOutWithoutMakingMore) {
    engine::Scene scene("ReadyTest");
    engine::Node& parent = scene.CreateNode();
    std::vector<EntityTemplate> templates;
    templates.emplace_back("Crate", JsonReader("test", nlohmann::json::parse(R"({"pool": {"ready": 3}})")));
    templates.emplace_back("HeavyCrate", JsonReader("test", nlohmann::json::object()));
    auto creator = std::make_shared<DefaultEntityCreator>(EntityTemplates(std::move(templates)), parent);
    creator->Register<Crate>();
    creator->Register<HeavyCrate>();
    const auto counts = creator->ReadyCounts();
    // HeavyCrate is registered too, but its template asks for no ready objects, so it is left out
    // of the counts altogether.
    ASSERT_EQ(counts.size(), 1u);
    // Classes are compared by address, which relies on EntityClass::Of returning the same object
    // for a class each time.
    EXPECT_EQ(counts[0].first, &EntityClass::Of<Crate>());
    EXPECT_EQ(counts[0].second, 3u);

    DefaultPoolManager pools(creator);
    pools.MakeReady();
    // This pointer is read again after more calls to Create and MakeReady, so the pool has to stay
    // at the same address while the manager is used.
    const ComponentPool<Entity>* pool = pools.FindPool(EntityClass::Of<Crate>());
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->InactiveCount(), 3u);
    ASSERT_EQ(parent.ChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(parent.ChildAt(i).IsActiveSelf());
    }

    // Three at once come from the ready ones; making ready again (a replay) adds nothing.
    for (int i = 0; i < 3; ++i) {
        pools.Create(EntityClass::Of<Crate>());
    }
    // All three crates are active and none is waiting here. Counting only the waiting ones would
    // make three more and give 6 children; the active ones have to count towards the ready number
    // as well.
    pools.MakeReady();
    EXPECT_EQ(parent.ChildCount(), 3u);
    EXPECT_EQ(pool->ActiveCount(), 3u);
    // With the ready objects used up, a further request still succeeds by making a fourth.
    pools.Create(EntityClass::Of<Crate>());
    EXPECT_EQ(parent.ChildCount(), 4u);
}

TEST(DefaultEntityCreatorTest, ANegativeReadyCountNamesItsField) {
    engine::Scene scene("ReadyTest");
    std::vector<EntityTemplate> templates;
    templates.emplace_back("Crate",
                           JsonReader("entities.json", nlohmann::json::parse(R"({"pool": {"ready": -1}})")));
    DefaultEntityCreator creator(EntityTemplates(std::move(templates)), scene.CreateNode());
    creator.Register<Crate>();
    // Building the creator and registering the class stand outside the try: the bad number is to
    // be refused when the counts are read, with an error naming both the source and the field.
    try {
        creator.ReadyCounts();
        FAIL() << "took a negative count";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("entities.json"));
        EXPECT_THAT(error.what(), testing::HasSubstr("ready"));
    }
}

TEST(DefaultEntityCreatorTest, NamesTheClassThatCannotBeMade) {
    engine::Scene scene("CreatorTest");
    engine::Node& parent = scene.CreateNode();
    // The second argument is where the templates came from; it is there for the message, which
    // ends with it. The factory is registered, so the template is the only thing missing, and the
    // second half of the test turns this round.
    DefaultEntityCreator noTemplates(EntityTemplates({}, "Prefabs/entities"), parent);
    noTemplates.Register<Crate>();
    try {
        noTemplates.Create<Crate>();
        FAIL() << "made a crate without a template";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No entity template for class Crate in Prefabs/entities");
    }

    std::vector<EntityTemplate> templates;
    templates.emplace_back("Crate", JsonReader("test", nlohmann::json::object()));
    DefaultEntityCreator noFactory(EntityTemplates(std::move(templates)), parent);
    try {
        noFactory.Create<Crate>();
        FAIL() << "made a crate without a factory";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No entity factory for class Crate");
    }
    // The failed attempts left no half-made objects behind.
    EXPECT_EQ(parent.ChildCount(), 0u);
}

TEST(DefaultEntityCreatorTest, RefusesAFactoryThatMakesAnotherClass) {
    engine::Scene scene("CreatorTest");
    engine::Node& parent = scene.CreateNode();
    std::vector<EntityTemplate> templates;
    templates.emplace_back("Crate", JsonReader("test", nlohmann::json::object()));
    DefaultEntityCreator creator(EntityTemplates(std::move(templates)), parent);
    // HeavyCrate derives from Crate, so the returned reference would pass as a Crate. It must be
    // refused all the same, since pools are kept by exact class and the object would end up in the
    // wrong one.
    creator.RegisterFactory(
        EntityClass::Of<Crate>(),
        [](engine::Node& node, const EntityTemplate&) -> Entity& { return node.AddBehaviour<HeavyCrate>(); });
    EXPECT_THROW(creator.Create<Crate>(), std::runtime_error);
    // The factory had already put a behaviour on the node it was given, so the creator has to
    // remove that node when it refuses the result.
    EXPECT_EQ(parent.ChildCount(), 0u);
}

// A class without a template fails only when something first tries to create it, which could be in
// the middle of play. Checking the shipped asset by name finds the gap here; a new entity class
// belongs in this list.
TEST(DefaultEntityCreatorTest, ShippedTemplatesCoverEveryClassTheLevelMakes) {
    const SourceAssets assets;
    const EntityTemplates templates = EntityTemplates::LoadAsset("Prefabs/entities");
    for (const char* name : {"BackgroundTilemap", "Character", "CharacterDie", "Bomb", "BombFire", "Block",
                             "BoosterBlock", "LevelExit", "Monster", "MonsterDie", "Boss", "BossDie"}) {
        EXPECT_NE(templates.Find(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace game::coretest
