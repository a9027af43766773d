#pragma once
// The tile palette of the world: 90 positions, 81 of them holding a tile. A
// position gives the tile's picture (an entry of the game archive) and its
// flags; positions with equal flags differ only in the picture.

#include <cstdint>

#include "world/map.h"

inline constexpr int32_t TILE_PALETTE_SIZE = 90;
inline constexpr int32_t TILE_PALETTE_USED = 81;

inline constexpr TileEntry TILE_PALETTE[TILE_PALETTE_SIZE] = {
    {259, 0},  // 0
    {245, 8},  // 1
    {285, 18},  // 2
    {266, 33},  // 3
    {271, 0},  // 4
    {251, 0},  // 5
    {235, 0},  // 6
    {265, 0},  // 7
    {305, 0},  // 8
    {283, 4},  // 9
    {253, 0},  // 10
    {238, 8},  // 11
    {241, 0},  // 12
    {230, 0},  // 13
    {268, 33},  // 14
    {272, 4},  // 15
    {239, 4},  // 16
    {281, 4},  // 17
    {242, 4},  // 18
    {300, 4},  // 19
    {249, 4},  // 20
    {276, 4},  // 21
    {248, 4},  // 22
    {254, 128},  // 23
    {269, 128},  // 24
    {234, 128},  // 25
    {290, 128},  // 26
    {0, 0},  // 27: no tile
    {237, 128},  // 28
    {0, 0},  // 29: no tile
    {244, 128},  // 30
    {301, 128},  // 31
    {0, 0},  // 32: no tile
    {220, 128},  // 33
    {261, 128},  // 34
    {304, 128},  // 35
    {263, 128},  // 36
    {307, 128},  // 37
    {297, 0},  // 38
    {240, 65},  // 39
    {256, 0},  // 40
    {209, 0},  // 41
    {262, 0},  // 42
    {236, 128},  // 43
    {306, 128},  // 44
    {252, 0},  // 45
    {226, 1},  // 46
    {247, 1},  // 47
    {298, 1},  // 48
    {243, 1},  // 49
    {233, 1},  // 50
    {279, 1},  // 51
    {223, 1},  // 52
    {246, 128},  // 53
    {291, 1},  // 54
    {257, 1},  // 55
    {264, 1},  // 56
    {282, 128},  // 57
    {302, 1},  // 58
    {216, 1},  // 59
    {227, 128},  // 60
    {280, 1},  // 61
    {284, 1},  // 62
    {267, 1},  // 63
    {270, 65},  // 64
    {208, 1},  // 65
    {299, 1},  // 66
    {260, 0},  // 67
    {232, 1},  // 68
    {217, 0},  // 69
    {214, 1},  // 70
    {293, 1},  // 71
    {215, 1},  // 72
    {228, 1},  // 73
    {0, 0},  // 74: no tile
    {0, 0},  // 75: no tile
    {258, 1},  // 76
    {288, 1},  // 77
    {278, 1},  // 78
    {294, 1},  // 79
    {0, 0},  // 80: no tile
    {292, 1},  // 81
    {222, 1},  // 82
    {0, 0},  // 83: no tile
    {0, 0},  // 84: no tile
    {211, 1},  // 85
    {219, 1},  // 86
    {295, 1},  // 87
    {0, 0},  // 88: no tile
    {210, 1},  // 89
};

inline constexpr bool palette_position_used(int32_t position) {
  return position >= 0 && position < TILE_PALETTE_SIZE && TILE_PALETTE[position].picture != 0;
}

// The picture of a palette position as an index into the 100 tile pictures
// of the game archive (entries 208..307).
inline constexpr int32_t TILE_PICTURE_FIRST_ENTRY = 208;
inline constexpr int32_t TILE_PICTURE_COUNT = 100;

inline constexpr int32_t tile_picture_index(const TileEntry& entry) {
  return static_cast<int32_t>(entry.picture) - TILE_PICTURE_FIRST_ENTRY;
}

constexpr int32_t count_used_palette_positions() {
  int32_t n = 0;
  for (int32_t p = 0; p < TILE_PALETTE_SIZE; ++p) n += palette_position_used(p) ? 1 : 0;
  return n;
}
static_assert(count_used_palette_positions() == TILE_PALETTE_USED);
