// The animation files are the contract between the art and the renderers: these tests fail when a
// file stops loading, names a picture that is not in the built atlases, lacks a skin or animation
// the game plays, or lets one skin show another skin's parts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/animation/skeleton_data.h"
#include "tests/assets/built_atlases.h"

namespace {

namespace fs = std::filesystem;
using boomgrid_test::BuiltAtlases;
using Json = nlohmann::ordered_json;

// The name may include subfolders, as the relative paths in the first test can.
fs::path AnimationFile(const std::string& name) {
    return fs::path(BOOMGRID_ASSET_DIR) / "Animations" / name;
}

// A missing file leaves the stream unreadable and parse throws, so the caller asserts that the
// file exists first.
Json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return Json::parse(in);
}

const std::vector<std::string> kHeroSkins = {"Zoro",   "Helmer", "Serena", "Artemis",
                                             "Louisa", "Oriana", "Barnaby"};
const std::vector<std::string> kBombSkins = {"Bomb Basic", "Bomb DauLau", "Bomb Tim",     "Bomb Vit",
                                             "Bomb Heo",   "Bomb Ice",    "Bomb Rainbow", "Bomb Ech"};
// Each name serves as the skin, as the start of the animation names and as the folder in
// "Monsters/NAME/", so the art has to spell it the same way in all three places.
const std::vector<std::string> kMonsters = {"MushRoom", "Bee",        "GreenJelly",  "Coin", "Pacman",
                                            "Bat",      "YellowFire", "Bomb",        "Snow", "BlueFire",
                                            "Penguin",  "Robot",      "OrangeJelly", "Squid"};
const std::vector<std::string> kBosses = {"BossForest", "BossGalaxy", "BossFire", "BossIce"};

// Every picture name a skeleton file can draw: setup attachments, skin swaps, attachment keys.
std::set<std::string> NamedSprites(const Json& file) {
    // A set, so a picture used by many skins or keys is looked up in the atlases once per file.
    std::set<std::string> names;
    for (const Json& slot : file.at("slots")) {
        if (slot.contains("attachment") && slot["attachment"].is_string()) {
            names.insert(slot["attachment"]);
        }
    }
    for (const auto& [skin, swaps] : file.at("skins").items()) {
        for (const auto& [slot, swap] : swaps.items()) {
            // A swap is either one picture for the slot or a map from one picture to another. In a
            // map only the replacement is collected: {"a": "b"} adds "b", while "a" counts only if
            // a setup slot or an attachment key names it.
            if (swap.is_string()) {
                names.insert(swap.get<std::string>());
            } else {
                for (const auto& [from, to] : swap.items()) {
                    names.insert(to.get<std::string>());
                }
            }
        }
    }
    for (const auto& [name, animation] : file.at("animations").items()) {
        if (!animation.contains("slots")) {
            continue;
        }
        for (const auto& [slot, timeline] : animation["slots"].items()) {
            if (!timeline.contains("attachment")) {
                continue;
            }
            for (const Json& key : timeline["attachment"]) {
                // A key whose name is not a string, such as null, names no picture and has nothing
                // to look up.
                if (key.at("name").is_string()) {
                    names.insert(key["name"]);
                }
            }
        }
    }
    return names;
}

// The sprites a pose draws `time` seconds into an animation.
std::vector<std::string> Drawn(const std::shared_ptr<const engine::SkeletonData>& data,
                               const std::string& skin, const std::string& animation, float time) {
    // Each call starts from a fresh pose, so no skin or time carries over from an earlier check.
    // The sprite names are copied into strings because the pose ends with this function.
    engine::SkeletonAnimation pose(data);
    pose.SetSkin(skin);
    pose.Play(animation, true);
    pose.Update(time);
    std::vector<std::string> sprites;
    for (const engine::SkeletonDrawItem& item : pose.Pose()) {
        sprites.emplace_back(item.sprite);
    }
    return sprites;
}

TEST(AnimationContent, EveryFileLoadsAndNamesOnlyPicturesOfTheBuiltAtlases) {
    // Stops here with one clear message; with no atlases loaded, each sprite lookup below would
    // fail on its own.
    ASSERT_FALSE(BuiltAtlases::Get().Empty()) << "no atlases in " << BOOMGRID_ASSET_DIR;
    // The sources say which files there are (a build folder may still hold copies of removed ones);
    // the built copies are what the game reads.
    const fs::path sources = fs::path(BOOMGRID_SOURCE_DIR) / "assets" / "Animations";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++files;
        // Keeps the path below the source folder, so "x/y.json" there is expected at "x/y.json" in
        // the built Animations folder.
        const fs::path built = AnimationFile(fs::relative(entry.path(), sources).string());
        SCOPED_TRACE(built.string());
        ASSERT_TRUE(fs::exists(built));
        EXPECT_NO_THROW(engine::SkeletonData::LoadFile(built));
        // Reads the names from the raw JSON instead of from poses, so pictures in skins or
        // animations that no other test plays are checked too.
        for (const std::string& sprite : NamedSprites(ReadJson(built))) {
            EXPECT_TRUE(BuiltAtlases::Get().Find(sprite)) << "no sprite \"" << sprite << "\" in the atlases";
        }
    }
    // Without the count, a source folder with no animation files would pass without checking
    // anything.
    EXPECT_GT(files, 0);
}

