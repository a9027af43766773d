/*
 * Moves the hero from area to area and works out where the ship comes ashore. The moves here all
 * go through warp, which swaps the placed objects and the hero's tile; run wraps it in a
 * cross-fade and a quick save, while a requested warp waits in one stored record until it is
 * performed. At sea, edge_travel tests the margin, sail_on picks the next area from the present
 * one and the heading, and sail_to_map turns that choice into an entry point and warps there. The
 * player state carries the ship's place across every warp.
 */
#include "world/warp.h"

#include <iterator>

#include "game/player_files.h"
#include "world/encounter.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/rest.h"
#include "world/world_screen.h"

namespace {

struct OpenEdgeArea {
  int32_t area;
  LandingPoint landing;
};

// Rows are found by id, not by position, so an id between two rows, such as 2 or 86, is a closed
// area. A new row needs an id below OPEN_EDGE_TABLE_SIZE, or the lookup turns it away before
// searching, and the count asserted below has to grow with it.
constexpr OpenEdgeArea OPEN_EDGE_AREAS[] = {
    {0, {19, 9}},    {1, {24, 18}},  {23, {21, 22}}, {40, {10, 12}},  {54, {32, 34}},  {78, {24, 18}},
    {79, {8, 46}},   {80, {17, 22}}, {84, {22, 11}}, {85, {12, 11}},  {87, {18, 18}},  {89, {14, 21}},
    {91, {16, 13}},  {93, {23, 14}}, {95, {18, 13}}, {97, {16, 12}},  {99, {2, 3}},    {100, {2, 3}},
    {101, {2, 3}},   {102, {2, 3}},  {103, {2, 3}},  {104, {2, 3}},   {105, {2, 3}},
};
static_assert(std::size(OPEN_EDGE_AREAS) == 23);

const OpenEdgeArea* find_open_edge_area(int32_t area) {
  if (area < 0 || area >= OPEN_EDGE_TABLE_SIZE) return nullptr;
  for (const OpenEdgeArea& a : OPEN_EDGE_AREAS) {
    if (a.area == area) return &a;
  }
  return nullptr;
}

// Where the ship goes from each open-edge area, by heading; -1 takes the
// default destination.
constexpr int32_t AREA_HOME_ISLAND = 0;
constexpr int32_t AREA_CAVE_SHORE = 1;
constexpr int32_t AREA_NAMELESS_ISLAND = 23;
constexpr int32_t AREA_WOODS_ISLE = 40;
constexpr int32_t AREA_MACHINE_ISLAND = 54;
constexpr int32_t AREA_KABUKABU = 78;
constexpr int32_t AREA_NINJINIA = 79;
constexpr int32_t AREA_SPELL_ISLE_1 = 97;


}  // namespace

bool is_open_edge_area(int32_t area) { return find_open_edge_area(area) != nullptr; }

LandingPoint landing_point(int32_t area) {
  const OpenEdgeArea* a = find_open_edge_area(area);
  return a != nullptr ? a->landing : LandingPoint{0, 0};
}

void WorldScreen::warp(const WarpRecord& record) {
  // Warp targets come from saved games too; one that names no area must
  // never reach the map array.
  const WarpRecord target = map_at(record.area) != nullptr ? record : HOME_BED;
  // The old objects go before the area changes, and the new area is set before populate, which
  // looks up its map by that id.
  clear_objects();
  // A code set on one area does not outlive leaving it; sail_on therefore reads the code before it
  // warps.
  g_player_state[PS_CHRONOLABE_CODE] = 0;
  area = target.area;
  hero.x = target.x;
  hero.y = target.y;
  g_player_state[PS_ENTRY_X] = static_cast<uint32_t>(target.x);
  g_player_state[PS_ENTRY_Y] = static_cast<uint32_t>(target.y);
  populate();
  // Reads back what WorldShip::set_position stored when the ship was last left, so the ship's own
  // fields never hold a place the player state does not know.
  ship.facing = static_cast<int32_t>(g_player_state[PS_SHIP_FACING]);
  ship.x = static_cast<int32_t>(g_player_state[PS_SHIP_X]);
  ship.y = static_cast<int32_t>(g_player_state[PS_SHIP_Y]);
}

void WorldScreen::run(const WarpRecord& record) {
  g_escape_count = 0;
  // The snapshot has to be taken while the old area still stands, because warp deletes its
  // objects. The save comes last so that it records the new place.
  render_into_snapshot(*this, g_snapshot_from);
  warp(record);
  cross_fade.run(g_top_screen, this);
  quick_save();
}

void WorldScreen::request_warp(int32_t to_area, int32_t x, int32_t y, int32_t facing) {
  // There is a single slot: a second request made before the first is performed replaces it.
  requested_warp = {to_area, x, y, facing};
  warp_requested = 1;
}

void WorldScreen::do_requested_warp() {
  g_escape_count = 0;
  if (requested_warp.facing != 0) hero.facing = requested_warp.facing;
  warp({requested_warp.area, requested_warp.x, requested_warp.y});
  warp_requested = 0;
}

bool WorldScreen::is_open_edge_map() const { return is_open_edge_area(area); }

bool WorldScreen::past_edge() const {
  const Map& m = map();
  // Only the side he is heading for counts. On a map 100 tiles wide, heading right, x = 160 is
  // still inside the margin and 161 is past it. A ship that has just arrived at x = -60 heading
  // right is therefore not past the edge, but one step back to the left, to -61, is.
  switch (hero.facing) {
    case DIRECTION_UP: return hero.y < -SEA_MARGIN;
    case DIRECTION_RIGHT: return hero.x > m.width + SEA_MARGIN;
    case DIRECTION_LEFT: return hero.x < -SEA_MARGIN;
    default: return hero.y > m.height + SEA_MARGIN;
  }
}

