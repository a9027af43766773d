// The areas of the treasure maps: the machine island, the Kabu ruins, the
// statue island, the spell isles and the treasure rooms of the other regions.
// Each area's place_objects creates its objects in their fixed order.

#include <iterator>

#include "story/map_markers.h"
#include "story/placed_objects.h"
#include "story/story_map.h"
#include "story/touch_objects.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/placed_object.h"
#include "world/player_state.h"
#include "world/rest.h"
#include "world/spell_shrine.h"
#include "world/sprite_table.h"

namespace {

struct TilePoint {
  int32_t x;
  int32_t y;
};

// A chest of one item, kept emptied by its object-state word.
struct ItemChestRow {
  int32_t x;
  int32_t y;
  int32_t item;
  int32_t k;
};

template <size_t N>
void place_item_chests(Spawn& spawn, const ItemChestRow (&rows)[N]) {
  for (const ItemChestRow& c : rows) spawn.place<ItemChest>(c.x, c.y, c.k, c.item);
}

// A chest of gold, kept emptied by its object-state word; 0 gold is a
// chest that was always empty.
struct GoldChestRow {
  int32_t x;
  int32_t y;
  uint32_t gold;
  int32_t k;
};

template <size_t N>
void place_gold_chests(Spawn& spawn, const GoldChestRow (&rows)[N]) {
  for (const GoldChestRow& c : rows) spawn.place<GoldChest>(c.x, c.y, c.k, c.gold);
}

template <size_t N>
void place_egg_chests(Spawn& spawn, const TilePoint (&tiles)[N]) {
  for (const TilePoint& t : tiles) spawn.place<EggChest>(t.x, t.y);
}

void place_spell_shrine(Spawn& spawn, int32_t x, int32_t y, int32_t spell) {
  spawn.place<SpellShrine>(x, y, sprite_table(SHRINE_ENTRY), spell, &g_player_state[spell_word(spell)]);
}

// ---- The machine island ------------------------------------------------------------------

// Each marker closes the tile between two exits of the island, so that the
// hero cannot walk from one exit straight onto the other.
constexpr TilePoint MACHINE_ISLAND_MARKERS[] = {{26, 32}, {40, 36}, {25, 49}, {7, 32}, {26, 9}, {61, 14}, {69, 32}};
static_assert(std::size(MACHINE_ISLAND_MARKERS) == 7);

// Where the ledge's and the gallery's machines send the hero.
constexpr int32_t GALLERY_AREA = 56;
constexpr int32_t LEDGE_AREA = 77;
constexpr TilePoint MACHINE_LANDING = {17, 1};

// Six different potions that share the name "potion".
constexpr ItemChestRow ROOM64_CHESTS[] = {
    {3, 4, ITEM_POTION_BOOST, 90},    {3, 5, ITEM_POTION_SLEEP, 91},    {3, 6, ITEM_POTION_WEAKNESS, 92},
    {3, 7, ITEM_POTION_STRENGTH, 93}, {1, 4, ITEM_POTION_POISON, 94},   {1, 5, ITEM_POTION_WATER, 95},
    {1, 6, ITEM_POTION_BOOST, 96},    {1, 7, ITEM_POTION_WATER, 97},
};
static_assert(std::size(ROOM64_CHESTS) == OS_MACHINE_ROOM64_COUNT);

// The larder: food gone bad, rats and a potion; then a chest of gold.
constexpr ItemChestRow ROOM65_CHESTS[] = {
    {1, 1, ITEM_POTION_WATER, 98}, {2, 1, ITEM_RAT_2, 99},   {3, 1, ITEM_BISCUIT, 100}, {4, 1, ITEM_RAT, 101},
    {2, 3, ITEM_BISCUIT, 102},     {3, 3, ITEM_HERB, 103},   {4, 3, ITEM_EX_FOOD, 104}, {2, 4, ITEM_RAT, 105},
    {3, 4, ITEM_BISCUIT, 106},     {4, 4, ITEM_POTION_POISON, 107},
};
static_assert(std::size(ROOM65_CHESTS) + 1 == OS_MACHINE_ROOM65_COUNT);
constexpr GoldChestRow ROOM65_GOLD = {4, 7, 100, 108};

constexpr ItemChestRow ROOM71_CHESTS[] = {
    {8, 18, ITEM_SEA_LANTERN, OS_MACHINE_ROOM71_SEA_LANTERN},
    {2, 18, ITEM_HERB, OS_MACHINE_ROOM71_HERB},
    {2, 13, ITEM_TENT, OS_MACHINE_ROOM71_TENT},
};

// ---- The Kabu ruins ------------------------------------------------------------------------

constexpr TilePoint RUINS_KEY_CHEST = {16, 7};

// The ruins' three locked doors, each with the key that opens it; once the
// egg is delivered they are sealed for good.
struct RuinsDoor {
  int32_t x;
  int32_t y;
  int32_t key;
};
constexpr RuinsDoor RUINS_DOORS[] = {
    {7, 27, ITEM_RUINS_KEY_WEST},
    {29, 27, ITEM_RUINS_KEY_EAST},
    {26, 15, ITEM_RUINS_KEY_NORTH},
};
static_assert(std::size(RUINS_DOORS) == 3);
constexpr const char* SEALED_DOOR_TEXT = "Locked!";

constexpr GoldChestRow RUINS_CELLAR_CHESTS[] = {
    {1, 16, 5, 129}, {5, 16, 15, 130}, {10, 17, 3, 131}, {11, 17, 24, 132}};
static_assert(std::size(RUINS_CELLAR_CHESTS) == OS_RUINS_CELLAR_COUNT);

// The nests: every chest is full again on every visit.
constexpr TilePoint NEST_ROOM1[] = {{3, 2}, {4, 2}};
constexpr TilePoint NEST_ROOM2[] = {{3, 3}, {5, 3}, {7, 3}, {3, 5}, {5, 5}, {7, 5}, {3, 7}, {5, 7}, {7, 7}};
constexpr TilePoint NEST_ROOM3[] = {{3, 3}, {5, 3}, {3, 5}, {5, 5}};
constexpr TilePoint NEST_ROOM4[] = {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {3, 5}, {4, 5}, {5, 5}};
static_assert(std::size(NEST_ROOM1) + std::size(NEST_ROOM2) + std::size(NEST_ROOM3) + std::size(NEST_ROOM4) == 22);

// ---- The statue hall -------------------------------------------------------------------------

// Statue n stands on STATUE_TILES[n].
constexpr TilePoint STATUE_TILES[] = {{9, 16}, {7, 10}, {9, 4}, {19, 4}, {21, 10}, {19, 16}};
static_assert(std::size(STATUE_TILES) == STATUE_COUNT);

// ---- The treasure rooms of the other regions ------------------------------------------------

constexpr GoldChestRow MINING_SHED_GOLD[] = {{2, 0, 0, OS_MINING_SHED_EMPTY_A}, {4, 1, 0, OS_MINING_SHED_EMPTY_B}};
constexpr GoldChestRow MINING_STORE_GOLD[] = {
    {1, 1, 0, OS_MINING_STORE_EMPTY_A}, {1, 3, 0, OS_MINING_STORE_EMPTY_B}, {2, 1, 88, OS_MINING_STORE_GOLD}};

constexpr ItemChestRow ANCIENT_MINE1_CHESTS[] = {
    {6, 25, ITEM_CHANKONABE, OS_MINE1_CHANKONABE},         {14, 25, ITEM_CINQUEFOIL, OS_MINE1_CINQUEFOIL},
    {8, 6, ITEM_TREFOIL, OS_MINE1_TREFOIL},                {37, 50, ITEM_TWOLEAF, OS_MINE1_TWOLEAF_A},
    {40, 47, ITEM_ODAICON_CIRCLE, OS_MINE1_ODAICON_CIRCLE}, {43, 50, ITEM_TWOLEAF, OS_MINE1_TWOLEAF_B},
};
static_assert(std::size(ANCIENT_MINE1_CHESTS) == 6);

// The storehouse's shelves of tin ingots, taken and found again at every
// visit.
constexpr TilePoint STOREHOUSE_INGOTS[] = {{5, 8},  {6, 8},  {7, 8},  {5, 6},  {6, 6},  {7, 6},  {5, 4},
                                           {6, 4},  {7, 4},  {8, 4},  {9, 4},  {10, 4}, {11, 4}, {12, 4},
                                           {10, 6}, {11, 6}, {12, 6}, {10, 8}, {11, 8}, {12, 8}};
static_assert(std::size(STOREHOUSE_INGOTS) == 20);

}  // namespace

