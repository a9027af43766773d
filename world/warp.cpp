#include "world/warp.h"

#include <algorithm>
#include <iterator>

#include "world/player_state.h"
#include "world/world_screen.h"

namespace {

constexpr int32_t OPEN_EDGE_AREAS[] = {0,  1,  23, 40, 54, 78, 79,  80,  84,  85,  87, 89,
                                       91, 93, 95, 97, 99, 100, 101, 102, 103, 104, 105};
static_assert(std::size(OPEN_EDGE_AREAS) == 23);

// The hero's home, where a warp to an id without an area lands instead.
constexpr WarpRecord HOME_RECORD = {HOME_WARP.area, HOME_WARP.x, HOME_WARP.y};

}  // namespace

bool is_open_edge_area(int32_t area) {
  return area >= 0 && area < OPEN_EDGE_TABLE_SIZE &&
         std::find(std::begin(OPEN_EDGE_AREAS), std::end(OPEN_EDGE_AREAS), area) != std::end(OPEN_EDGE_AREAS);
}

void WorldScreen::warp(const WarpRecord& record) {
  // Warp targets come from saved games too; one that names no area must
  // never reach the map array.
  const WarpRecord target = map_at(record.area) != nullptr ? record : HOME_RECORD;
  clear_objects();
  g_player_state[PS_CHRONOLABE_CODE] = 0;
  area = target.area;
  hero.x = target.x;
  hero.y = target.y;
  g_player_state[PS_ENTRY_X] = static_cast<uint32_t>(target.x);
  g_player_state[PS_ENTRY_Y] = static_cast<uint32_t>(target.y);
  populate();
  ship.facing = static_cast<int32_t>(g_player_state[PS_SHIP_FACING]);
  ship.x = static_cast<int32_t>(g_player_state[PS_SHIP_X]);
  ship.y = static_cast<int32_t>(g_player_state[PS_SHIP_Y]);
}

void WorldScreen::run(const WarpRecord& record) {
  g_escape_count = 0;
  render_into_snapshot(*this, g_snapshot_from);
  warp(record);
  cross_fade.run(g_top_screen, this);
}

void WorldScreen::request_warp(int32_t to_area, int32_t x, int32_t y, int32_t facing) {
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
  switch (hero.facing) {
    case DIRECTION_UP: return hero.y < -60;
    case DIRECTION_RIGHT: return hero.x > m.width + 60;
    case DIRECTION_LEFT: return hero.x < -60;
    default: return hero.y > m.height + 60;
  }
}

bool WorldScreen::edge_travel() { return false; }
