/*
 * Holds the links between the world's maps as constant tables and builds a map from one row of
 * them. A g_areas row gives an area's size, its outside tile, its exit rows with their count, and
 * its edge and way-out destinations. A caller turns an id into a row with find_area and hands it
 * to create_area_map, which adds the cells from find_map_grid and either calls g_area_map_maker or
 * makes a plain Map. The exit tables are reached only through g_areas. A link runs one way, so a
 * door that works both ways needs an entry on both sides.
 */
#include "world/areas.h"

#include "world/map_grids.h"

namespace {

// A row reads: destination map, x and y there, then x and y of the door in this map. In {14, 18,
// 37, 29, 4} the cell 18,37 fits map 14 (36 by 38) but not this one (40 by 20), whose door is at
// 29,4. The count beside EXITS_0 in g_areas is written by hand, so a row added or removed here
// must change that 4 too; a count too large would reach past the array.
constexpr MapExit EXITS_0[] = {
    {9, 3, 5, 8, 14},
    {14, 18, 37, 29, 4},
    {2, 30, 26, 8, 6},
    {10, 3, 1, 27, 14},
};
// No row leads back to map 0; that way is the edge exit of area 14, {0, 29, 4}, the same cell as
// the door in EXITS_0.
constexpr MapExit EXITS_14[] = {
    {155, 11, 8, 28, 28},
    {22, 7, 9, 8, 28},
    {16, 11, 1, 28, 8},
    {15, 5, 13, 22, 14},
};
// Mirrors the first row of EXITS_14 with the two cells swapped. Moving either end means changing
// both rows and the edge exit of area 155, which repeats 14,28,28.
constexpr MapExit EXITS_155[] = {
    {14, 28, 28, 11, 8},
};
constexpr MapExit EXITS_22[] = {
    {14, 8, 28, 7, 9},
};
constexpr MapExit EXITS_16[] = {
    {14, 28, 8, 11, 1},
};
constexpr MapExit EXITS_15[] = {
    {14, 22, 14, 5, 13},
};
// The six houses have no exit table and return by their edge exits, each one row past its door:
// the door to map 8 is at 33,21 and its edge exit lands on 33,22. Move a door and the edge exit in
// g_areas must move with it.
constexpr MapExit EXITS_2[] = {
    {8, 3, 5, 33, 21},
    {4, 4, 5, 46, 16},
    {5, 6, 7, 17, 8},
    {3, 3, 4, 61, 23},
    {7, 2, 6, 8, 6},
    {6, 13, 8, 24, 21},
};
// The second row, the edge exit and the way out of area 10 all lead to 0,27,14. The way outs of
// 11, 12, 13 and 44 to 48 name that cell too, so it must change in all of them together.
constexpr MapExit EXITS_10[] = {
    {11, 2, 6, 37, 24},
    {0, 27, 14, 3, 1},
};
constexpr MapExit EXITS_11[] = {
    {12, 7, 3, 2, 2},
    {10, 37, 24, 2, 6},
};
constexpr MapExit EXITS_12[] = {
    {13, 72, 2, 19, 35},
    {11, 2, 2, 7, 3},
};
// The way back is at column 72 and the way on at column 119, so this map is crossed from its
// middle to near its right end.
constexpr MapExit EXITS_13[] = {
    {44, 10, 9, 119, 2},
    {12, 19, 35, 72, 2},
};
// Four roads and the way back to 13. Two roads are entered at their far end: map 46 is 251 rows
// high and is entered at row 250, and map 45 is 251 columns wide and is entered at column 250.
// Changing the length of either road means changing its row here.
constexpr MapExit EXITS_44[] = {
    {46, 1, 250, 10, 3},
    {45, 250, 1, 4, 9},
    {47, 1, 1, 16, 9},
    {48, 1, 1, 10, 15},
    {13, 119, 2, 10, 9},
};
// The door is on the last row, where EXITS_44 lets the player in; the other end of the road has no
// exit row.
constexpr MapExit EXITS_46[] = {
    {44, 10, 3, 1, 250},
};
constexpr MapExit EXITS_45[] = {
    {44, 4, 9, 250, 1},
};
constexpr MapExit EXITS_47[] = {
    {44, 16, 9, 1, 1},
};
constexpr MapExit EXITS_48[] = {
    {44, 10, 15, 1, 1},
};
// Map 17 has no exit table and comes back by its edge exit to 27,20, while map 18 has both a row
// and an edge exit to 29,17.
constexpr MapExit EXITS_1[] = {
    {17, 11, 25, 27, 20},
    {18, 17, 18, 29, 17},
};
// Both ends of the link to 19 are 2,33, so the player keeps the same cell from one map to the
// next. The links 19 to 20 (32,2) and 20 to 21 (35,3) do likewise.
constexpr MapExit EXITS_18[] = {
    {19, 2, 33, 2, 33},
    {1, 29, 17, 17, 18},
};
constexpr MapExit EXITS_19[] = {
    {20, 32, 2, 32, 2},
    {18, 2, 33, 2, 33},
};
constexpr MapExit EXITS_20[] = {
    {21, 35, 3, 35, 3},
    {19, 32, 2, 32, 2},
};
// The way forks here: 53 is a dead end whose one row returns to 5,35, and 49 leads on to the
// mazes.
constexpr MapExit EXITS_21[] = {
    {53, 123, 4, 5, 35},
    {49, 2, 2, 2, 2},
    {20, 35, 3, 35, 3},
};
constexpr MapExit EXITS_53[] = {
    {21, 5, 35, 123, 4},
};
// The mazes are all 52 by 52 and join at equal cells: 2,2 from 21 to 49, 25,29 from 49 to 50, and
// 2,2 from 50 to 51.
constexpr MapExit EXITS_49[] = {
    {50, 25, 29, 25, 29},
    {21, 2, 2, 2, 2},
};
constexpr MapExit EXITS_50[] = {
    {51, 2, 2, 2, 2},
    {49, 25, 29, 25, 29},
};
// The link to 52 cannot keep its cell: that map is only 7 by 7, so door 25,29 leads to 4,4.
constexpr MapExit EXITS_51[] = {
    {52, 4, 4, 25, 29},
    {50, 2, 2, 2, 2},
};
constexpr MapExit EXITS_52[] = {
    {51, 25, 29, 4, 4},
};
// Neither destination has an exit table; their edge exits land on the door cells themselves, 16,16
// and 3,16, not one row past them as in EXITS_2.
constexpr MapExit EXITS_40[] = {
    {41, 5, 9, 16, 16},
    {42, 10, 22, 3, 16},
};
// Maps 33, 24 and 28 are entered on their bottom rows, 45, 28 and 8. The first two have no row
// back to this map and return by their edge exits; 28 and 29 have both.
constexpr MapExit EXITS_23[] = {
    {33, 47, 45, 9, 37},
    {24, 21, 28, 37, 28},
    {28, 6, 8, 20, 7},
    {29, 40, 12, 32, 38},
};
// Each house is entered on its bottom row and its edge exit returns one row past the door, as
// 48,24 and 48,25 for map 37. The way to 23 is this area's edge exit, not a row.
constexpr MapExit EXITS_33[] = {
    {35, 4, 6, 35, 25},
    {37, 9, 10, 48, 24},
    {34, 5, 7, 38, 10},
    {38, 7, 7, 36, 40},
    {36, 6, 9, 12, 22},
};
// Holds the back room only; the way out to the village is the edge exit of area 38, {33, 36, 41}.
constexpr MapExit EXITS_38[] = {
    {39, 6, 4, 5, 2},
};
constexpr MapExit EXITS_39[] = {
    {38, 5, 2, 6, 4},
};
// Map 27 has no table and its edge exit lands one row past the door, at 15,24. Maps 26 and 25
// return to the door cell itself, by row and by edge exit alike.
constexpr MapExit EXITS_24[] = {
    {27, 5, 6, 15, 23},
    {26, 3, 4, 9, 7},
    {25, 4, 0, 29, 20},
};
constexpr MapExit EXITS_26[] = {
    {24, 9, 7, 3, 4},
};
constexpr MapExit EXITS_25[] = {
    {24, 29, 20, 4, 0},
};
constexpr MapExit EXITS_28[] = {
    {23, 20, 7, 6, 8},
};
// Areas 29 to 32 form one chain and share the way out 23,32,38, which is the door cell in
// EXITS_23.
constexpr MapExit EXITS_29[] = {
    {30, 50, 30, 19, 19},
    {23, 32, 38, 40, 12},
};
constexpr MapExit EXITS_30[] = {
    {31, 29, 21, 10, 25},
    {29, 19, 19, 50, 30},
};
constexpr MapExit EXITS_31[] = {
    {32, 2, 4, 13, 33},
    {30, 10, 25, 29, 21},
};
constexpr MapExit EXITS_32[] = {
    {31, 13, 33, 2, 4},
};
// Six destinations (57, 58, 60, 61, 73, 75) appear twice, once for each of their two doors, so a
// destination id alone does not pick a row. For the shafts the door with the larger y here leads
// to the far end: 7,33 goes to row 111 of map 61 and 7,31 to row 9.
constexpr MapExit EXITS_54[] = {
    {76, 3, 3, 69, 46},
    {60, 116, 13, 26, 49},
    {74, 13, 9, 61, 13},
    {73, 14, 13, 25, 9},
    {61, 13, 111, 7, 33},
    {58, 13, 9, 40, 35},
    {57, 13, 111, 26, 33},
    {75, 13, 9, 69, 31},
    {55, 22, 19, 30, 37},
    {59, 13, 61, 61, 15},
    {57, 13, 9, 26, 31},
    {58, 13, 111, 40, 37},
    {60, 14, 13, 24, 49},
    {61, 13, 9, 7, 31},
    {73, 114, 13, 27, 9},
    {75, 13, 111, 69, 33},
};
// Entered from 54 at 3,3 with the inner door at 22,19. Map 55 has the same size but the reverse
// layout: 22,19 leads outside and 3,3 further in.
constexpr MapExit EXITS_76[] = {
    {77, 1, 1, 22, 19},
    {54, 69, 46, 3, 3},
};
constexpr MapExit EXITS_77[] = {
    {76, 22, 19, 1, 1},
};
// The doors lie one cell beyond the arrival cells of EXITS_54: the player comes in at 116,13 or
// 14,13, and the doors are at 117,13 and 13,13. Keep that step, so that arriving does not put the
// player on a door.
constexpr MapExit EXITS_60[] = {
    {54, 26, 49, 117, 13},
    {54, 24, 49, 13, 13},
};
constexpr MapExit EXITS_74[] = {
    {54, 61, 13, 13, 8},
};
constexpr MapExit EXITS_73[] = {
    {54, 25, 9, 13, 13},
    {54, 27, 9, 115, 13},
};
// Ten rooms, then the two doors to 54. The rooms' own edge exits return to their door cells here,
// but their way outs skip this shaft and go straight to 54,7,33.
constexpr MapExit EXITS_61[] = {
    {66, 4, 7, 20, 86},
    {71, 5, 22, 20, 69},
    {72, 2, 3, 21, 105},
    {62, 2, 5, 7, 90},
    {63, 2, 5, 3, 90},
    {64, 2, 9, 2, 84},
    {65, 2, 8, 6, 84},
    {68, 3, 5, 8, 74},
    {69, 2, 4, 4, 73},
    {70, 2, 4, 2, 73},
    {54, 7, 33, 13, 112},
    {54, 7, 31, 13, 8},
};
// The one way into 67, which has no link to the shaft; both ends of that link are at 8,2.
constexpr MapExit EXITS_66[] = {
    {67, 8, 2, 8, 2},
    {61, 20, 86, 4, 7},
};
constexpr MapExit EXITS_67[] = {
    {66, 8, 2, 8, 2},
};
constexpr MapExit EXITS_71[] = {
    {61, 20, 69, 5, 22},
};
constexpr MapExit EXITS_72[] = {
    {61, 21, 105, 2, 3},
};
constexpr MapExit EXITS_62[] = {
    {61, 7, 90, 2, 5},
};
constexpr MapExit EXITS_63[] = {
    {61, 3, 90, 2, 5},
};
constexpr MapExit EXITS_64[] = {
    {61, 2, 84, 2, 9},
};
constexpr MapExit EXITS_65[] = {
    {61, 6, 84, 2, 8},
};
constexpr MapExit EXITS_68[] = {
    {61, 8, 74, 3, 5},
};
constexpr MapExit EXITS_69[] = {
    {61, 4, 73, 2, 4},
};
constexpr MapExit EXITS_70[] = {
    {61, 2, 73, 2, 4},
};
// Two doors, but an area has one edge exit and one way out: area 58 uses 40,35, the door at row 8,
// for both.
constexpr MapExit EXITS_58[] = {
    {54, 40, 35, 13, 8},
    {54, 40, 37, 13, 112},
};
constexpr MapExit EXITS_57[] = {
    {54, 26, 33, 13, 112},
    {54, 26, 31, 13, 8},
};
constexpr MapExit EXITS_75[] = {
    {54, 69, 31, 13, 8},
    {54, 69, 33, 13, 112},
};
constexpr MapExit EXITS_55[] = {
    {56, 1, 1, 3, 3},
    {54, 30, 37, 22, 19},
};
constexpr MapExit EXITS_56[] = {
    {55, 3, 3, 1, 1},
};
constexpr MapExit EXITS_59[] = {
    {54, 61, 15, 13, 62},
};
// None of the seven destinations has a row back; each returns by its edge exit to the very door
// cell used here. All are entered on their bottom row, such as row 31 of map 147, which is 32
// high.
constexpr MapExit EXITS_78[] = {
    {144, 18, 37, 3, 25},
    {147, 64, 31, 4, 20},
    {143, 3, 8, 6, 24},
    {146, 5, 8, 10, 20},
    {145, 4, 8, 9, 14},
    {106, 18, 37, 45, 34},
    {148, 7, 10, 17, 18},
};
// Four doors form a square at 8,8, 28,8, 8,28 and 28,28, with the fifth at 14,14 between them. The
// way back to 78 is the edge exit.
constexpr MapExit EXITS_106[] = {
    {136, 3, 6, 8, 28},
    {139, 6, 6, 28, 28},
    {107, 15, 15, 28, 8},
    {134, 16, 1, 8, 8},
    {109, 3, 3, 14, 14},
};
constexpr MapExit EXITS_136[] = {
    {137, 6, 3, 6, 3},
    {106, 8, 28, 3, 6},
};
// Map 138 has the size of 106 and is entered at 8,28, the cell where these stairs begin in 106, so
// the two maps line up.
constexpr MapExit EXITS_137[] = {
    {138, 8, 28, 3, 6},
    {136, 6, 3, 6, 3},
};
constexpr MapExit EXITS_138[] = {
    {137, 3, 6, 8, 28},
};
constexpr MapExit EXITS_139[] = {
    {140, 3, 3, 3, 3},
    {106, 28, 28, 6, 6},
};
// Lines up in the same way: 141 is entered at 28,28, where map 139 is entered from 106.
constexpr MapExit EXITS_140[] = {
    {141, 28, 28, 6, 6},
    {139, 3, 3, 3, 3},
};
constexpr MapExit EXITS_141[] = {
    {142, 28, 8, 28, 8},
    {140, 6, 6, 28, 28},
};
constexpr MapExit EXITS_142[] = {
    {141, 28, 8, 28, 8},
};
constexpr MapExit EXITS_107[] = {
    {108, 3, 3, 3, 3},
    {106, 28, 8, 15, 15},
};
// Links to 135, whose other row leads to 134, so 106, 107, 108, 135 and 134 form a ring that can
// be walked either way.
constexpr MapExit EXITS_108[] = {
    {135, 57, 48, 3, 15},
    {107, 3, 3, 3, 3},
};
constexpr MapExit EXITS_134[] = {
    {135, 1, 1, 6, 18},
    {106, 8, 8, 16, 1},
};
// Of the two ways out, the edge exit and the way out of area 135 both take the one to 134,
// whichever side the player came from.
constexpr MapExit EXITS_135[] = {
    {108, 3, 15, 57, 48},
    {134, 6, 18, 1, 1},
};
// The four rooms are dead ends: each has one row, back to its door here, and a way out to that
// same cell, not to 106.
constexpr MapExit EXITS_109[] = {
    {110, 2, 4, 12, 4},
    {111, 2, 2, 13, 12},
    {112, 2, 6, 4, 11},
    {113, 7, 5, 1, 14},
    {106, 14, 14, 3, 3},
};
constexpr MapExit EXITS_110[] = {
    {109, 12, 4, 2, 4},
};
constexpr MapExit EXITS_111[] = {
    {109, 13, 12, 2, 2},
};
constexpr MapExit EXITS_112[] = {
    {109, 4, 11, 2, 6},
};
constexpr MapExit EXITS_113[] = {
    {109, 1, 14, 7, 5},
};
// Map 151 has a row back; 149 and 152 return by their edge exits alone.
constexpr MapExit EXITS_79[] = {
    {151, 6, 7, 8, 35},
    {149, 30, 24, 10, 20},
    {152, 16, 33, 5, 2},
};
constexpr MapExit EXITS_151[] = {
    {79, 8, 35, 6, 7},
};
// Map 150 returns one row past this door, to 39,19. The way from here to 79 is the edge exit.
constexpr MapExit EXITS_149[] = {
    {150, 5, 5, 39, 18},
};
// Both doors lead into one ring: 153 links to 83, 83 to 82, and 82 comes back here by its edge
// exit.
constexpr MapExit EXITS_80[] = {
    {153, 14, 28, 17, 23},
    {82, 2, 5, 7, 23},
};
constexpr MapExit EXITS_153[] = {
    {154, 20, 9, 25, 10},
    {83, 56, 1, 3, 10},
    {80, 17, 23, 14, 28},
};
constexpr MapExit EXITS_154[] = {
    {153, 25, 10, 20, 9},
};
// Has no row to 80; that way is the edge exit to 7,23. The door to 83 is at 2,2, one row from the
// 2,3 where the player arrives there.
constexpr MapExit EXITS_82[] = {
    {83, 2, 3, 2, 2},
};
constexpr MapExit EXITS_83[] = {
    {153, 3, 10, 56, 1},
    {82, 2, 2, 2, 3},
};

}  // namespace