// ---- Treasure rooms of the nameless island, Ninjinia and the castle ---------------------------

void MapMiningCampShed::place_objects(Spawn& spawn) const {
  place_gold_chests(spawn, MINING_SHED_GOLD);
  spawn.place<ItemChest>(1, 0, OS_MINING_SHED_PICK, ITEM_PICK);
}

void MapMiningCampStore::place_objects(Spawn& spawn) const { place_gold_chests(spawn, MINING_STORE_GOLD); }

void MapAncientMine1::place_objects(Spawn& spawn) const { place_item_chests(spawn, ANCIENT_MINE1_CHESTS); }

void MapStorehouse::place_objects(Spawn& spawn) const {
  // The back door, shut for good.
  spawn.place<PlainProp>(8, 10, DOOR_ENTRY);
  for (const TilePoint& t : STOREHOUSE_INGOTS) spawn.place<ItemChest>(t.x, t.y, OWN_STATE, ITEM_TIN_INGOT);
}

void MapNinjiniaWilds::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(22, 31, OS_WILDS_HERB_A, ITEM_HERB);
  spawn.place<GoldChest>(40, 3, OS_WILDS_GOLD_100, 100u);
  spawn.place<ItemChest>(3, 4, OS_WILDS_HERB_B, ITEM_HERB);
  spawn.place<GoldChest>(4, 31, OS_WILDS_GOLD_200, 200u);
  spawn.place<ItemChest>(10, 31, OS_WILDS_SICKLE, ITEM_SICKLE);
}

