/*
 * Holds the tile palettes of the four worlds and hands them out by id. Each Make function fills
 * one Theme, and fields it leaves alone keep their defaults of 0 or empty, which mean that the
 * world lacks that piece. ThemeFor builds the palettes once and returns references to them.
 */
#include "tools/levelgen/theme.h"

#include <stdexcept>

namespace levelgen {

namespace {

Theme MakeForest() {
    Theme theme;
    theme.Id = ThemeId::Forest;
    theme.Name = "forest";
    theme.Floors = {1, 37, 38};
    theme.Channel = 52;
    theme.SoftBlocks = {2, 39, 49};
    theme.Border = 3;
    theme.Pillars = {48, 3};
    theme.Walls = {3};
    // The pieces follow the field order of PlatformPieces, top row first: 4 is the top left, 14
    // and 16 are the left and right middle, 26 is the bottom right.
    theme.Platform = {4, 5, 6, 14, 16, 24, 25, 26};
    theme.StairLeft = 12;
    theme.StairRight = 13;
    theme.BridgesHorizontal = {58};
    theme.BridgesVertical = {59};
    theme.BossTile = 190;
    theme.Background = "Backgrounds/forest";
    return theme;
}

Theme MakeLava() {
    Theme theme;
    theme.Id = ThemeId::Lava;
    theme.Name = "lava";
    // The glowing 40 is the molten flow under the bridges, so the walkable floor is 41 alone.
    theme.Floors = {41};
    theme.Channel = 40;
    theme.SoftBlocks = {43};
    theme.Border = 42;
    theme.Pillars = {45, 42};
    theme.Walls = {46};
    theme.Platform = {67, 68, 69, 77, 79, 87, 88, 89};
    theme.StairLeft = 95;
    theme.StairRight = 96;
    theme.BridgesHorizontal = {34, 36};
    theme.BridgesVertical = {35, 44};
    theme.BossTile = 191;
    theme.Background = "Backgrounds/lava";
    return theme;
}

Theme MakeIce() {
    Theme theme;
    theme.Id = ThemeId::Ice;
    theme.Name = "ice";
    // The clear ice of 61 is the frozen water under the ice bridges.
    theme.Floors = {60, 63};
    theme.Channel = 61;
    theme.SoftBlocks = {73};
    theme.Border = 62;
    theme.Pillars = {70, 71, 72};
    theme.Walls = {80, 81, 82};
    // With no platform pieces and both stair ids left at 0, this world has neither, so its plans
    // shouldn't ask for them.
    theme.Platform = {};
    theme.BridgesHorizontal = {65};
    theme.BridgesVertical = {66};
    theme.HardOverlay = 74;
    theme.BossTile = 192;
    theme.Background = "Backgrounds/ice";
    return theme;
}

Theme MakeGalaxy() {
    Theme theme;
    theme.Id = ThemeId::Galaxy;
    theme.Name = "galaxy";
    // The galaxy has no floor of its own: the four candy backgrounds are drawn as a starfield.
    theme.Floors = {30, 31, 32, 33};
    // Channel stays 0 and both bridge lists stay empty, as this world has no channels.
    theme.SoftBlocks = {122};
    theme.Border = 90;
    theme.Pillars = {100, 110, 120};
    theme.Walls = {121, 111, 112, 113};
    theme.Platform = {97, 98, 99, 107, 109, 117, 118, 119};
    theme.StairLeft = 105;
    theme.StairRight = 106;
    theme.BossTile = 193;
    theme.Background = "Backgrounds/galaxy";
    return theme;
}

}  // namespace

const Theme& ThemeFor(ThemeId id) {
    // All four are built on the first call and live until the program ends, so callers may keep
    // the reference.
    static const Theme forest = MakeForest();
    static const Theme lava = MakeLava();
    static const Theme ice = MakeIce();
    static const Theme galaxy = MakeGalaxy();
    switch (id) {
        case ThemeId::Forest:
            return forest;
        case ThemeId::Lava:
            return lava;
        case ThemeId::Ice:
            return ice;
        case ThemeId::Galaxy:
            return galaxy;
    }
    // Reached only by a value cast from outside the enum.
    throw std::invalid_argument("id");
}

}  // namespace levelgen
