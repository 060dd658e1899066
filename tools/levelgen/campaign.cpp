/*
 * Builds the list of level plans that the generator turns into maps. One function per world
 * appends its plans in playing order; each plan starts from a shared helper that fills in name,
 * size, seed, music and monsters, and then gets its decorations by hand. Positions are cells
 * counted from the bottom-left corner, with the border at 0. Nothing is checked here: a decoration
 * outside the field or a wall laid over a statue shows up only when the level is built.
 */
#include "tools/levelgen/campaign.h"

#include <string>
#include <utility>

namespace levelgen {

namespace {

/// A plan with the parts every level has; the caller adds the decorations.
LevelPlan Level(ThemeId world, int number, int32_t width, int32_t height, double density, float duration,
                std::vector<MonsterCount> drawn, std::vector<MonsterCount> random) {
    // Both tables are indexed by the ThemeId value, so their order has to follow the enum.
    static const char* const kWorldNames[] = {"forest", "lava", "ice", "galaxy"};
    static const char* const kMusic[] = {"Forest", "Lava", "Ice", "Galaxy"};
    const int world_index = static_cast<int>(world);
    LevelPlan plan;
    // The fixed zero suits one-digit numbers: the name "lava" with number 3 gives lava_03.
    plan.Name = std::string(kWorldNames[world_index]) + "_0" + std::to_string(number);
    plan.World = world;
    plan.Width = width;
    plan.Height = height;
    // The seed depends only on world and number, so editing or reordering other plans leaves this
    // map alone. World index 1 and number 3 give 7919 * (1 * 7 + 3) = 79190. A new kLevelsPerWorld
    // would reseed every world after the first.
    plan.Seed = static_cast<uint32_t>(7919 * (world_index * kLevelsPerWorld + number));
    plan.SoftDensity = density;
    plan.Duration = duration;
    // The builder puts drawn monsters on the map and needs a tile for each skin; random ones are
    // only listed in the level configuration.
    plan.Drawn = std::move(drawn);
    plan.Random = std::move(random);
    // Two tunes take turns on the ordinary levels; the boss level has its own.
    const std::string music = kMusic[world_index];
    // For Forest, level 2 gets Forest2, level 3 gets Forest1 and level 7 gets ForestBoss.
    plan.Bgm = number == kLevelsPerWorld ? music + "Boss" : music + (number % 2 == 1 ? "1" : "2");
    return plan;
}

void AddForest(std::vector<LevelPlan>& levels) {
    // Slow wanderers first; the first chaser (Bee) arrives once the player can bomb and run.
    LevelPlan first = Level(ThemeId::Forest, 1, 15, 11, 0.35, 150, {{"MushRoom", 1}}, {{"MushRoom", 2}});
    levels.push_back(first);

    LevelPlan statue =
        Level(ThemeId::Forest, 2, 17, 11, 0.40, 160, {{"MushRoom", 1}}, {{"MushRoom", 2}, {"Coin", 1}});
    // A statue is given by its bottom-left cell and covers 4 by 2 cells: here x 6 to 9 and y 4 to
    // 5, replacing the pillars at (6, 4) and (8, 4).
    statue.Statues = {{6, 4}};
    levels.push_back(statue);

    LevelPlan river = Level(ThemeId::Forest, 3, 17, 13, 0.40, 170, {{"MushRoom", 1}, {"Coin", 1}},
                            {{"MushRoom", 1}, {"Coin", 1}, {"Bat", 1}});
    // A vertical channel on column 8 from y 1 to 11, the full inside height, with bridges at y 3,
    // 7 and 11. On an even line the pillars at even positions stay as rocks and take no bridge, so
    // bridge positions have to be odd.
    river.Channels = {{true, 8, 1, 11, {3, 7, 11}}};
    levels.push_back(river);

    LevelPlan platforms = Level(ThemeId::Forest, 4, 19, 13, 0.45, 180, {{"Bat", 1}, {"Coin", 1}},
                                {{"Coin", 1}, {"Bat", 1}, {"Bee", 1}, {"MushRoom", 1}});
    // Position first, then width and height: {4, 6, 3, 2} fills x 4 to 6 and y 6 to 7.
    platforms.Platforms = {{4, 6, 3, 2}, {12, 6, 3, 2}};
    // Stairs take two cells side by side; {4, 5} covers (4, 5) and (5, 5), right under the lower
    // row of the first platform.
    platforms.Stairs = {{4, 5}, {13, 5}};
    levels.push_back(platforms);

    LevelPlan statues = Level(ThemeId::Forest, 5, 19, 13, 0.45, 190, {{"Bee", 1}, {"Bat", 1}},
                              {{"MushRoom", 2}, {"Bat", 1}, {"Bee", 1}});
    statues.Channels = {{false, 6, 1, 17, {3, 9, 15}}};
    statues.Statues = {{4, 8}, {12, 2}};
    levels.push_back(statues);

    LevelPlan mixed = Level(ThemeId::Forest, 6, 21, 13, 0.50, 200, {{"Pacman", 1}, {"Bee", 1}},
                            {{"Bat", 2}, {"Bee", 1}, {"Coin", 1}, {"MushRoom", 1}});
    mixed.Channels = {{true, 10, 1, 11, {1, 5, 9}}};
    mixed.Platforms = {{14, 8, 3, 2}};
    mixed.Stairs = {{15, 7}};
    mixed.Statues = {{3, 6}};
    // Start cell, length and direction: this wall covers x 13 to 15 on y 3.
    mixed.Walls = {{13, 3, 3, false}};
    levels.push_back(mixed);

    LevelPlan boss = Level(ThemeId::Forest, 7, 17, 13, 0.25, 180, {{"Bat", 1}}, {{"MushRoom", 2}});
    // Pillars stand where both coordinates are even, so an odd pair gives the boss the open cell
    // it needs. A boss level gets no exit.
    boss.Boss = CellPos{11, 7};
    levels.push_back(boss);
}

void AddLava(std::vector<LevelPlan>& levels) {
    // Bomb walkers (GreenJelly, YellowFire), the fast BlueFire, then the tough Bomb monster.
    LevelPlan walls =
        Level(ThemeId::Lava, 1, 17, 13, 0.40, 170, {{"Bat", 1}}, {{"MushRoom", 2}, {"Bat", 1}, {"Bee", 1}});
    // On an even row a wall of three replaces one pillar and fills the gaps beside it: {5, 8, 3,
    // false} joins the pillars at x 4 and 8 into one barrier.
    walls.Walls = {{5, 8, 3, false}, {9, 4, 3, false}};
    levels.push_back(walls);

    LevelPlan flow = Level(ThemeId::Lava, 2, 19, 13, 0.45, 180, {{"GreenJelly", 1}, {"Bat", 1}},
                           {{"Bat", 1}, {"Bee", 1}, {"GreenJelly", 1}});
    flow.Channels = {{true, 12, 1, 11, {3, 9}}};
    levels.push_back(flow);

    LevelPlan platforms = Level(ThemeId::Lava, 3, 19, 13, 0.45, 190, {{"YellowFire", 1}, {"Coin", 1}},
                                {{"Coin", 1}, {"GreenJelly", 1}, {"YellowFire", 1}, {"Bat", 1}});
    platforms.Platforms = {{4, 6, 3, 2}, {12, 8, 3, 2}, {10, 2, 2, 2}};
    platforms.Stairs = {{4, 5}, {12, 7}};
    levels.push_back(platforms);

    LevelPlan crossing = Level(ThemeId::Lava, 4, 21, 13, 0.45, 200, {{"BlueFire", 1}, {"YellowFire", 1}},
                               {{"Bat", 1}, {"YellowFire", 1}, {"BlueFire", 1}, {"MushRoom", 1}});
    crossing.Channels = {{false, 6, 1, 19, {5, 11, 17}}};
    // Single cells that close the gap between two pillars, such as (4, 8) and (4, 10). At length 1
    // the direction makes no difference.
    crossing.Walls = {{4, 9, 1, true}, {16, 3, 1, true}};
    levels.push_back(crossing);

    LevelPlan forge = Level(ThemeId::Lava, 5, 21, 13, 0.50, 225, {{"Bee", 1}, {"Pacman", 1}},
                            {{"Bee", 1}, {"BlueFire", 1}, {"Bomb", 1}, {"GreenJelly", 1}});
    forge.Channels = {{true, 10, 1, 11, {5, 11}}};
    forge.Platforms = {{6, 8, 3, 2}, {14, 2, 3, 2}};
    // The second stairs lie above their platform, whose upper row is y 3, and replace the pillar
    // at (16, 4).
    forge.Stairs = {{7, 7}, {15, 4}};
    levels.push_back(forge);

    LevelPlan rivers = Level(ThemeId::Lava, 6, 23, 13, 0.50, 235, {{"YellowFire", 1}, {"GreenJelly", 1}},
                             {{"YellowFire", 1}, {"BlueFire", 2}, {"Bomb", 2}});
    // The bridges are staggered, at y 3 and 9 on the first channel and y 1 and 7 on the second.
    rivers.Channels = {{true, 8, 1, 11, {3, 9}}, {true, 16, 1, 11, {1, 7}}};
    rivers.Platforms = {{11, 5, 2, 3}};
    rivers.Walls = {{3, 8, 3, false}};
    levels.push_back(rivers);

    LevelPlan boss = Level(ThemeId::Lava, 7, 19, 13, 0.25, 240, {{"YellowFire", 1}}, {{"BlueFire", 1}});
    boss.Boss = CellPos{13, 7};
    levels.push_back(boss);
}

void AddIce(std::vector<LevelPlan>& levels) {
    // Snow walks through soft blocks; Penguin and OrangeJelly breed more monsters.
    LevelPlan ridge =
        Level(ThemeId::Ice, 1, 19, 13, 0.40, 180, {{"Snow", 1}, {"Bat", 1}}, {{"Snow", 2}, {"Coin", 1}});
    ridge.Walls = {{7, 6, 5, false}};
    levels.push_back(ridge);

    LevelPlan water = Level(ThemeId::Ice, 2, 19, 13, 0.45, 190, {{"Penguin", 1}, {"Snow", 1}},
                            {{"Snow", 1}, {"BlueFire", 1}, {"Bat", 1}});
    water.Channels = {{true, 10, 1, 11, {3, 9}}};
    levels.push_back(water);

    LevelPlan walls = Level(ThemeId::Ice, 3, 21, 13, 0.45, 200, {{"OrangeJelly", 1}, {"Bee", 1}},
                            {{"Snow", 2}, {"Bee", 1}});
    // The first wall fills y 3 to 5 on column 6 and so links the pillars at y 2 and 6.
    walls.Walls = {{6, 3, 3, true}, {14, 7, 3, true}, {9, 8, 3, false}};
    levels.push_back(walls);

    LevelPlan crossing = Level(ThemeId::Ice, 4, 21, 13, 0.45, 225, {{"Penguin", 1}, {"BlueFire", 1}},
                               {{"OrangeJelly", 1}, {"BlueFire", 1}, {"GreenJelly", 1}});
    crossing.Channels = {{false, 6, 1, 19, {3, 9, 15}}};
    crossing.Walls = {{12, 9, 1, false}};
    levels.push_back(crossing);

    LevelPlan glacier = Level(ThemeId::Ice, 5, 23, 13, 0.50, 240, {{"YellowFire", 1}, {"Penguin", 1}},
                              {{"YellowFire", 1}, {"Bat", 1}, {"Snow", 1}, {"Bomb", 1}});
    glacier.Walls = {{5, 8, 3, false}, {15, 4, 3, false}, {10, 3, 3, true}, {18, 9, 1, true}};
    levels.push_back(glacier);

    LevelPlan lakes = Level(ThemeId::Ice, 6, 23, 13, 0.50, 250, {{"Penguin", 1}, {"OrangeJelly", 1}},
                            {{"BlueFire", 2}, {"Bomb", 1}, {"Snow", 1}, {"Bat", 1}});
    // The second channel starts at x 9, right beside the first one on column 8, so the two meet in
    // a T.
    lakes.Channels = {{true, 8, 1, 11, {5, 11}}, {false, 8, 9, 21, {13, 19}}};
    levels.push_back(lakes);

    LevelPlan boss = Level(ThemeId::Ice, 7, 19, 13, 0.25, 320, {{"Penguin", 1}}, {{"Snow", 1}});
    boss.Boss = CellPos{13, 7};
    levels.push_back(boss);
}

void AddGalaxy(std::vector<LevelPlan>& levels) {
    // The fast Robot and the Squid, which walks through soft blocks and bombs alike, then everything.
    LevelPlan platforms = Level(ThemeId::Galaxy, 1, 21, 13, 0.40, 190, {{"Robot", 1}, {"Coin", 1}},
                                {{"Robot", 1}, {"Coin", 1}, {"Bat", 1}});
    platforms.Platforms = {{6, 6, 3, 2}, {13, 4, 3, 2}};
    levels.push_back(platforms);

    LevelPlan walls = Level(ThemeId::Galaxy, 2, 21, 13, 0.45, 200, {{"Squid", 1}, {"Robot", 1}},
                            {{"Robot", 1}, {"BlueFire", 2}});
    // The two long walls mirror each other around column 10, the middle of a field 21 wide.
    walls.Walls = {{5, 6, 3, false}, {13, 6, 3, false}, {10, 3, 1, true}};
    levels.push_back(walls);

    LevelPlan stairs = Level(ThemeId::Galaxy, 3, 23, 13, 0.45, 210, {{"Squid", 1}, {"Pacman", 1}},
                             {{"Coin", 1}, {"Pacman", 1}, {"Robot", 1}, {"Snow", 1}});
    stairs.Platforms = {{5, 8, 3, 2}, {15, 2, 3, 2}, {11, 5, 2, 3}};
    stairs.Stairs = {{5, 7}, {16, 4}};
    levels.push_back(stairs);

    LevelPlan belts = Level(ThemeId::Galaxy, 4, 23, 13, 0.50, 220, {{"OrangeJelly", 1}, {"Robot", 1}},
                            {{"Bomb", 1}, {"Robot", 1}, {"YellowFire", 1}, {"MushRoom", 1}});
    // The vertical wall stands on an odd column, so it replaces no pillar and blocks part of an
    // open lane instead.
    belts.Walls = {{3, 8, 3, false}, {9, 4, 5, false}, {17, 7, 3, true}, {19, 3, 1, false}};
    levels.push_back(belts);

    LevelPlan station = Level(ThemeId::Galaxy, 5, 25, 13, 0.50, 245, {{"Squid", 1}, {"Penguin", 1}},
                              {{"Squid", 1}, {"Robot", 1}, {"GreenJelly", 2}});
    station.Platforms = {{4, 6, 3, 2}, {19, 6, 3, 2}, {11, 2, 3, 2}};
    station.Stairs = {{4, 5}, {20, 5}};
    station.Walls = {{11, 9, 3, false}};
    levels.push_back(station);

    LevelPlan fortress = Level(ThemeId::Galaxy, 6, 25, 13, 0.50, 260, {{"Squid", 1}, {"OrangeJelly", 1}},
                               {{"Bomb", 1}, {"Penguin", 1}, {"Robot", 1}, {"Coin", 1}});
    fortress.Platforms = {{7, 8, 2, 2}, {16, 2, 2, 2}, {12, 5, 2, 3}};
    fortress.Walls = {{3, 6, 3, false}, {19, 6, 3, false}};
    // These stairs touch the right edge of the first platform, at its upper row.
    fortress.Stairs = {{9, 9}};
    levels.push_back(fortress);

    // With no random monsters, the configuration lists just the boss skin.
    LevelPlan boss = Level(ThemeId::Galaxy, 7, 17, 11, 0.25, 380, {{"Robot", 1}}, {});
    boss.Boss = CellPos{11, 5};
    levels.push_back(boss);
}

}  // namespace

// The order of these calls is the playing order; it has no effect on the seeds.
std::vector<LevelPlan> Campaign() {
    std::vector<LevelPlan> levels;
    AddForest(levels);
    AddLava(levels);
    AddIce(levels);
    AddGalaxy(levels);
    return levels;
}

}  // namespace levelgen