void MapCastleCellar::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(12, 4, OS_CASTLE_CELLAR_BOOK, ITEM_BLANK_BOOK);
}

// ---- The machine island ------------------------------------------------------------------------

void MapMachineIsland::place_objects(Spawn& spawn) const {
  for (const TilePoint& t : MACHINE_ISLAND_MARKERS) spawn.place<WallMarker>(t.x, t.y);
}

void MapMachineHall::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(7, 4, OS_MACHINE_TWISTED_KEY, ITEM_TWISTED_KEY);
}

void MapMachineGallery::place_objects(Spawn& spawn) const {
  spawn.place<WarpMachine>(37, 1, GALLERY_AREA, MACHINE_LANDING.x, MACHINE_LANDING.y);
}

void MapMachineShaftA::place_objects(Spawn& spawn) const { spawn.place<LockedDoor>(13, 110, ITEM_TWISTED_KEY); }

// The two courts' machines send the hero to the same tile of the other court.
void MapMachineCourtA::place_objects(Spawn& spawn) const { spawn.place<WarpMachine>(52, 42, 74, 52, 42); }

void MapMachineCourtB::place_objects(Spawn& spawn) const { spawn.place<WarpMachine>(52, 41, 59, 52, 41); }

void MapMachineRoom63::place_objects(Spawn& spawn) const {
  spawn.place<GoldChest>(3, 1, OS_MACHINE_ROOM63_GOLD, 200u);
  spawn.place<GoldChest>(2, 1, OS_MACHINE_ROOM63_EMPTY, 0u);
}

void MapMachineRoom64::place_objects(Spawn& spawn) const { place_item_chests(spawn, ROOM64_CHESTS); }

void MapMachineRoom65::place_objects(Spawn& spawn) const {
  place_item_chests(spawn, ROOM65_CHESTS);
  spawn.place<GoldChest>(ROOM65_GOLD.x, ROOM65_GOLD.y, ROOM65_GOLD.k, ROOM65_GOLD.gold);
}

void MapMachineRoom67::place_objects(Spawn& spawn) const { spawn.place<Bed>(8, 6, REST_ROUGH); }

void MapMachineRoom68::place_objects(Spawn& spawn) const {
  spawn.place<GoldChest>(1, 1, OS_MACHINE_ROOM68_GOLD, 30u);
  spawn.place<ItemChest>(3, 1, OS_MACHINE_ROOM68_HERB, ITEM_HERB);
  spawn.place<ItemChest>(2, 1, OS_MACHINE_ROOM68_HREB, ITEM_HREB);
}

void MapMachineRoom70::place_objects(Spawn& spawn) const { spawn.place<GoldChest>(1, 1, OS_MACHINE_ROOM70_GOLD, 500u); }

void MapMachineRoom71::place_objects(Spawn& spawn) const { place_item_chests(spawn, ROOM71_CHESTS); }

void MapMachineRoom72::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(4, 1, OS_MACHINE_ROOM72_HERB, ITEM_HERB);
}

void MapMachineHallB::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(21, 18, OS_MACHINE_COMPLICATION, ITEM_COMPLICATION);
}

void MapMachineLedge::place_objects(Spawn& spawn) const {
  // Without the complication the ledge's machine only brings the hero back
  // to the ledge; with it, to the gallery.
  if (count_item(ITEM_COMPLICATION) != 0) {
    spawn.place<WarpMachine>(36, 1, GALLERY_AREA, MACHINE_LANDING.x, MACHINE_LANDING.y);
  } else {
    spawn.place<WarpMachine>(36, 1, LEDGE_AREA, MACHINE_LANDING.x, MACHINE_LANDING.y);
  }
}