bool WorldScreen::edge_travel() {
  if (!is_open_edge_map() || !past_edge()) return false;
  sail_on();
  return true;
}

void WorldScreen::sail_on() {
  const int32_t heading = hero.facing;
  uint32_t& code = g_player_state[PS_CHRONOLABE_CODE];
  if (count_item(ITEM_CHRONOLABE) > 0 && code != 0) {
    // The code works for one crossing: it is cleared whether or not it names a destination. A
    // negative answer falls through to the ordinary routes below.
    const int32_t to = key_destination(static_cast<int32_t>(code), area, heading);
    code = 0;
    if (to >= 0) {
      sail_to_map(to);
      return;
    }
  }
  int32_t to = -1;
  switch (area) {
    case AREA_HOME_ISLAND:
      if (g_player_state[PS_RESCUE_DONE] == 0) {
        // Until the captives are free the sea leads only to the slime cave.
        to = AREA_CAVE_SHORE;
      } else if (count_item(ITEM_APPARATUS) > 0 || count_item(ITEM_COMPASS) > 0) {
        // Up and down need the apparatus or the compass; right and left need the chronolabe as
        // well. A heading without its item leaves -1.
        if (heading == DIRECTION_UP) {
          to = AREA_NAMELESS_ISLAND;
        } else if (heading == DIRECTION_DOWN) {
          to = AREA_MACHINE_ISLAND;
        } else if (count_item(ITEM_CHRONOLABE) > 0) {
          to = heading == DIRECTION_RIGHT ? AREA_KABUKABU : AREA_NINJINIA;
        }
      }
      break;
    case AREA_NAMELESS_ISLAND:
      // The way back is the opposite of the way out: up from the home island leads here, so down
      // leads home, and other headings take the default destination. The next three cases follow
      // the same pattern.
      if (heading == DIRECTION_DOWN) to = AREA_HOME_ISLAND;
      break;
    case AREA_MACHINE_ISLAND:
      if (heading == DIRECTION_UP) to = AREA_HOME_ISLAND;
      break;
    case AREA_KABUKABU:
      if (heading == DIRECTION_LEFT) to = AREA_HOME_ISLAND;
      break;
    case AREA_NINJINIA:
      if (heading == DIRECTION_RIGHT) to = AREA_HOME_ISLAND;
      break;
    default:
      to = AREA_HOME_ISLAND;
      break;
  }
  // The home island is area 0, so the test must be for a negative value and not for zero.
  sail_to_map(to >= 0 ? to : default_sea_destination());
}

int32_t WorldScreen::default_sea_destination() const {
  const bool trials_ahead =
      game_mode() == GAME_MODE_STORY && rule_has_spell_trials() && g_player_state[PS_SPELLS] == 0;
  return trials_ahead ? AREA_SPELL_ISLE_1 : AREA_WOODS_ISLE;
}

void WorldScreen::sail_to_map(int32_t to_area) {
  warp(sea_entry_adjusted(to_area, hero.facing));
  // Only the ship's area is recorded here. Its stored tile stays as it was until the hero leaves
  // the ship and set_position writes the new one.
  g_player_state[PS_SHIP_MAP] = static_cast<uint32_t>(to_area);
}

WarpRecord WorldScreen::sea_entry(int32_t to_area, int32_t heading) const {
  const LandingPoint landing = landing_point(to_area);
  WarpRecord entry = {to_area, landing.x, landing.y};
  const Map* m = map_at(to_area);
  // An area without a map counts as 0 by 0; warp then replaces such a target with HOME_BED.
  const int32_t width = m != nullptr ? m->width : 0;
  const int32_t height = m != nullptr ? m->height : 0;
  // Only the coordinate along the heading is replaced; the other stays on the landing line. For
  // the home island, landing {19, 9}, a ship heading right enters at (-60, 9) and one heading down
  // at (19, -60).
  switch (heading) {
    case DIRECTION_UP: entry.y = height + SEA_MARGIN; break;
    case DIRECTION_RIGHT: entry.x = -SEA_MARGIN; break;
    case DIRECTION_LEFT: entry.x = width + SEA_MARGIN; break;
    default: entry.y = -SEA_MARGIN; break;
  }
  return entry;
}

WarpRecord WorldScreen::sea_entry_adjusted(int32_t to_area, int32_t heading) const {
  // The two shores whose landing lines would otherwise meet their land
  // head-on are met a little further along.
  WarpRecord entry = sea_entry(to_area, heading);
  if (to_area == AREA_HOME_ISLAND) {
    // The offsets move the entry forward along the heading: the home island is entered at x = -58
    // or y = -58, the cave shore at x = -45 or y = -47. Ships heading up or left keep the plain
    // entry.
    if (heading == DIRECTION_RIGHT) entry.x += 2;
    if (heading == DIRECTION_DOWN) entry.y += 2;
  } else if (to_area == AREA_CAVE_SHORE) {
    if (heading == DIRECTION_RIGHT) entry.x += 15;
    if (heading == DIRECTION_DOWN) entry.y += 13;
  }
  return entry;
}

int32_t WorldScreen::wake_at_bed() {
  overstay_charge();
  g_escape_count = 0;
  warp({static_cast<int32_t>(g_player_state[PS_SLEEP_MAP]), static_cast<int32_t>(g_player_state[PS_SLEEP_X]),
        static_cast<int32_t>(g_player_state[PS_SLEEP_Y])});
  // The facing is set after the warp, which leaves the hero's facing alone.
  hero.facing = DIRECTION_DOWN;
  return wake_up();
}