// id, class, width, height, outside tile, exits, edge exit, twine destination, twine enabled
const AreaData g_areas[AREA_COUNT] = {
    {0, "MapHomeIsland", 40, 20, 9, EXITS_0, 4, {0, 0, 0}, {0, 0, 0}, 0},
    {9, "MapHeroHome", 7, 6, 45, nullptr, 0, {0, 8, 14}, {0, 0, 0}, 0},
    {14, "MapCastleTown", 36, 38, 0, EXITS_14, 4, {0, 29, 4}, {0, 0, 0}, 0},
    {155, "MapCastleCellar", 14, 11, 45, EXITS_155, 1, {14, 28, 28}, {0, 0, 0}, 0},
    {22, "MapScholarRoom", 16, 12, 45, EXITS_22, 1, {14, 8, 28}, {0, 0, 0}, 0},
    {16, "MapGuardRoom", 12, 10, 46, EXITS_16, 1, {14, 28, 8}, {0, 0, 0}, 0},
    {15, "MapThroneRoom", 9, 14, 46, EXITS_15, 1, {14, 22, 14}, {0, 0, 0}, 0},
    {2, "MapJagaimoVillage", 65, 27, 0, EXITS_2, 6, {0, 8, 6}, {0, 0, 0}, 0},
    {8, "MapJagaimoShop", 7, 6, 45, nullptr, 0, {2, 33, 22}, {0, 0, 0}, 0},
    {4, "MapJagaimoFamilyHouse", 8, 6, 45, nullptr, 0, {2, 46, 17}, {0, 0, 0}, 0},
    {5, "MapJagaimoGrumpyHouse", 10, 8, 45, nullptr, 0, {2, 17, 9}, {0, 0, 0}, 0},
    {3, "MapJagaimoAmuletHouse", 7, 5, 45, nullptr, 0, {2, 61, 24}, {0, 0, 0}, 0},
    {7, "MapJagaimoBusyHouse", 7, 7, 45, nullptr, 0, {2, 8, 7}, {0, 0, 0}, 0},
    {6, "MapJagaimoInn", 18, 9, 45, nullptr, 0, {2, 24, 22}, {0, 0, 0}, 0},
    {10, "MapWoods1", 38, 32, 46, EXITS_10, 2, {0, 27, 14}, {0, 27, 14}, 1},
    {11, "MapWoods2", 54, 36, 46, EXITS_11, 2, {10, 37, 24}, {0, 27, 14}, 1},
    {12, "MapWoods3", 34, 57, 46, EXITS_12, 2, {11, 2, 2}, {0, 27, 14}, 1},
    {13, "MapWoods4", 121, 17, 46, EXITS_13, 2, {12, 19, 35}, {0, 27, 14}, 1},
    {44, "MapCrossroads", 18, 17, 46, EXITS_44, 5, {13, 119, 2}, {0, 27, 14}, 1},
    {46, "MapCrossroadsNorthRoad", 2, 251, 46, EXITS_46, 1, {44, 10, 3}, {0, 27, 14}, 1},
    {45, "MapCrossroadsWestRoad", 251, 2, 46, EXITS_45, 1, {44, 4, 9}, {0, 27, 14}, 1},
    {47, "MapCrossroadsEastRoad", 251, 2, 46, EXITS_47, 1, {44, 16, 9}, {0, 27, 14}, 1},
    {48, "MapCrossroadsSouthRoad", 2, 251, 46, EXITS_48, 1, {44, 10, 15}, {0, 27, 14}, 1},
    {1, "MapCaveShore", 34, 25, 9, EXITS_1, 2, {0, 0, 0}, {0, 0, 0}, 0},
    {17, "MapGhostHouse", 28, 26, 0, nullptr, 0, {1, 27, 20}, {0, 0, 0}, 0},
    {18, "MapSlimeCave1", 34, 35, 46, EXITS_18, 2, {1, 29, 17}, {1, 29, 17}, 1},
    {19, "MapSlimeCave2", 43, 35, 46, EXITS_19, 2, {18, 2, 33}, {1, 29, 17}, 1},
    {20, "MapSlimeCave3", 44, 31, 46, EXITS_20, 2, {19, 32, 2}, {1, 29, 17}, 1},
    {21, "MapSlimeCaveCells", 44, 39, 46, EXITS_21, 3, {20, 35, 3}, {1, 29, 17}, 1},
    {53, "MapSlimeTunnel", 125, 55, 68, EXITS_53, 1, {21, 5, 35}, {1, 29, 17}, 1},
    {49, "MapSlimeMaze1", 52, 52, 68, EXITS_49, 2, {21, 2, 2}, {1, 29, 17}, 1},
    {50, "MapSlimeMaze2", 52, 52, 68, EXITS_50, 2, {49, 25, 29}, {1, 29, 17}, 1},
    {51, "MapSlimeMaze3", 52, 52, 68, EXITS_51, 2, {50, 2, 2}, {1, 29, 17}, 1},
    {52, "MapSlimeMazeEnd", 7, 7, 68, EXITS_52, 1, {51, 25, 29}, {1, 29, 17}, 1},
    {40, "MapWoodsIsle", 21, 25, 9, EXITS_40, 2, {0, 0, 0}, {0, 0, 0}, 0},
    {41, "MapCatHouse", 10, 10, 1, nullptr, 0, {40, 16, 16}, {0, 0, 0}, 0},
    {42, "MapWanderersGlade", 36, 24, 1, nullptr, 0, {40, 3, 16}, {0, 0, 0}, 0},
    {43, "MapWoodsNook", 2, 2, 1, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {23, "MapNamelessIsland", 42, 43, 9, EXITS_23, 4, {0, 0, 0}, {0, 0, 0}, 0},
    {33, "MapNamelessVillage", 60, 46, 0, EXITS_33, 5, {23, 9, 37}, {0, 0, 0}, 0},
    {35, "MapTownStore", 7, 7, 45, nullptr, 0, {33, 35, 26}, {0, 0, 0}, 0},
    {37, "MapStorehouse", 14, 11, 45, nullptr, 0, {33, 48, 25}, {0, 0, 0}, 0},
    {34, "MapMayorHall", 9, 8, 45, nullptr, 0, {33, 38, 11}, {0, 0, 0}, 0},
    {38, "MapTavern", 10, 8, 45, EXITS_38, 1, {33, 36, 41}, {0, 0, 0}, 0},
    {39, "MapTavernBackRoom", 9, 8, 45, EXITS_39, 1, {38, 5, 2}, {0, 0, 0}, 0},
    {36, "MapTinkerHouse", 10, 10, 45, nullptr, 0, {33, 12, 23}, {0, 0, 0}, 0},
    {24, "MapMiningCamp", 36, 29, 4, EXITS_24, 3, {23, 37, 28}, {0, 0, 0}, 0},
    {27, "MapMiningCampHut", 9, 7, 45, nullptr, 0, {24, 15, 24}, {0, 0, 0}, 0},
    {26, "MapMiningCampStore", 4, 5, 45, EXITS_26, 1, {24, 9, 7}, {0, 0, 0}, 0},
    {25, "MapMiningCampShed", 5, 3, 45, EXITS_25, 1, {24, 29, 20}, {0, 0, 0}, 0},
    {28, "MapCoupleHouse", 12, 9, 45, EXITS_28, 1, {23, 20, 7}, {0, 0, 0}, 0},
    {29, "MapInland", 78, 109, 46, EXITS_29, 2, {23, 32, 38}, {23, 32, 38}, 1},
    {30, "MapAncientMine1", 61, 59, 46, EXITS_30, 2, {29, 19, 19}, {23, 32, 38}, 1},
    {31, "MapAncientMine2", 48, 43, 46, EXITS_31, 2, {30, 10, 25}, {23, 32, 38}, 1},
    {32, "MapAncientMineVault", 4, 5, 46, EXITS_32, 1, {31, 13, 33}, {23, 32, 38}, 1},
    {54, "MapMachineIsland", 78, 54, 9, EXITS_54, 16, {0, 0, 0}, {0, 0, 0}, 0},
    {76, "MapMachineHallB", 39, 31, 68, EXITS_76, 2, {54, 69, 46}, {54, 69, 46}, 1},
    {77, "MapMachineLedge", 52, 2, 46, EXITS_77, 1, {76, 22, 19}, {54, 69, 46}, 1},
    {60, "MapMachineStripA", 131, 26, 68, EXITS_60, 2, {54, 26, 49}, {54, 26, 49}, 1},
    {74, "MapMachineCourtB", 77, 81, 68, EXITS_74, 1, {54, 61, 13}, {54, 61, 13}, 1},
    {73, "MapMachineStripB", 131, 27, 68, EXITS_73, 2, {54, 25, 9}, {54, 25, 9}, 1},
    {61, "MapMachineShaftC", 26, 122, 68, EXITS_61, 12, {54, 7, 33}, {54, 7, 33}, 1},
    {66, "MapMachineRoom66", 10, 9, 45, EXITS_66, 2, {61, 20, 86}, {54, 7, 33}, 1},
    {67, "MapMachineRoom67", 10, 9, 45, EXITS_67, 1, {66, 8, 2}, {54, 7, 33}, 1},
    {71, "MapMachineRoom71", 10, 23, 45, EXITS_71, 1, {61, 20, 69}, {54, 7, 33}, 1},
    {72, "MapMachineRoom72", 6, 4, 45, EXITS_72, 1, {61, 21, 105}, {54, 7, 33}, 1},
    {62, "MapMachineRoom62", 5, 6, 45, EXITS_62, 1, {61, 7, 90}, {54, 7, 33}, 1},
    {63, "MapMachineRoom63", 5, 6, 45, EXITS_63, 1, {61, 3, 90}, {54, 7, 33}, 1},
    {64, "MapMachineRoom64", 5, 10, 45, EXITS_64, 1, {61, 2, 84}, {54, 7, 33}, 1},
    {65, "MapMachineRoom65", 6, 9, 45, EXITS_65, 1, {61, 6, 84}, {54, 7, 33}, 1},
    {68, "MapMachineRoom68", 6, 6, 45, EXITS_68, 1, {61, 8, 74}, {54, 7, 33}, 1},
    {69, "MapMachineRoom69", 5, 5, 45, EXITS_69, 1, {61, 4, 73}, {54, 7, 33}, 1},
    {70, "MapMachineRoom70", 5, 5, 45, EXITS_70, 1, {61, 2, 73}, {54, 7, 33}, 1},
    {58, "MapMachineShaftB", 26, 122, 68, EXITS_58, 2, {54, 40, 35}, {54, 40, 35}, 1},
    {57, "MapMachineShaftA", 26, 122, 68, EXITS_57, 2, {54, 26, 33}, {54, 26, 33}, 1},
    {75, "MapMachineShaftD", 26, 122, 68, EXITS_75, 2, {54, 69, 31}, {54, 69, 31}, 1},
    {55, "MapMachineHall", 39, 31, 68, EXITS_55, 2, {54, 30, 37}, {54, 30, 37}, 1},
    {56, "MapMachineGallery", 65, 3, 46, EXITS_56, 1, {55, 3, 3}, {54, 30, 37}, 1},
    {59, "MapMachineCourtA", 77, 81, 68, EXITS_59, 1, {54, 61, 15}, {0, 0, 0}, 0},
    {78, "MapKabukabu", 56, 44, 9, EXITS_78, 7, {0, 0, 0}, {0, 0, 0}, 0},
    {144, "MapKabuCity", 36, 38, 0, nullptr, 0, {78, 3, 25}, {0, 0, 0}, 0},
    {147, "MapKabuCityGate", 128, 32, 0, nullptr, 0, {78, 4, 20}, {0, 0, 0}, 0},
    {143, "MapKabukabuFarm1", 8, 9, 0, nullptr, 0, {78, 6, 24}, {0, 0, 0}, 0},
    {146, "MapKabukabuFarm3", 9, 9, 0, nullptr, 0, {78, 10, 20}, {0, 0, 0}, 0},
    {145, "MapKabukabuFarm2", 6, 9, 0, nullptr, 0, {78, 9, 14}, {0, 0, 0}, 0},
    {106, "MapKabuRuins", 36, 38, 4, EXITS_106, 5, {78, 45, 34}, {78, 45, 34}, 1},
    {136, "MapKabuTowerStairs1", 9, 9, 45, EXITS_136, 2, {106, 8, 28}, {106, 8, 28}, 1},
    {137, "MapKabuTowerStairs2", 9, 9, 45, EXITS_137, 2, {136, 6, 3}, {136, 6, 3}, 1},
    {138, "MapKabuTowerTop1", 36, 38, 4, EXITS_138, 1, {137, 3, 6}, {137, 3, 6}, 1},
    {139, "MapKabuTowerStairs3", 9, 9, 45, EXITS_139, 2, {106, 28, 28}, {106, 28, 28}, 1},
    {140, "MapKabuTowerStairs4", 9, 9, 45, EXITS_140, 2, {139, 3, 3}, {139, 3, 3}, 1},
    {141, "MapKabuTowerFloor", 36, 38, 4, EXITS_141, 2, {140, 6, 6}, {140, 6, 6}, 1},
    {142, "MapKabuTowerTop2", 36, 38, 4, EXITS_142, 1, {141, 28, 8}, {141, 28, 8}, 1},
    {107, "MapKabuRuinsHall", 17, 17, 46, EXITS_107, 2, {106, 28, 8}, {106, 28, 8}, 1},
    {108, "MapKabuRuinsVault", 18, 17, 46, EXITS_108, 2, {107, 3, 3}, {107, 3, 3}, 1},
    {134, "MapKabuRuinsCellar", 17, 21, 46, EXITS_134, 2, {106, 8, 8}, {106, 8, 8}, 1},
    {135, "MapKabuUnderground", 59, 71, 68, EXITS_135, 2, {134, 6, 18}, {134, 6, 18}, 1},
    {109, "MapKabuNest", 16, 17, 46, EXITS_109, 5, {106, 14, 14}, {106, 14, 14}, 1},
    {110, "MapKabuNestRoom1", 6, 5, 46, EXITS_110, 1, {109, 12, 4}, {109, 12, 4}, 1},
    {111, "MapKabuNestRoom2", 9, 9, 46, EXITS_111, 1, {109, 13, 12}, {109, 13, 12}, 1},
    {112, "MapKabuNestRoom3", 7, 7, 46, EXITS_112, 1, {109, 4, 11}, {109, 4, 11}, 1},
    {113, "MapKabuNestRoom4", 8, 7, 46, EXITS_113, 1, {109, 1, 14}, {109, 1, 14}, 1},
    {148, "MapKabukabuFarm4", 9, 11, 0, nullptr, 0, {78, 17, 18}, {0, 0, 0}, 0},
    {79, "MapNinjinia", 13, 47, 9, EXITS_79, 3, {0, 0, 0}, {0, 0, 0}, 0},
    {151, "MapOdaiconTemple", 10, 8, 47, EXITS_151, 1, {79, 8, 35}, {0, 0, 0}, 0},
    {149, "MapNinjiniaVillage", 49, 25, 2, EXITS_149, 1, {79, 10, 20}, {0, 0, 0}, 0},
    {150, "MapNinjiniaRestHouse", 8, 6, 45, nullptr, 0, {149, 39, 19}, {0, 0, 0}, 0},
    {152, "MapNinjiniaWilds", 44, 34, 1, nullptr, 0, {79, 5, 2}, {79, 5, 2}, 1},
    {80, "MapStatueIsland", 31, 36, 9, EXITS_80, 2, {0, 0, 0}, {0, 0, 0}, 0},
    {153, "MapStatueHall", 26, 30, 46, EXITS_153, 3, {80, 17, 23}, {80, 17, 23}, 1},
    {154, "MapStatueVault", 21, 14, 46, EXITS_154, 1, {153, 25, 10}, {80, 17, 23}, 1},
    {82, "MapStatueStairs", 4, 6, 1, EXITS_82, 1, {80, 7, 23}, {0, 0, 0}, 0},
    {83, "MapStatueTunnel", 58, 7, 68, EXITS_83, 2, {82, 2, 2}, {82, 2, 2}, 1},
    {84, "MapSeaIsland84", 38, 31, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {85, "MapSpellIsle2", 20, 21, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {87, "MapSpellIsle3", 34, 28, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {89, "MapSpellIsle4", 24, 32, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {91, "MapSpellIsle5", 27, 20, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {93, "MapSpellIsle6", 49, 27, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {95, "MapSpellIsle7", 29, 24, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {97, "MapSpellIsle1", 27, 23, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {99, "MapIslet99", 4, 5, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {100, "MapIslet100", 4, 5, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {101, "MapIslet101", 4, 5, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {102, "MapIslet102", 4, 5, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {103, "MapIslet103", 4, 5, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {104, "MapIslet104", 4, 5, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
    {105, "MapIslet105", 4, 5, 9, nullptr, 0, {0, 0, 0}, {0, 0, 0}, 0},
};

// While this is null, create_area_map builds plain Map objects. Once set, the hook makes every map
// built there, and its result is returned unchecked.
AreaMapMaker g_area_map_maker = nullptr;

// Searches row by row because ids are not positions: the second row is id 9. The first match wins,
// so ids must stay unique. The pointer leads into the constant table, stays valid while the
// program runs and must not be freed.
const AreaData* find_area(int32_t id) {
  for (const AreaData& area : g_areas) {
    if (area.id == id) return &area;
  }
  // Ids have gaps, such as 86 between 85 and 87, so callers must test for null before they pass
  // the row on.
  return nullptr;
}

// Gives the caller a new map that it owns. The row is taken by reference, so the null that
// find_area may return must be caught first.
std::unique_ptr<Map> create_area_map(const AreaData& area) {
  const MapGrid* grid = find_map_grid(area.id);
  // An area without a grid is not refused here: its null cells go on to the hook or to Map.
  const uint8_t* cells = grid ? grid->cells : nullptr;
  // Comes after the grid lookup, since the hook is given the cells as well as the row.
  if (g_area_map_maker) return g_area_map_maker(area, cells);
  // The one flag fills the last two parameters, so both are always equal. It is needed because 0
  // is a real map id: a way out of {0, 0, 0} does not by itself say that there is none, and the
  // rows that hold it have the flag at 0.
  return std::make_unique<Map>(area.width, area.height, cells, area.outside_tile, area.exits,
                               area.exit_count, area.edge_exit, area.way_out,
                               area.way_out_enabled, area.way_out_enabled);
}