TEST(AnimationContent, HeroWearsEverySkinInEveryAnimationTheRendererPlays) {
    const auto data = engine::SkeletonData::LoadFile(AnimationFile("hero.json"));
    // Three animations without a facing plus four states in three facings make 15 names, from
    // "hurt" to "red down".
    std::vector<std::string> animations = {"hurt", "jumping", "die"};
    for (const char* state : {"idle", "walk", "blink", "red"}) {
        for (const char* facing : {"side", "up", "down"}) {
            animations.push_back(fmt::format("{} {}", state, facing));
        }
    }
    // Expectations rather than assertions, so one run reports all the missing animations.
    for (const std::string& animation : animations) {
        EXPECT_NE(data->FindAnimation(animation), nullptr) << animation;
    }
    for (const std::string& skin : kHeroSkins) {
        ASSERT_NE(data->FindSkin(skin), nullptr) << skin;
        if (skin == "Zoro") {
            continue;  // the setup pose wears Zoro
        }
        // A part the skin forgot to swap would show Zoro's clothes on another hero.
        for (const std::string& animation : animations) {
            // Already reported above; skipping it keeps Drawn from playing an animation the file
            // lacks.
            if (data->FindAnimation(animation) == nullptr) {
                continue;
            }
            // Samples a single moment, 0.1 seconds in, so a Zoro part shown only at another time
            // is not noticed here.
            for (const std::string& sprite : Drawn(data, skin, animation, 0.1f)) {
                EXPECT_EQ(sprite.find("Hero/Zoro/"), std::string::npos)
                    << skin << " in " << animation << ": " << sprite;
            }
        }
    }
}

TEST(AnimationContent, BombHasItsLoopTheHurryLoopAndEightSkinsOfTheirOwn) {
    const auto data = engine::SkeletonData::LoadFile(AnimationFile("bomb.json"));
    ASSERT_NE(data->FindAnimation("Bomb"), nullptr);
    ASSERT_NE(data->FindAnimation("Bomb Hurry"), nullptr);
    for (const std::string& skin : kBombSkins) {
        ASSERT_NE(data->FindSkin(skin), nullptr) << skin;
        // The one skin that may draw from "Items/Bomb/Default/"; the other seven must replace each
        // of those pictures.
        if (skin == "Bomb Basic") {
            continue;
        }
        // Only the first frame of "Bomb" is compared. For "Bomb Hurry" the test asks no more than
        // that it exists.
        for (const std::string& sprite : Drawn(data, skin, "Bomb", 0.0f)) {
            EXPECT_EQ(sprite.find("Items/Bomb/Default/"), std::string::npos) << skin << ": " << sprite;
        }
    }
}

TEST(AnimationContent, EveryMonsterMovesAndDiesFacingEachWayShowingOnlyItsOwnParts) {
    const auto data = engine::SkeletonData::LoadFile(AnimationFile("monsters.json"));
    for (const std::string& monster : kMonsters) {
        ASSERT_NE(data->FindSkin(monster), nullptr) << monster;
        for (const char* action : {"move", "die"}) {
            for (const char* facing : {"side", "up", "down"}) {
                const std::string animation = fmt::format("{} {} {}", monster, action, facing);
                // An assertion, because Drawn needs the animation; the first missing one ends the
                // whole test, and the monsters after it go unchecked.
                ASSERT_NE(data->FindAnimation(animation), nullptr) << animation;
                const std::vector<std::string> drawn = Drawn(data, monster, animation, 0.0f);
                // An empty list would pass the loop below without a single comparison, so it has
                // to fail here.
                EXPECT_FALSE(drawn.empty()) << animation << " draws nothing";
                for (const std::string& sprite : drawn) {
                    for (const std::string& other : kMonsters) {
                        if (other != monster) {
                            // rfind with position 0 matches only at the start of the name,
                            // returning 0 for a match and npos otherwise. The closing slash keeps
                            // a folder from matching a longer one that begins the same way.
                            // Pictures outside the other monsters' folders, such as shared parts,
                            // pass.
                            EXPECT_NE(sprite.rfind("Monsters/" + other + "/", 0), 0u)
                                << animation << " shows " << sprite;
                        }
                    }
                }
            }
        }
    }
}

TEST(AnimationContent, EveryBossHasItsAnimationsAndItsSummonOutlastsTheSummonDelay) {
    const auto data = engine::SkeletonData::LoadFile(AnimationFile("bosses.json"));
    // The summoned monster appears only if the boss is still summoning when the delay runs out.
    const struct {
        // A boss added to the game needs its own row here, with the delay its summon has to
        // outlast.
        const char* boss;
        float summonDelay;
    } bosses[] = {{"BossForest", 0.5f}, {"BossGalaxy", 1.0f}, {"BossFire", 0.5f}, {"BossIce", 1.3f}};
    for (const auto& b : bosses) {
        ASSERT_NE(data->FindSkin(b.boss), nullptr) << b.boss;
        for (const char* action : {"move", "die", "hit", "attack", "attack 2", "spawn"}) {
            const std::string animation = fmt::format("{} {}", b.boss, action);
            ASSERT_NE(data->FindAnimation(animation), nullptr) << animation;
            EXPECT_FALSE(Drawn(data, b.boss, animation, 0.0f).empty()) << animation << " draws nothing";
        }
        // Using the pointer unchecked relies on "spawn" being in the action list above, where a
        // missing animation ends the test. The comparison is strict: BossIce needs more than 1.3
        // seconds, and exactly 1.3 fails.
        EXPECT_GT(data->FindAnimation(fmt::format("{} spawn", b.boss))->duration, b.summonDelay) << b.boss;
    }
}

}  // namespace
