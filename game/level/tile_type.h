// The tile vocabulary of the game: every id an authored map may hold and every kind of thing the
// occupancy grid records at run time. A value is a tile id as the map reader computes it (the
// layer's tileset offset plus the tile's id within its tileset). Several names share one value;
// ids without a name are still valid tile ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class TileType : int32_t {
    // Nothing; also the empty overlay of a block.
    Blank = 0,

    // The hero's start.
    CharacterSpawn = 8,
    // The hidden exit: only taken together with a soft block in the same cell.
    LevelExit = 9,

    // Floor and decoration, copied to the background layer.
    Forest_BG_1 = 1,
    Forest_BG_2 = 37,
    Forest_BG_3 = 38,
    River = 52,
    CandyBackground1 = 30,
    CandyBackground2 = 31,
    CandyBackground3 = 32,
    CandyBackground4 = 33,
    Lava_BG_1 = 40,
    Lava_BG_2 = 41,
    Ice_BG_1 = 60,
    Ice_BG_2 = 61,
    Ice_BG_3 = 63,

    // Soft blocks: destroyable, may drop a booster.
    Forest_SoftBlock_1 = 2,
    Forest_SoftBlock_2 = 39,
    Forest_SoftBlock_3 = 49,
    Lava_SoftBlock_1 = 43,
    Ice_SoftBlock_1 = 73,
    Galaxy_SoftBlock_1 = 122,

    // Hard blocks: indestructible, one cell.
    NoEntry = 19,
    Forest_HardBlock_1 = 3,
    Forest_HardBlock_2 = 48,
    Platform_TopLeft = 4,
    Platform_TopMid = 5,
    Platform_TopRight = 6,
    Platform_MidLeft = 14,
    Platform_MidRight = 16,
    Platform_BottomLeft = 24,
    Platform_BottomMid = 25,
    Platform_BottomRight = 26,
    Lava_HardBlock_1 = 42,
    Lava_HardBlock_2 = 45,
    Lava_HardBlock_3 = 46,
    Lava_Platform_TopLeft = 67,
    Lava_Platform_TopMid = 68,
    Lava_Platform_TopRight = 69,
    Lava_Platform_MidLeft = 77,
    Lava_Platform_MidRight = 79,
    Lava_Platform_BottomLeft = 87,
    Lava_Platform_BottomMid = 88,
    Lava_Platform_BottomRight = 89,
    Dark_Platform_TopLeft = 97,
    Dark_Platform_TopMid = 98,
    Dark_Platform_TopRight = 99,
    Dark_Platform_MidLeft = 107,
    Dark_Platform_MidRight = 109,
    Dark_Platform_BottomLeft = 117,
    Dark_Platform_BottomMid = 118,
    Dark_Platform_BottomRight = 119,
    Ice_HardBlock_1 = 62,
    Ice_HardBlock_2 = 70,
    Ice_HardBlock_3 = 71,
    Ice_HardBlock_4 = 72,
    Ice_HardBlock_5 = 80,
    Ice_HardBlock_6 = 81,
    Ice_HardBlock_7 = 82,
    Galaxy_HardBlock_1 = 90,
    Galaxy_HardBlock_2 = 100,
    Galaxy_HardBlock_3 = 110,
    Galaxy_HardBlock_4 = 120,
    Galaxy_HardBlock_5 = 121,
    Galaxy_HardBlock_6 = 111,
    Galaxy_HardBlock_7 = 112,
    Galaxy_HardBlock_8 = 113,

    // Drawn over a hard block in the same cell.
    Ice_Tree = 74,

    // Indestructible 4 by 2 block.
    Forest_Statue = 11,

    // Passable 2 by 1 stairs; their right halves (13, 96, 106) are consumed without making anything.
    Platform_Stair = 12,
    Lava_Stair = 95,
    Dark_Lava_Stair = 105,

    // Passable one-cell bridges drawn above the floor.
    Bridge_Horizontal = 58,
    Bridge_Vertical = 59,
    Lava_Bridge_1 = 34,
    Lava_Bridge_2 = 35,
    Lava_Bridge_3 = 36,
    Lava_Bridge_4 = 44,
    Ice_Bridge_Horizontal = 65,
    Ice_Bridge_Vertical = 66,

    // Monsters.
    Monster_MushRoom = 180,
    Monster_Bee = 181,
    Monster_GreenJelly = 182,
    Monster_Coin = 183,
    Monster_Pacman = 184,
    Monster_Bat = 185,
    Monster_YellowFire = 186,
    Monster_Bomb = 187,
    Monster_Snow = 188,
    Monster_BlueFire = 189,
    Monster_Penguin = 170,
    Monster_Robot = 171,
    Monster_OrangeJelly = 172,
    Monster_Squid = 173,

    // Bosses.
    Boss_Forest = 190,
    Boss_Lava = 191,
    Boss_Ice = 192,
    Boss_Galaxy = 193,

    // A boss wall in a map and a bomb in the occupancy grid share one value.
    Boss_Wall = 123,
    Bomb = 123,

    // Recorded only by the map manager at run time.
    BombFire = 124,
    Booster = 125,
    StartReserved = 126,

    // Named, but no handler takes them: they are left over and reported.
    CandyHardBlock1 = 20,
    CandySoftBlock1 = 21,
    CandyHardBlock2 = 22,
    CandySoftBlock2 = 23,

    // Plain names by number.
    Tile_1 = 1,
    Tile_2 = 2,
    Tile_3 = 3,
    Tile_4 = 4,
    Tile_5 = 5,
    Tile_6 = 6,
    Tile_11 = 11,
    Tile_12 = 12,
    Tile_13 = 13,
    Tile_14 = 14,
    Tile_16 = 16,
    Tile_19 = 19,
    Tile_24 = 24,
    Tile_25 = 25,
    Tile_26 = 26,
    Tile_34 = 34,
    Tile_35 = 35,
    Tile_36 = 36,
    Tile_37 = 37,
    Tile_38 = 38,
    Tile_39 = 39,
    Tile_42 = 42,
    Tile_43 = 43,
    Tile_44 = 44,
    Tile_45 = 45,
    Tile_46 = 46,
    Tile_48 = 48,
    Tile_49 = 49,
    Tile_58 = 58,
    Tile_59 = 59,
    Tile_60 = 60,
    Tile_61 = 61,
    Tile_62 = 62,
    Tile_65 = 65,
    Tile_66 = 66,
    Tile_67 = 67,
    Tile_68 = 68,
    Tile_69 = 69,
    Tile_70 = 70,
    Tile_71 = 71,
    Tile_72 = 72,
    Tile_73 = 73,
    Tile_74 = 74,
    Tile_77 = 77,
    Tile_79 = 79,
    Tile_80 = 80,
    Tile_81 = 81,
    Tile_82 = 82,
    Tile_87 = 87,
    Tile_88 = 88,
    Tile_89 = 89,
    Tile_90 = 90,
    Tile_95 = 95,
    Tile_96 = 96,
    Tile_97 = 97,
    Tile_98 = 98,
    Tile_99 = 99,
    Tile_100 = 100,
    Tile_105 = 105,
    Tile_106 = 106,
    Tile_107 = 107,
    Tile_109 = 109,
    Tile_110 = 110,
    Tile_111 = 111,
    Tile_112 = 112,
    Tile_113 = 113,
    Tile_115 = 115,
    Tile_117 = 117,
    Tile_118 = 118,
    Tile_119 = 119,
    Tile_120 = 120,
    Tile_121 = 121,
    Tile_122 = 122,
    Tile_123 = 123,
    Tile_180 = 180,
    Tile_181 = 181,
    Tile_182 = 182,
    Tile_183 = 183,
    Tile_184 = 184,
    Tile_185 = 185,
    Tile_186 = 186,
    Tile_187 = 187,
    Tile_190 = 190,
    Tile_191 = 191,
    Tile_192 = 192,
    Tile_193 = 193,
};

/// The id as a plain number.
constexpr int32_t ToTileId(TileType type) {
    return static_cast<int32_t>(type);
}

/// The name a message should use for a value: the role name for values that have one (the first
/// listed where several share a value, so 123 reads "Boss_Wall"), else the plain "Tile_N" name,
/// else the number itself ("57").
std::string TileTypeName(TileType type);

/// The value a name stands for, any of the names above; nothing for an unknown name.
std::optional<TileType> TileTypeFromName(std::string_view name);

}  // namespace game
