/*
 * Decides whether slimes attack on the hero's step and what a gathering tool finds. Map number,
 * owned items and story words give the zone; encounter_check then leaves the odds to the rule in
 * its zones, or works them out here from tile, protection, gold and escapes. The find functions
 * draw an item by weight and, where slimes may appear, store it and set a battle pending for the
 * world to start.
 */
#include "world/encounter_rule.h"

#include <cstdio>
#include <iterator>

#include "battle/zone_rule.h"
#include "platform/random.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/world_screen.h"

const RandomFind HERB_FINDS[6] = {
    {ITEM_HERB, 25}, {ITEM_TWOLEAF, 10}, {ITEM_TREFOIL, 5}, {ITEM_QUATREFOIL, 5}, {ITEM_CINQUEFOIL, 1},
    // Never drawn: the sickle walks only the first five pairs.
    {ITEM_MINODOKU, 1},
};
const RandomFind ROCK_FINDS[7] = {
    {ITEM_GREYISH_ROCK, 25}, {ITEM_SALTY_ROCK, 10}, {ITEM_SHINY_ROCK, 5}, {ITEM_CRYSTAL_ROCK, 5},
    {ITEM_BLACKISH_ROCK, 1}, {ITEM_ANGRY_ROCK, 1},  {ITEM_ROCKFISH, 1},
};
const RandomFind STICK_FINDS[6] = {
    {ITEM_GREEN_STICK, 10}, {ITEM_CRACKED_STICK, 7}, {ITEM_WILLOW_SWITCH, 5},
    {ITEM_PINE_STAFF, 3},   {ITEM_HISSING_STICK, 1}, {ITEM_BLACK_STAFF, 1},
};
const RandomFind STONE_FINDS[6] = {
    {ITEM_BROWN_STONE, 5}, {ITEM_GREY_STONE, 5},    {ITEM_STRIPED_STONE, 3},
    {ITEM_LUMPY_STONE, 2}, {ITEM_SQUISHY_STONE, 1}, {ITEM_BLACK_STONE, 1},
};
// The find functions pass these counts, not the array sizes, so a table that changes length must
// change its count too. The herbs alone keep a pair beyond their count.
static_assert(HERB_FINDS_USED < static_cast<int32_t>(std::size(HERB_FINDS)));
static_assert(ROCK_FINDS_USED == static_cast<int32_t>(std::size(ROCK_FINDS)));
static_assert(STICK_FINDS_USED == static_cast<int32_t>(std::size(STICK_FINDS)));
static_assert(STONE_FINDS_USED == static_cast<int32_t>(std::size(STONE_FINDS)));

namespace {

struct ZoneMaps {
  int32_t first_map;
  int32_t last_map;
  int32_t zone;
};

// The zones whose maps alone decide them; maps 55, 56, 83 and 153 depend on
// the story and are tested first.
constexpr ZoneMaps ZONE_MAPS[] = {
    {10, 13, 1},  // zones 1..4, one per map
    {18, 21, 5},  // zones 5..8, one per map
    {29, 31, 9},  // zones 9..11, one per map
    {57, 58, 13},  // zones 13 and 14
    {60, 61, 15},  // zones 15 and 16
};
constexpr ZoneMaps SHARED_ZONE_MAPS[] = {
    {73, 73, 17},   {59, 59, 18},   {74, 74, 18},   {75, 75, 19},   {76, 77, 20},
    {152, 152, 21}, {106, 106, 28}, {136, 138, 29}, {139, 142, 30}, {107, 108, 31},
    {134, 135, 32}, {109, 113, 33},
};

// Sea zones of maps 85..97, in map order.
constexpr int32_t SEA_ZONES[] = {2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 1};
constexpr int32_t FIRST_SEA_MAP = 85;
static_assert(std::size(SEA_ZONES) == 13);

// The open maps where ordinary slimes roam.
constexpr int32_t ROAMING_MAPS[] = {0, 1, 23, 40, 43, 54, 78, 79, 80};

constexpr int32_t DARK_CAVE_FIRST = 10;
constexpr int32_t DARK_CAVE_LAST = 13;

bool tile_has(bool (WorldScreen::*test)(int32_t, int32_t) const) {
  return g_world != nullptr && (g_world->*test)(g_world->hero_x(), g_world->hero_y());
}

// n in d: a roll of 1..d that is at most n.
bool chance(int64_t n, uint32_t d) { return random_range(d) <= n; }

}  // namespace

// The -1 lies outside all the map ranges below, so without a world the zone functions answer 0.
int32_t current_map() { return g_world != nullptr ? g_world->area : -1; }

int32_t special_zone() {
  const int32_t map = current_map();
  if (map == 55 || map == 56) return count_item(ITEM_COMPLICATION) > 0 ? 20 : 12;
  if (map == 83 || map == 153) {
    return count_item(ITEM_HEADDRESS) > 0 || g_player_state[PS_HEADDRESS_GIVEN] != 0 ? 27 : 0;
  }
  for (const ZoneMaps& z : ZONE_MAPS) {
    // Map 30 falls in {29, 31, 9} and gives 9 + (30 - 29) = 10.
    if (map >= z.first_map && map <= z.last_map) return z.zone + (map - z.first_map);
  }
  for (const ZoneMaps& z : SHARED_ZONE_MAPS) {
    if (map >= z.first_map && map <= z.last_map) return z.zone;
  }
  return 0;
}