// ---- The spell isles ------------------------------------------------------------------------------

void MapSpellIsle1::place_objects(Spawn& spawn) const { place_spell_shrine(spawn, 9, 11, 1); }
void MapSpellIsle2::place_objects(Spawn& spawn) const { place_spell_shrine(spawn, 18, 19, 2); }
void MapSpellIsle3::place_objects(Spawn& spawn) const { place_spell_shrine(spawn, 18, 19, 3); }
void MapSpellIsle4::place_objects(Spawn& spawn) const { place_spell_shrine(spawn, 18, 23, 4); }
void MapSpellIsle5::place_objects(Spawn& spawn) const { place_spell_shrine(spawn, 11, 11, 5); }
void MapSpellIsle6::place_objects(Spawn& spawn) const { place_spell_shrine(spawn, 22, 15, 6); }
void MapSpellIsle7::place_objects(Spawn& spawn) const { place_spell_shrine(spawn, 11, 10, 7); }

// ---- The Kabu ruins ------------------------------------------------------------------------------

void MapKabuRuins::place_objects(Spawn& spawn) const {
  const bool egg_carried = count_item(ITEM_EGG) != 0;
  const bool egg_delivered = g_player_state[PS_EGG_DELIVERED] != 0;
  if (egg_carried || !egg_delivered) {
    spawn.place<ItemChest>(RUINS_KEY_CHEST.x, RUINS_KEY_CHEST.y, OS_RUINS_KEY, ITEM_RUINS_KEY_WEST);
  }
  // Once the egg is delivered the chest holds a new one on every visit.
  if (egg_delivered && !egg_carried) spawn.place<ItemChest>(RUINS_KEY_CHEST.x, RUINS_KEY_CHEST.y, OWN_STATE, ITEM_EGG);
  if (!egg_delivered) {
    for (const RuinsDoor& d : RUINS_DOORS) spawn.place<LockedDoor>(d.x, d.y, d.key);
  } else {
    // Sealed for good, whether their keys opened them or not.
    for (const RuinsDoor& d : RUINS_DOORS) spawn.place<MessageSpot>(d.x, d.y, DOOR_ENTRY, SEALED_DOOR_TEXT);
  }
}

void MapKabuRuinsVault::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(16, 2, OS_RUINS_VAULT_HERB, ITEM_HERB);
  spawn.place<GoldChest>(16, 6, OS_RUINS_VAULT_GOLD, 200u);
  spawn.place<BattleChest>(16, 10, OS_RUINS_VAULT_BATTLE);
  spawn.place<ItemChest>(16, 14, OS_RUINS_VAULT_ODAICON_CIRCLE, ITEM_ODAICON_CIRCLE);
}

void MapKabuNestRoom1::place_objects(Spawn& spawn) const { place_egg_chests(spawn, NEST_ROOM1); }
void MapKabuNestRoom2::place_objects(Spawn& spawn) const { place_egg_chests(spawn, NEST_ROOM2); }
void MapKabuNestRoom3::place_objects(Spawn& spawn) const { place_egg_chests(spawn, NEST_ROOM3); }
void MapKabuNestRoom4::place_objects(Spawn& spawn) const { place_egg_chests(spawn, NEST_ROOM4); }

void MapKabuRuinsCellar::place_objects(Spawn& spawn) const { place_gold_chests(spawn, RUINS_CELLAR_CHESTS); }

void MapKabuUnderground::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(5, 2, OS_UNDERGROUND_ODAICON_BLESSING, ITEM_ODAICON_BLESSING);
  spawn.place<ItemChest>(5, 1, OS_UNDERGROUND_HERB, ITEM_HERB);
}

void MapKabuTowerTop1::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(11, 11, OS_TOWER1_KEY, ITEM_RUINS_KEY_EAST);
}

void MapKabuTowerTop2::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(27, 9, OS_TOWER2_KEY, ITEM_RUINS_KEY_NORTH);
}

// ---- The statue island ------------------------------------------------------------------------------

void MapStatueHall::place_objects(Spawn& spawn) const {
  for (int32_t n = 0; n < STATUE_COUNT; ++n) spawn.place<Statue>(STATUE_TILES[n].x, STATUE_TILES[n].y, n);
}

void MapStatueVault::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(9, 9, OS_STATUE_VAULT_HEADDRESS, ITEM_HEADDRESS);
}