bool in_special_zone() { return special_zone() > 0; }

int32_t sea_zone() {
  // Map 87 gives index 2 and so zone 3; map 86 gives index 1, whose 0 means no sea zone.
  const int32_t i = current_map() - FIRST_SEA_MAP;
  return i >= 0 && i < static_cast<int32_t>(std::size(SEA_ZONES)) ? SEA_ZONES[i] : 0;
}

bool in_sea_zone() { return sea_zone() > 0; }

bool in_dark_cave() {
  const int32_t map = current_map();
  return g_player_state[PS_DARK_CAVES] != 0 && map >= DARK_CAVE_FIRST && map <= DARK_CAVE_LAST;
}

bool book_in_hand() { return g_player_state[PS_HELD_TOOL] == static_cast<uint32_t>(ITEM_BLANK_BOOK); }

bool encounter_allowed_here() {
  // The hill is tested before the zones, so this refuses a hill inside a zone as well;
  // encounter_check asks the rule before it comes here.
  if (g_world == nullptr || tile_has(&WorldScreen::is_hill)) return false;
  if (in_special_zone() || in_sea_zone() || in_dark_cave()) return true;
  const int32_t map = current_map();
  for (int32_t m : ROAMING_MAPS) {
    if (m == map) return true;
  }
  return false;
}

bool encounter_check() {
  // The rule decides in its zones, on hills too; the dark caves, which lie
  // in zones 1..4, follow their own odds instead.
  if (in_special_zone() && !in_dark_cave()) {
    return g_game_rule != nullptr && g_game_rule->zone_encounter_roll(special_zone());
  }
  if (!encounter_allowed_here()) return false;
  const bool protected_now = g_player_state[PS_PROTECTION] > 0;
  // Forest is tested first, so woods on a sea map use these odds and not the sea's.
  if (tile_has(&WorldScreen::is_forest)) return chance(1, protected_now ? 32 : 4);
  if (in_dark_cave()) return chance(1, protected_now ? 32 : 16);
  const bool water = tile_has(&WorldScreen::is_water);
  if (water && in_sea_zone()) return chance(1, 32);
  if (water) return false;

  // Escapes raise the odds, and faster the more gold is carried. With 500 gold and 2 escapes the
  // chance is 5 * 2 + 1 = 11 in 100. With 5000 gold and 3 escapes it is 61 in 50, which is
  // certain. Protection rules out an attack below 1000 gold; from there on it only widens the roll
  // to 1000, making the last example 61 in 1000.
  const uint32_t gold = g_player_state[PS_GOLD];
  const int64_t k = g_escape_count;
  if (gold == 0) return false;
  if (gold < 100) return !protected_now && chance(k + 1, 100);
  if (gold < 1000) return !protected_now && chance(5 * k + 1, 100);
  if (gold < 5000) return chance(10 * k + 1, protected_now ? 1000 : 100);
  return chance(20 * k + 1, protected_now ? 1000 : 50);
}

// ---- Random finds ----------------------------------------------------------------

int32_t random_find_item(const RandomFind* pairs, int32_t count, uint32_t roll) {
  // Signed arithmetic lets the walk fall below zero. For the herbs a roll of 36 starts at 35; the
  // weights 25 and 10 bring it to 0, and the next 5 turns it negative, so the trefoil is picked.
  int64_t rest = static_cast<int64_t>(roll) - 1;
  for (int32_t i = 0; i < count; ++i) {
    rest -= pairs[i].weight;
    if (rest < 0) return pairs[i].item;
  }
  // Reached only by a roll above the total weight. The count must be at least 1 here, which
  // random_treasure checks before calling.
  return pairs[count - 1].item;
}

void random_treasure(const RandomFind* pairs, int32_t count) {
  if (count < 1) return;
  int32_t total = 0;
  for (int32_t i = 0; i < count; ++i) total += pairs[i].weight;
  // The draw comes before the test of the place, so a random number is used up even where the find
  // is lost.
  const int32_t item = random_find_item(pairs, count, random_range(static_cast<uint32_t>(total)));
  if (!encounter_allowed_here()) return;
  g_found_item = item;
  std::snprintf(g_found_text, sizeof g_found_text, "You found a %s!", item_name(item));
  g_battle_pending = 1;
}

void find_herbs() { random_treasure(HERB_FINDS, HERB_FINDS_USED); }
void find_rocks() { random_treasure(ROCK_FINDS, ROCK_FINDS_USED); }
void find_sticks() { random_treasure(STICK_FINDS, STICK_FINDS_USED); }
void find_stones() { random_treasure(STONE_FINDS, STONE_FINDS_USED); }
